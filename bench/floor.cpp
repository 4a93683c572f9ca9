/*
 * Times a bare scene in which one picture turns, as the yardstick for the frames of real wheels. A
 * disc is painted to a temporary file, shown by a small QML scene, then turned and drawn frame by
 * frame; the 99th percentile of those timings is the result. Results are kept for the life of the
 * process, so later callers with the same key do not measure again.
 */
#include "floor.h"

#include "scene/stage.h"
#include "support/staged_art.h"

#include <QPainter>
#include <QRadialGradient>
#include <QTemporaryDir>

#include <cmath>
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
    // Stops 0 and 12 are both even and so share a colour, which closes the circle without a seam.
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

Timing measureFloor(int diameter, QSize window) {
    const QTemporaryDir folder;
    const double scale = window.width() / static_cast<double>(Stage::size.width());
    // The file holds one pixel for each window pixel: on the 1366-wide stage, a diameter of 400 in
    // a 1920-wide window gives ceil(562.2) = 563.
    const QString disc = paintDisc(folder, static_cast<int>(std::ceil(diameter * scale)));
    const QByteArray art =
        QString("import QtQuick\n"
                "Rectangle { width: %1; height: %2; color: 'black'\n"
                "  Image { x: 12; y: 92; width: %3; height: %3; smooth: true; source: '%4' } }")
            .arg(Stage::size.width())
            .arg(Stage::size.height())
            .arg(diameter)
            .arg(QUrl::fromLocalFile(disc).toString())
            .toUtf8();
    test::StagedArt staged(art.constData(), window);
    if (!staged.item)
        throw std::runtime_error("the floor's scene could not be made");
    QQuickItem* picture = staged.item->childItems().at(0);
    QCoreApplication::processEvents();

    bool drawn = false;
    QObject::connect(&staged.window, &QQuickWindow::frameSwapped, &staged.window,
                     [&] { drawn = true; });
    const auto draw = [&staged] {
        QEvent update(QEvent::UpdateRequest);
        QCoreApplication::sendEvent(&staged.window, &update);
    };
    // An untimed first frame, which keeps the cost of setting up the scene out of the timings.
    draw();
    std::vector<Timing> timings;
    for (int frame = 1; frame <= frames; ++frame) {
        const Stopwatch watch;
        // 7 and 360 share no factor, so none of the 300 angles repeats.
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

Timing floorFrame(int diameter, QSize window) {
    static std::map<std::pair<int, int>, Timing> measured;
    const std::pair key(diameter, window.width());
    const auto found = measured.find(key);
    // A measurement that throws stores nothing, so the next call tries again.
    return found != measured.end()
               ? found->second
               : measured.emplace(key, measureFloor(diameter, window)).first->second;
}

} // namespace tozaro::bench
