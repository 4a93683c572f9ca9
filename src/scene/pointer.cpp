/*
 * Turns the window's mouse and touch events into one pointer that hovers over, presses and clicks
 * clips. `handle` returns true for an event that Qt is not to see. Both kinds of input end in
 * `press`, `move` and `release`, which find the topmost target and keep `hovered_` and `pressed_`
 * up to date. A left press decides in `shared_with_qt_` whether Qt takes part, and that holds
 * until the next one. Handlers run in the midst of these steps and can change the stage, so state
 * is updated before each delivery.
 */
#include "scene/pointer.h"

#include "scene/clip.h"

#include <QMouseEvent>
#include <QQuickWindow>
#include <QTouchEvent>

#include <algorithm>

namespace tozaro {
namespace {

/// Beyond this many pixels a touch in a list is a drag, no longer a tap.
constexpr double drag_distance = 12;

bool isInput(const QQuickItem& item) {
    return item.flags().testFlag(QQuickItem::ItemAcceptsInputMethod);
}

bool isScrollPane(const QQuickItem& item) {
    return item.filtersChildMouseEvents() && item.inherits("QQuickFlickable");
}

bool takesPointer(const QQuickItem& item) {
    const auto* clip = qobject_cast<const Clip*>(&item);
    return clip ? clip->touchable() : isInput(item) || isScrollPane(item);
}

bool needsQt(const QQuickItem* target) {
    // The ancestors count too: a button in a list row needs Qt, because the pane around it must
    // see the press to be able to scroll.
    for (const QQuickItem* item = target; item; item = item->parentItem()) {
        if (isInput(*item) || isScrollPane(*item))
            return true;
    }
    return false;
}

QQuickItem* topmostAt(QQuickItem& item, QPointF window_point) {
    const auto isUnderPoint = [&] { return item.contains(item.mapFromScene(window_point)); };
    // Only an item that clips is ruled out by its own box here, since the children of others may
    // reach beyond theirs.
    if (!item.isVisible() || !item.isEnabled() || (item.clip() && !isUnderPoint()))
        return nullptr;
    QList<QQuickItem*> children = item.childItems();
    // Stable, so that children of equal z keep their order, in which later ones lie on top.
    if (!std::ranges::is_sorted(std::as_const(children), {}, &QQuickItem::z))
        std::ranges::stable_sort(children, {}, &QQuickItem::z);
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        if (QQuickItem* found = topmostAt(**child, window_point))
            return found;
    }
    // The item itself comes last, after everything inside it has been tried.
    return takesPointer(item) && isUnderPoint() ? &item : nullptr;
}

} // namespace

QQuickItem* Pointer::targetAt(QPointF window_point) const {
    return topmostAt(stage_, window_point);
}

QPointF Pointer::position() const {
    return stage_.mapFromScene(at_);
}

bool Pointer::handle(QEvent& event) {
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        return handleMouse(static_cast<QMouseEvent&>(event));
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return handleTouch(static_cast<QTouchEvent&>(event));
    case QEvent::Wheel:
        return !needsQt(targetAt(static_cast<QWheelEvent&>(event).position()));
    case QEvent::TouchCancel:
        finger_.reset();
        fingers_of_qt_.clear();
        abandonPress();
        [[fallthrough]];
    case QEvent::Leave:
        hover(nullptr);
        return false;
    default:
        return false;
    }
}

bool Pointer::handleMouse(const QMouseEvent& event) {
    // Qt echoes a touch that nobody took as a mouse event; we have seen the touch.
    if (event.deviceType() == QInputDevice::DeviceType::TouchScreen)
        return !shared_with_qt_;
    const bool left = event.button() == Qt::LeftButton;
    const bool right = event.button() == Qt::RightButton;
    if (event.type() == QEvent::MouseButtonPress && (left || right))
        press(event.position(), right);
    else if (event.type() == QEvent::MouseButtonRelease && left)
        release(event.position());
    else // a double click comes on top of its second press, so it counts as nothing more
        move(event.position());
    // While a press is shared, Qt gets left button events and moves; other buttons stay hidden
    // from it.
    return !(shared_with_qt_ && (left || event.type() == QEvent::MouseMove));
}

