#pragma once

#include "games/numbers/hundred_grid.h"

namespace tozaro::numbers {

/// Durizi Duruza's thousand cells: ten grids, of which a row of selectors shows one at a time.
class TripleWindows {
public:
    using AddGrid = std::function<HundredGrid&(const Object& window)>;

    TripleWindows(const Object& screen, const AddGrid& addGrid);
    TripleWindows(const TripleWindows&) = delete;
    TripleWindows& operator=(const TripleWindows&) = delete;

    [[nodiscard]] const HundredGrid& grid(int window) const { return *grids_.at(window); }
    [[nodiscard]] const HundredGrid& selectedGrid() const { return grid(windowSelected); }

    void select(int window);
    /// Brings a window into view without selecting it.
    void reveal(int window) const;
    /// Marks the selected window, and no other as staked.
    void resetSelectors() const { markOnly(windowSelected); }

private:
    void tripple_select_fn(int window);
    void markOnly(int window) const;

    std::vector<Object> windows_;
    std::vector<Object> selectors_;
    Object border_;
    std::vector<const HundredGrid*> grids_;
    int windowSelected = 0;
    Handles hooks_;
};

} // namespace tozaro::numbers
