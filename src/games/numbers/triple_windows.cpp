/*
 * Shows one of ten triple grids at a time and keeps the row of selectors and the border in step
 * with it. Selecting a window records it and then reveals it, while revealing alone changes just
 * the view.
 */
#include "games/numbers/triple_windows.h"

namespace tozaro::numbers {
namespace {

constexpr int window_count = 10;
constexpr int staked_look = 3;

} // namespace

TripleWindows::TripleWindows(const Object& screen, const AddGrid& addGrid)
    : windows_(screen.numbered("tripple_window_", window_count)),
      selectors_(screen.numbered("tripple_select_", window_count)),
      border_(screen["tpl_window_border"]) {
    for (int window = 0; window < window_count; ++window) {
        // Kept by address, so the owner must not move or drop a grid while this object lives.
        grids_.push_back(&addGrid(windows_[window]));
        hooks_ +=
            selectors_[window].on(Event::press, [this, window] { tripple_select_fn(window); });
    }
    select(0);
}

void TripleWindows::select(int window) {
    windowSelected = window;
    reveal(window);
}

void TripleWindows::reveal(int window) const {
    for (int each = 0; each < window_count; ++each)
        windows_[each].setVisible(each == window);
    markOnly(window);
}

void TripleWindows::tripple_select_fn(int window) {
    // Comes first, because it sets the look of each selector anew and would wipe out the staked
    // marks made below.
    select(window);
    for (int other = 0; other < window_count; ++other) {
        if (other != window && grid(other).holdsStake())
            selectors_[other].gotoAndStop(staked_look);
    }
}

void TripleWindows::markOnly(int window) const {
    for (int each = 0; each < window_count; ++each)
        selectors_[each].setLit(each == window);
    // Frames count from 1, so window 0 has frame 1 and window 9 has frame 10.
    border_.gotoAndStop(window + 1);
}

} // namespace tozaro::numbers
