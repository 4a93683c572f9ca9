#pragma once

#include "platform/scheduler.h"
#include "scene/event.h"

#include <QQuickItem>

namespace tozaro {

/// An item with numbered frames. Its QML draws it as a function of `frame`.
class Clip : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int frame READ frame WRITE setFrame NOTIFY frameChanged)
    /// Playing wraps from this frame to frame 1. A jump may go beyond it.
    Q_PROPERTY(int frames READ frames WRITE setFrames NOTIFY shapeChanged)
    /// Frames on which playing halts.
    Q_PROPERTY(QList<int> stops MEMBER stops_ NOTIFY shapeChanged)
    /// The names of frames 1, 2, and so on.
    Q_PROPERTY(QStringList labels MEMBER labels_ NOTIFY frameChanged)
    Q_PROPERTY(QString label READ label NOTIFY frameChanged)
    Q_PROPERTY(bool playing READ playing NOTIFY playingChanged)
    /// It takes the pointer within its bounds, and hides from it what lies underneath.
    Q_PROPERTY(bool touchable READ touchable WRITE setTouchable NOTIFY shapeChanged)
    /// A mouse shows the hand cursor over it.
    Q_PROPERTY(bool handCursor MEMBER hand_cursor_ NOTIFY shapeChanged)
    Q_PROPERTY(bool pressed READ pressed NOTIFY pressedChanged)
    Q_PROPERTY(bool hovered READ hovered NOTIFY hoveredChanged)

public:
    using QQuickItem::QQuickItem;

    [[nodiscard]] int frame() const { return frame_; }
    void setFrame(int frame);
    [[nodiscard]] QString label() const { return labels_.value(frame_ - 1); }
    /// 0 when no frame has this label.
    [[nodiscard]] int frameOf(const QString& label) const;
    [[nodiscard]] int frames() const { return frames_; }
    void setFrames(int frames);

    [[nodiscard]] bool playing() const { return playing_; }
    void play(Scheduler& scheduler);
    void stop();

    [[nodiscard]] bool touchable() const { return touchable_; }
    void setTouchable(bool touchable);
    [[nodiscard]] bool handCursor() const { return hand_cursor_; }
    [[nodiscard]] bool pressed() const { return pressed_; }
    [[nodiscard]] bool hovered() const { return hovered_; }
    void setPressed(bool pressed);
    void setHovered(bool hovered);

    /// A clip that is hooked is touchable from then on.
    Handle hook(Event event, Task handler);
    [[nodiscard]] bool isHooked(Event event) const;
    void deliver(Event event);

signals:
    void frameChanged();
    void shapeChanged();
    void playingChanged();
    void pressedChanged();
    void hoveredChanged();

private:
    struct Hook {
        Event event;
        Task handler;
    };

    void advance();

    int frame_ = 1;
    int frames_ = 1;
    QList<int> stops_;
    QStringList labels_;
    bool playing_ = false;
    bool touchable_ = false;
    bool hand_cursor_ = false;
    bool pressed_ = false;
    bool hovered_ = false;
    Handle playback_;
    std::vector<std::weak_ptr<Hook>> hooks_;
};

} // namespace tozaro
