/*
 * Renders two rectangles of equal size side by side, one custom and one from Qt Quick, and
 * inspects the grabbed frame. At uneven stretches the custom one is compared with colours worked
 * out from geometry, leaving out a margin at each edge; at whole stretches the two must match
 * pixel for pixel. The geometry constants repeat numbers in the QML text, so both have to change
 * together.
 */
#include "scene/display.h"
#include "support/staged_art.h"

#include <QQmlComponent>

#include <gtest/gtest.h>

namespace tozaro::test {
namespace {

// One of each kind in the same place: the rounded rectangle, and Qt's own.
constexpr auto art = R"(
import QtQuick
import Tozaro.Scene
Item {
    RoundedRectangle {
        x: 101.3; y: 57.7; width: 233.6; height: 91.4; radius: 23
        color: "#3070c0"; border.color: "#e0c040"; border.width: 5
    }
    Rectangle {
        x: 501.3; y: 57.7; width: 233.6; height: 91.4; radius: 23
        color: "#3070c0"; border.color: "#e0c040"; border.width: 5
    }
})";

constexpr QRectF shape{101.3, 57.7, 233.6, 91.4};
constexpr qreal corner = 23;
constexpr qreal border = 5;

/// How far inside `rect`, with rounded corners, the stage point `at` lies; negative outside.
qreal depth(QPointF at, QRectF rect, qreal round) {
    // These are the distances to the nearest vertical and horizontal side. Only within a corner
    // square does the arc count: for `round` 23 and a point 3 from both sides, 23 - hypot(20, 20)
    // is about -5.3, outside the shape though inside the rectangle.
    const qreal dx = std::min(at.x() - rect.left(), rect.right() - at.x());
    const qreal dy = std::min(at.y() - rect.top(), rect.bottom() - at.y());
    if (dx >= round || dy >= round)
        return std::min(dx, dy);
    return round - std::hypot(round - dx, round - dy);
}

/// The art on a stage of `window`, made by the stage's own engine, which tells it the stretch.
struct Staged : StagedArt {
    explicit Staged(QSize size) : StagedArt("import QtQuick\nItem {}", size) {
        QQmlComponent component(qobject_cast<QQmlEngine*>(stage.display().parent()));
        component.setData(art, QUrl());
        shapes.reset(qobject_cast<QQuickItem*>(component.create()));
        shapes->setParentItem(stage.root().item());
    }
    // A parent item does not own its visual children, so the shapes are held here; as a member of
    // the derived type they go before the stage they hang on.
    std::unique_ptr<QQuickItem> shapes;
};

QImage frame(StagedArt& staged) {
    QEvent update(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&staged.window, &update);
    QCoreApplication::processEvents();
    return staged.window.grabWindow();
}

TEST(RoundedRectangles, HaveNoSeamAtAnyStretch) {
    for (const QSize window : {QSize(1920, 1080), QSize(3840, 2160), QSize(1280, 800)}) {
        SCOPED_TRACE(window.width());
        Staged staged(window);
        const QImage image = frame(staged);
        const qreal scale = window.width() / qreal(1366);
        // Over a device pixel and a half from any edge, every pixel has its part's colour.
        const qreal margin = 1.5 / scale;
        int wrong = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                // Samples at the pixel's centre. The two directions can stretch differently: 1280
                // by 800 gives about 0.94 across and 1.04 down.
                const QPointF at((x + 0.5) / scale, (y + 0.5) / (window.height() / qreal(768)));
                const qreal inside = depth(at, shape, corner);
                const bool in_border = inside > margin && inside < border - margin;
                const bool in_fill = inside > border + margin;
                if (!in_border && !in_fill)
                    continue;
                const QRgb want = in_fill ? qRgb(0x30, 0x70, 0xc0) : qRgb(0xe0, 0xc0, 0x40);
                // Every wrong pixel is counted but only the first five are described, which keeps
                // the report of a broken frame short.
                if (image.pixel(x, y) != want && ++wrong <= 5)
                    ADD_FAILURE() << "at " << x << ", " << y << ": "
                                  << QColor(image.pixel(x, y)).name().toStdString();
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

TEST(RoundedRectangles, AreQtsOwnAtAWholeStretch) {
    for (const QSize window : {QSize(1366, 768), QSize(2732, 1536)}) {
        SCOPED_TRACE(window.width());
        Staged staged(window);
        const QImage image = frame(staged);
        const int scale = window.width() / 1366;
        // Reaches from 90 to 350 across and 50 to 160 down, so the whole shape (101.3 to 334.9,
        // 57.7 to 149.1) lies within; Qt's own is 400 further right.
        const QRect ours = QRect(90, 50, 260, 110);
        const QImage mine = image.copy(QRect(ours.topLeft() * scale, ours.size() * scale));
        const QImage qts =
            image.copy(QRect((ours.topLeft() + QPoint(400, 0)) * scale, ours.size() * scale));
        EXPECT_EQ(mine, qts);
    }
}

} // namespace
} // namespace tozaro::test
