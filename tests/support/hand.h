#pragma once

#include <QPointF>
#include <QString>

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
    void rightClick(QPointF point);
    void turnWheel(QPointF point, int notches);
    void type(const QString& text);
    void pressKey(int key, const QString& text = {});

    Tool tool = Tool::finger;

private:
    QQuickWindow& window_;
    QPoint at_;
    bool touching_ = false;
};

} // namespace tozaro::test
