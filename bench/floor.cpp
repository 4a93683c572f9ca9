#include "floor.h"

#include "scene/stage.h"
#include "support/staged_art.h"

#include <QPainter>
#include <QRadialGradient>
#include <QTemporaryDir>

#include <map>

namespace tozaro::bench {
namespace {

constexpr int frames = 300;

/// A wheel's face: an opaque disc, shaded so that turning it changes every pixel, in a square
/// whose corners are clear.
QString paintDisc(const QTemporaryDir& folder, int diameter) {
    QImage disc(diameter, diameter, QImage::Format_ARGB32_Premultiplied);
    disc.fill(Qt::transparent);
    QPainter painter(&disc);
    painter.setRenderHint(QPainter::Antialiasing);
    QConicalGradient shading(diameter / 2.0, diameter / 2.0, 0);
    for (int stop = 0; stop <= 12; ++stop)
        shading.setColorAt(stop / 12.0, stop % 2 == 0 ? QColor(0x8a1c1c) : QColor(0xe8d9a8));
    painter.setBrush(shading);
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(disc.rect());
    painter.end();
    QString path = folder.filePath(QString("disc%1.png").arg(diameter));
    disc.save(path);
    return path;
}

Timing measureFloor(int diameter) {
    const QTemporaryDir folder;
    const QByteArray art = QString("import QtQuick\n"
                                   "Rectangle { width: %1; height: %2; color: 'black';"
                                   " Image { x: 12; y: 92; smooth: true; source: '%3' } }")
                               .arg(Stage::size.width())
                               .arg(Stage::size.height())
                               .arg(QUrl::fromLocalFile(paintDisc(folder, diameter)).toString())
                               .toUtf8();
    test::StagedArt staged(art.constData(), Stage::size);
    if (!staged.item)
        throw std::runtime_error("the floor's scene could not be made");
    QQuickWindow& window = staged.window;
    QQuickItem* picture = staged.item->childItems().at(0);
    QCoreApplication::processEvents();

    bool drawn = false;
    QObject::connect(&window, &QQuickWindow::frameSwapped, &window, [&] { drawn = true; });
    const auto draw = [&window] {
        QEvent update(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&window, &update);
    };
    draw();
    std::vector<Timing> timings;
    for (int frame = 1; frame <= frames; ++frame) {
        const Stopwatch watch;
        picture->setRotation(frame * 7.0);
        draw();
        if (std::exchange(drawn, false))
            timings.push_back(watch.read());
    }
    if (timings.empty())
        throw std::runtime_error("the floor's scene drew no frame");
    return percentile(timings, 0.99);
}

} // namespace

Timing floorFrame(int diameter) {
    static std::map<int, Timing> measured;
    const auto found = measured.find(diameter);
    return found != measured.end()
               ? found->second
               : measured.emplace(diameter, measureFloor(diameter)).first->second;
}

} // namespace tozaro::bench
