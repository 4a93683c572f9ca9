/*
 * Keeps a clip's frame, playback and pointer state, and emits a signal when a setter really
 * changes a value. Playing advances one frame for each call from the scheduler until `stop` or a
 * stop frame. Handlers for events belong to the handles given out, and the clip itself holds only
 * weak references to them.
 */
#include "scene/clip.h"

#include <algorithm>

namespace tozaro {
namespace {

/// Sets `member` and, if that changes it, tells the art by `changed`.
template <typename Value>
void change(Clip& clip, Value& member, Value value, void (Clip::*changed)()) {
    // The new value is stored first, so whoever hears the signal already reads it.
    if (std::exchange(member, value) != value)
        emit(clip.*changed)();
}

} // namespace

void Clip::setFrame(int frame) {
    change(*this, frame_, std::max(frame, 1), &Clip::frameChanged);
}

int Clip::frameOf(const QString& label) const {
    // The third label has index 2 and gives 3; an unknown one has index -1 and gives 0.
    return static_cast<int>(labels_.indexOf(label)) + 1;
}

void Clip::play(Scheduler& scheduler) {
    if (playing_ || frames_ < 2)
        return;
    playback_ = scheduler.eachFrame([this] { advance(); });
    playing_ = true;
    emit playingChanged();
}

void Clip::stop() {
    playback_.reset();
    if (std::exchange(playing_, false))
        emit playingChanged();
}

void Clip::advance() {
    // With 3 frames it runs 1, 2, 3, 1; after a jump to 7 the next step is also 1.
    setFrame(frame_ < frames_ ? frame_ + 1 : 1);
    if (stops_.contains(frame_))
        stop();
}

void Clip::setFrames(int frames) {
    change(*this, frames_, frames, &Clip::shapeChanged);
}

void Clip::setTouchable(bool touchable) {
    change(*this, touchable_, touchable, &Clip::shapeChanged);
}

void Clip::setPressed(bool pressed) {
    change(*this, pressed_, pressed, &Clip::pressedChanged);
}

void Clip::setHovered(bool hovered) {
    change(*this, hovered_, hovered, &Clip::hoveredChanged);
}

Handle Clip::hook(Event event, Task handler) {
    touchable_ = true;
    std::erase_if(hooks_, [](const auto& entry) { return entry.expired(); });
    auto owned = std::make_shared<Hook>(Hook{event, std::move(handler)});
    hooks_.push_back(owned);
    // The handle holds the only lasting reference, so letting it go unhooks the handler.
    return Handle([owned = std::move(owned)] {});
}

bool Clip::isHooked(Event event) const {
    return std::ranges::any_of(hooks_, [event](const auto& entry) {
        const auto alive = entry.lock();
        return alive && alive->event == event;
    });
}

void Clip::deliver(Event event) {
    // A handler may hook and unhook, so walk a copy.
    for (const auto& entry : std::vector(hooks_)) {
        // The lock keeps a hook alive while its handler runs, even if that drops its own handle.
        // One unhooked earlier in the walk is skipped, and one added waits for the next event.
        const auto alive = entry.lock();
        if (alive && alive->event == event)
            alive->handler();
    }
}

} // namespace tozaro
