// A ring drawn once into a snapshot must look as its parts do, drawn one by one.

#include "support/known_games.h"

#include "scene/display.h"
#include "scene/snapshot.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

namespace tozaro::test {
namespace {

QList<Snapshot*> snapshotsIn(QQuickItem& item) {
    QList<Snapshot*> found;
    for (QQuickItem* child : item.childItems()) {
        if (auto* snapshot = qobject_cast<Snapshot*>(child); snapshot && snapshot->isVisible())
            found += snapshot;
        found += snapshotsIn(*child);
    }
    return found;
}

/// What a snapshot draws in its place until its picture is taken.
QQuickItem& partsOf(const Snapshot& snapshot) {
    return *snapshot.childItems().front();
}

void addBar(Snapshot& snapshot) {
    QQmlComponent component(qmlEngine(&snapshot));
    component.setData(
        "import QtQuick; Rectangle { x: 40; y: 40; width: 8; height: 80; color: 'gold' }", QUrl());
    auto* bar = qobject_cast<QQuickItem*>(component.create());
    ASSERT_TRUE(bar) << component.errorString().toStdString();
    bar->setParent(&snapshot);
    bar->setParentItem(&snapshot);
}

/// The mean difference of two frames' grey levels within `box`.
double apart(const QImage& one, const QImage& other, QRect box) {
    box &= one.rect();
    double sum = 0;
    for (int y = box.top(); y <= box.bottom(); ++y) {
        for (int x = box.left(); x <= box.right(); ++x)
            sum += std::abs(qGray(one.pixel(x, y)) - qGray(other.pixel(x, y)));
    }
    return sum / (box.width() * box.height());
}

std::string sizeName(const testing::TestParamInfo<QSize>& info) {
    return std::to_string(info.param.width()) + 'x' + std::to_string(info.param.height());
}

class Snapshots : public testing::TestWithParam<QSize> {};
INSTANTIATE_TEST_SUITE_P(At, Snapshots, testing::Values(Stage::size, QSize(1920, 1080)), sizeName);

TEST_P(Snapshots, OnEveryScreenLookAsTheirPartsDrawnOneByOne) {
    Terminal t{{.window = GetParam()}};
    t.logIn();
    const qreal ratio = t.window().devicePixelRatio();
    int held = 0;
    for (const KnownGame& game : knownGames()) {
        SCOPED_TRACE(game.name.toStdString());
        t.enter(game.code);
        // At rest, so that the picture is not turned: a turned picture is a little softer than
        // its parts turned one by one. Each holds an opaque, square bar besides, which a layer
        // would turn into a black ground.
        const QList<Snapshot*> snapshots = snapshotsIn(*t.window().contentItem());
        for (Snapshot* snapshot : snapshots) {
            snapshot->parentItem()->setRotation(0);
            addBar(*snapshot);
        }
        emit t.root().stage.display().scaleChanged();
        const auto allTaken = [&] {
            return std::ranges::all_of(
                snapshots, [](const Snapshot* shot) { return partsOf(*shot).opacity() == 0; });
        };
        for (int frame = 0; frame < 10 && !allTaken(); ++frame) {
            t.draw();
            QCoreApplication::processEvents();
        }
        ASSERT_TRUE(allTaken()) << "a snapshot was never taken";
        const QImage pictured = t.window().grabWindow();

        // As when the window moves to a screen of another density, each snapshot shows its
        // parts until it has taken its picture again.
        emit t.root().stage.display().scaleChanged();
        for (const Snapshot* snapshot : snapshots)
            ASSERT_GT(partsOf(*snapshot).opacity(), 0);
        const QImage live = t.window().grabWindow();
        for (const Snapshot* snapshot : snapshots) {
            const QRectF box = snapshot->mapRectToScene(snapshot->boundingRect());
            const QRect pixels((box.topLeft() * ratio).toPoint(), (box.size() * ratio).toSize());
            // A snapshot that lies on whole pixels matches its parts; one that is stretched,
            // tilted or turned lands between pixels and is a little softer than they are.
            const QTransform placed =
                snapshot->itemTransform(nullptr, nullptr) * QTransform::fromScale(ratio, ratio);
            const bool on_whole_pixels = placed.type() <= QTransform::TxTranslate &&
                                         placed.map(QPointF()) == placed.map(QPointF()).toPoint();
            EXPECT_LT(apart(live, pictured, pixels), on_whole_pixels ? 0.05 : 4);
            ++held;
        }
        t.tap(game.close_btn);
    }
    EXPECT_GT(held, 0);
}

} // namespace
} // namespace tozaro::test
