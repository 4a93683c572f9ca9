#pragma once

#include <QPointF>
#include <QString>

#include <optional>

class QQuickWindow;

namespace tozaro::test {

/// Gives a window the input that the windowing system would, at points of the window.
class Hand {
public:
    enum class Tool { finger, mouse };

    explicit Hand(QQuickWindow& window) : window_(window) {}

    void down(QPointF point);
    /// With the finger down it drags; otherwise it moves the mouse.
    void moveTo(QPointF point);
    void up();
    /// A second finger comes down, or lifts, beside the first if that one is down.
    void otherDown(QPointF point);
    void otherUp();
    void rightClick(QPointF point);
    void turnWheel(QPointF point, int notches);
    void type(const QString& text);
    void pressKey(int key, const QString& text = {});

    Tool tool = Tool::finger;

private:
    enum class Stroke { down, move, up };

    void touch(int finger, Stroke stroke);

    QQuickWindow& window_;
    QPoint at_;
    bool touching_ = false;
    std::optional<QPoint> other_at_;
};

} // namespace tozaro::test
