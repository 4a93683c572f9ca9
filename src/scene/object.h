#pragma once

#include "platform/scheduler.h"
#include "scene/event.h"

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QVariant>

class QQuickItem;

namespace tozaro {

class Clip;

/// A placed object of the screen that is shown: a clip, a button or a text field.
/// It is a cheap reference, valid as long as its `Scenery`. Asking the art for something that it
/// does not have is a fault of ours and ends the program.
class Object {
public:
    Object() = default;
    Object(QQuickItem* item, Scheduler& scheduler) : item_(item), scheduler_(&scheduler) {}

    /// The object of this name inside this one; "a.b" is `b` inside `a`. Where a name stands
    /// twice, the one that lies inside fewer named objects is meant.
    Object operator[](const QString& path) const;
    /// Like `[]`, but a missing name gives an object that tests false.
    [[nodiscard]] Object find(const QString& path) const;
    /// The objects named `stem` + 0, `stem` + 1, and so on.
    [[nodiscard]] std::vector<Object> numbered(const QString& stem, int count) const;
    explicit operator bool() const { return item_ != nullptr; }
    [[nodiscard]] QQuickItem* item() const { return item_; }

    void show() const { setVisible(true); }
    void hide() const { setVisible(false); }
    void setVisible(bool visible) const;
    /// False also when something that holds it is hidden.
    [[nodiscard]] bool visible() const;

    /// Makes this the topmost object inside `holder`.
    void placeIn(const Object& holder) const;
    /// Takes this off the stage until it is placed again.
    void takeOut() const;
    /// What this lies in; it tests false once this is taken out.
    [[nodiscard]] Object holder() const;

    [[nodiscard]] int frame() const;
    [[nodiscard]] QString label() const;
    void gotoAndStop(int frame) const;
    void gotoAndStop(const QString& label) const;
    void gotoAndPlay(int frame) const;
    void play() const;
    void stop() const;
    /// The look of a two-frame control: frame 2 is on, frame 1 off.
    void setLit(bool lit) const { gotoAndStop(lit ? 2 : 1); }
    [[nodiscard]] bool lit() const { return frame() == 2; }
    void showAndPlay() const;
    void showFromStart() const;
    void hideAndRewind() const;

    /// Has the whole box of this `RepaintArea` drawn again at the next frame, with all that lies
    /// in it, as a change to most of what it covers needs.
    void repaint() const;

    [[nodiscard]] QString text() const;
    /// A label holds no more of `text` than its box can show (`TextBox`); a field holds it all.
    void setText(const QString& text) const;
    void setColor(QColor color) const;
    void setMasked(bool masked) const;
    void takeFocus() const;

    /// Degrees, clockwise, always within -180 to 180.
    [[nodiscard]] double rotation() const;
    void setRotation(double degrees) const;
    [[nodiscard]] double scale() const;
    void setScale(double scale) const;
    [[nodiscard]] QPointF position() const;
    void setPosition(QPointF position) const;
    /// The upright box around this object, in the coordinates of `space`.
    [[nodiscard]] QRectF boundsIn(const Object& space) const;

    /// Any other property that the art declares.
    [[nodiscard]] QVariant get(const char* property) const;
    void set(const char* property, const QVariant& value) const;

    Handle on(Event event, Task handler) const;
    Handle onFocusChanged(std::function<void(bool focused)> handler) const;
    /// The player changed the text of an input field.
    Handle onEdited(Task handler) const;

    /// Tweens run from the present value and ease out quadratically.
    Handle rotateTo(double degrees, Duration span, Task done = nullptr) const;
    Handle scaleTo(double scale, Duration span, Task done = nullptr) const;
    Handle moveTo(QPointF position, Duration span, Task done = nullptr) const;

private:
    [[nodiscard]] Clip& clip() const;

    QQuickItem* item_ = nullptr;
    Scheduler* scheduler_ = nullptr;
};

} // namespace tozaro