bool Pointer::handleTouch(const QTouchEvent& event) {
    bool concerns_qt = false;
    bool hidden_from_qt = false;
    for (const QEventPoint& point : event.points()) {
        // Must come first: for a new finger it calls `press`, which sets the `shared_with_qt_`
        // that is read next.
        follow(point);
        if (point.state() == QEventPoint::Pressed && shared_with_qt_)
            fingers_of_qt_.insert(point.id());
        else if (point.state() == QEventPoint::Pressed)
            hidden_from_qt = true;
        // Asked before the finger is removed, so that Qt also sees the release of a finger whose
        // press it saw.
        concerns_qt |= fingers_of_qt_.contains(point.id());
        if (point.state() == QEventPoint::Released)
            fingers_of_qt_.remove(point.id());
    }
    return hidden_from_qt || !concerns_qt;
}

void Pointer::follow(const QEventPoint& point) {
    if (point.state() == QEventPoint::Pressed) {
        // There is one pointer, and the newest finger is it.
        finger_ = point.id();
        // This abandons the press of an earlier finger, whose further moves and release are then
        // ignored.
        press(point.position(), false);
    } else if (point.id() == finger_ && point.state() == QEventPoint::Released) {
        finger_.reset();
        release(point.position());
        hover(nullptr);
    } else if (point.id() == finger_) {
        move(point.position());
    }
}

void Pointer::move(QPointF window_point) {
    // A touch must not get ahead of an overdue tick, which may be the one that closes betting.
    scheduler_.runDue();
    at_ = window_point;
    // Horizontal and vertical distance are added: 6 and 6 make 12 and are still a tap, 7 and 6
    // make 13 and are a drag.
    if (shared_with_qt_ && (at_ - pressed_at_).manhattanLength() > drag_distance)
        abandonPress();
    // An input field or a scroll pane as the target is no clip, so nothing is hovered then.
    hover(qobject_cast<Clip*>(targetAt(at_)));
}

void Pointer::press(QPointF window_point, bool right_button) {
    abandonPress();
    // Brings the hover up to date first, so that `over` comes before `press`, as it must for a
    // finger that appears from nowhere.
    move(window_point);
    const QQuickItem* target = targetAt(at_);
    if (!right_button) {
        pressed_at_ = at_;
        shared_with_qt_ = needsQt(target);
    }
    if (!target || !isInput(*target))
        stage_.forceActiveFocus();
    if (!hovered_)
        return;
    // While `removing_` is set, a left press stands for a right one on clips that listen for it.
    // `pressed_` stays empty, so no release or click follows.
    if (right_button || (removing_ && hovered_->isHooked(Event::right_press))) {
        deliver(hovered_, Event::right_press);
        return;
    }
    pressed_ = hovered_;
    pressed_->setPressed(true);
    deliver(pressed_, Event::press);
}

void Pointer::release(QPointF window_point) {
    move(window_point);
    if (!pressed_ || pressed_ != hovered_) {
        abandonPress();
        return;
    }
    // `pressed_` is emptied before any handler runs. The weak pointer turns null if the `release`
    // handler destroys the clip, and `deliver` then drops the click.
    const QPointer<Clip> clicked = std::exchange(pressed_, nullptr);
    clicked->setPressed(false);
    deliver(clicked, Event::release);
    deliver(clicked, Event::click);
}

void Pointer::abandonPress() {
    if (const QPointer<Clip> left = std::exchange(pressed_, nullptr)) {
        left->setPressed(false);
        deliver(left, Event::release_outside);
    }
}

void Pointer::hover(Clip* target) {
    if (hovered_ == target)
        return;
    stage_.window()->setCursor(target && target->handCursor() ? Qt::PointingHandCursor
                                                              : Qt::ArrowCursor);
    if (const QPointer<Clip> left = std::exchange(hovered_, target)) {
        left->setHovered(false);
        deliver(left, Event::out);
    }
    // Read afresh, since the `out` handler may have changed what is hovered.
    if (hovered_) {
        hovered_->setHovered(true);
        deliver(hovered_, Event::over);
    }
}

void Pointer::deliver(Clip* clip, Event event) {
    if (!clip)
        return;
    clip->deliver(event);
    // The handler may have closed its screen, which is disposed of now.
    scheduler_.runDue();
}

} // namespace tozaro
