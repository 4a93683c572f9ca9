/*
 * Hosts the QML art in one item under the window's content item and keeps it fitted to the window.
 * The constructor sets up the engine, the display and the stretch, then filters the window's
 * events. Resizes and exposes refit the art, keys go to the caller's filter, and events other than
 * keys go to the pointer. Loaded files share the one engine and become children of that item.
 * Compiling screens and freeing memory wait until a frame has been swapped.
 */
#include "scene/stage.h"

#include "platform/heap.h"
#include "scene/display.h"

#include <QDir>
#include <QKeyEvent>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>

namespace tozaro {
namespace {

/// Enough to keep the lobby's pictures during a game, and that game's in the lobby.
constexpr qint64 spare_screenfuls = 3;

} // namespace

class Stage::Stretch : public QQuickTransform {
public:
    using QQuickTransform::QQuickTransform;

    void setFactors(float x, float y) {
        x_ = x;
        y_ = y;
        update();
    }
    void applyTo(QMatrix4x4* matrix) const override { matrix->scale(x_, y_); }

private:
    float x_ = 1;
    float y_ = 1;
};

void Stage::chooseRenderer() {
    if (!qEnvironmentVariableIsSet("QT_QUICK_BACKEND") &&
        !qEnvironmentVariableIsSet("QSG_RHI_BACKEND"))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

Stage::Stage(QQuickWindow& window, Scheduler& scheduler)
    : window_(window), scheduler_(scheduler), engine_(std::make_unique<QQmlEngine>()),
      item_(std::make_unique<QQuickItem>()), stretch_(new Stretch(item_.get())),
      pointer_(*item_, scheduler) {
    engine_->addImportPath("qrc:/");
    // Must exist before `followScreen` below, which ends in `fitWindow` and looks it up through
    // the engine.
    auto* display = new Display(*engine_);
    // Direct, because the signal may come from the render thread: a queued call would run only
    // after the items had been synchronized, too late to begin the frame.
    connect(
        &window, &QQuickWindow::beforeSynchronizing, this,
        [display] { display->pictures.beginFrame(); }, Qt::DirectConnection);
    connect(&window, &QWindow::screenChanged, this, &Stage::followScreen);
    item_->setSize(size);
    item_->setParentItem(window.contentItem());
    stretch_->appendToItem(item_.get());
    window.setColor(Qt::black);
    window.installEventFilter(this);
    followScreen(window.screen());
}

Stage::~Stage() = default;

Scenery Stage::load(const QString& file, const QVariantMap& properties) {
    QQmlComponent component(engine_.get(), QUrl("qrc:/Tozaro/" + file));
    std::unique_ptr<QObject> owned(component.beginCreate(engine_->rootContext()));
    auto* item = qobject_cast<QQuickItem*>(owned.get());
    if (!item)
        qFatal("cannot load %s: %s", qPrintable(file), qPrintable(component.errorString()));
    component.setInitialProperties(item, properties);
    // Parented before creation completes, so that the items are already on the stage when their
    // completion handlers run.
    item->setParentItem(item_.get());
    component.completeCreate();
    return {std::move(owned), Object(item, scheduler_)};
}

void Stage::prepareScreens() {
    const auto compileAll = [this] {
        for (const QFileInfo& file : QDir(":/Tozaro/screens").entryInfoList())
            new QQmlComponent(engine_.get(), QUrl("qrc" + file.filePath()),
                              QQmlComponent::Asynchronous, engine_.get());
    };
    connect(&window_, &QQuickWindow::frameSwapped, this, compileAll, Qt::SingleShotConnection);
}

void Stage::releaseAfterNextFrame() {
    // Calls made before the frame comes share one release; the flag clears at the swap, so a later
    // call waits for another frame.
    if (std::exchange(release_awaits_frame_, true))
        return;
    // On the turn after the frame, so that the frame is not kept waiting.
    const auto release = [this] {
        release_awaits_frame_ = false;
        release_ = scheduler_.next([this] {
            engine_->collectGarbage();
            releaseFreePages();
        });
    };
    connect(&window_, &QQuickWindow::frameSwapped, this, release, Qt::SingleShotConnection);
}

Display& Stage::display() const {
    return Display::of(*engine_);
}

void Stage::clearFocus() {
    item_->forceActiveFocus();
}

Handle Stage::filterKeys(std::function<bool(int)> cancels) {
    cancels_key_ = std::move(cancels);
    return Handle([this] { cancels_key_ = nullptr; });
}

bool Stage::eventFilter(QObject* /*watched*/, QEvent* event) {
    if (event->type() == QEvent::Resize || event->type() == QEvent::Expose)
        fitWindow();
    const bool is_key = event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease;
    // Without a filter, or when it returns false, a key goes on to Qt Quick; it never reaches the
    // pointer.
    const bool used = is_key ? cancels_key_ && cancels_key_(static_cast<QKeyEvent*>(event)->key())
                             : pointer_.handle(*event);
    if (used)
        event->accept();
    return used;
}

/// A screen of another density, or a screen whose density changes, has the art painted again.
void Stage::followScreen(QScreen* screen) {
    disconnect(screen_density_);
    // Queued, so that the refit runs from the event loop, after the screen's change has been
    // handled.
    if (screen)
        screen_density_ = connect(screen, &QScreen::physicalDotsPerInchChanged, this,
                                  &Stage::fitWindow, Qt::QueuedConnection);
    fitWindow();
}

void Stage::fitWindow() {
    // An empty window would give factors of 0; the last ones are kept instead.
    if (window_.size().isEmpty())
        return;
    // A window of 2049 x 1152 gives 1.5 both ways; at a device pixel ratio of 2 the display's
    // scale is 3, and the spare area is 3 x 4098 x 2304 pixels. The sides are stretched
    // separately, so a window of another shape distorts the art.
    const double x = window_.width() / static_cast<double>(size.width());
    const double y = window_.height() / static_cast<double>(size.height());
    stretch_->setFactors(static_cast<float>(x), static_cast<float>(y));
    const double ratio = window_.devicePixelRatio();
    Display& display = Display::of(*engine_);
    display.setScale(x * ratio, y * ratio);
    const QSize pixels = window_.size() * ratio;
    display.pictures.setSpareArea(spare_screenfuls * pixels.width() * pixels.height());
}

} // namespace tozaro
