#include "scene/clip.h"

#include <algorithm>

namespace tozaro {

void Clip::setFrame(int frame) {
    frame = std::max(frame, 1);
    if (std::exchange(frame_, frame) != frame)
        emit frameChanged();
}

int Clip::frameOf(const QString& label) const {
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
    setFrame(frame_ < frames_ ? frame_ + 1 : 1);
    if (stops_.contains(frame_))
        stop();
}

void Clip::setPressed(bool pressed) {
    if (std::exchange(pressed_, pressed) != pressed)
        emit pressedChanged();
}

void Clip::setHovered(bool hovered) {
    if (std::exchange(hovered_, hovered) != hovered)
        emit hoveredChanged();
}

Handle Clip::hook(Event event, Task handler) {
    touchable_ = true;
    std::erase_if(hooks_, [](const auto& entry) { return entry.expired(); });
    auto owned = std::make_shared<Hook>(Hook{event, std::move(handler)});
    hooks_.push_back(owned);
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
        const auto alive = entry.lock();
        if (alive && alive->event == event)
            alive->handler();
    }
}

} // namespace tozaro
