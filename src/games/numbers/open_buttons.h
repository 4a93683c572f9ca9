#pragma once

#include "scene/object.h"

namespace tozaro::numbers {

/// Hooks a button, which is lit for as long as it is hooked.
inline void openButton(Handles& hooks, const Object& button, Event event, Task action) {
    button.setLit(true);
    hooks += button.on(event, std::move(action));
    hooks += Handle([button] { button.setLit(false); });
}

/// Opens the buttons named `stem` and a count, each of which calls `pick` with its count.
inline void openPicks(Handles& hooks, const Object& screen, const QString& stem,
                      std::initializer_list<int> counts, Event event,
                      const std::function<void(int)>& pick) {
    for (const int count : counts)
        openButton(hooks, screen[stem + QString::number(count)], event, [=] { pick(count); });
}

} // namespace tozaro::numbers
