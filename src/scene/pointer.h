#pragma once

#include "platform/scheduler.h"
#include "scene/event.h"

#include <QPointF>
#include <QPointer>
#include <QSet>

class QEventPoint;
class QMouseEvent;
class QQuickItem;
class QTouchEvent;

namespace tozaro {

class Clip;

/// Turns the window's mouse and touch input into `Event`s on the one control that is on top.
/// Only text entry and scrolling are left to Qt Quick, and only when nothing covers them.
class Pointer {
public:
    Pointer(QQuickItem& stage, Scheduler& scheduler) : stage_(stage), scheduler_(scheduler) {}

    /// True when the event is used up, false when Qt Quick should have it too.
    bool handle(QEvent& event);

    /// The topmost touchable clip, input field or scroll pane at a point of the window.
    [[nodiscard]] QQuickItem* targetAt(QPointF window_point) const;
    /// Where the pointer is or last was, in stage pixels.
    [[nodiscard]] QPointF position() const;
    /// While on, a press on a control that answers the right button counts as a right press.
    void setRemoving(bool removing) { removing_ = removing; }

private:
    bool handleMouse(const QMouseEvent& event);
    bool handleTouch(const QTouchEvent& event);
    void follow(const QEventPoint& point);
    void move(QPointF window_point);
    void press(QPointF window_point, bool right_button);
    void release(QPointF window_point);
    void abandonPress();
    void hover(Clip* target);
    void deliver(Clip* clip, Event event);

    QQuickItem& stage_;
    Scheduler& scheduler_;
    QPointF at_;
    QPointF pressed_at_;
    QPointer<Clip> hovered_;
    QPointer<Clip> pressed_;
    std::optional<int> finger_;
    /// Qt Quick must see each of these lift, or it holds on to the pane that the finger dragged.
    QSet<int> fingers_of_qt_;
    bool shared_with_qt_ = false;
    bool removing_ = false;
};

} // namespace tozaro
