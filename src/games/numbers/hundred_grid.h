#pragma once

#include "games/numbers/cell_view.h"

#include <array>

namespace tozaro::numbers {

/// The board indices of a row's or a column's cells, the lowest number first.
using Line = std::array<int, grid_side>;

/// What the selector of a row or a column asks of the game.
class LineBets {
public:
    /// Starts staking the line over and over. False when the press is refused.
    virtual bool holdLine(const Line& line) = 0;
    virtual void endHold() = 0;
    virtual void takeBackLine(const Line& line) = 0;

protected:
    ~LineBets() = default;
};

/// A hundred cells with a selector for each row and each column.
class HundredGrid {
public:
    /// Adds the grid's cells to `cells`. `prefix` begins the selectors' names.
    HundredGrid(const Object& window, const QString& prefix, CellView& cells, LineBets& bets);
    HundredGrid(const HundredGrid&) = delete;
    HundredGrid& operator=(const HundredGrid&) = delete;

    /// The board index of the cell with this number, from 0 to 99.
    [[nodiscard]] int cell(int number) const { return first_ + number; }
    [[nodiscard]] bool holdsStake() const;

    void open(Handles& hooks);
    void redrawCells() const;
    void darkenSelectors() const;

private:
    struct Selector {
        Object clip;
        Line line{};
        /// Outlives the closing of betting, so that no line stays lit behind the pointer.
        Handle leaving;
    };

    void addSelectors(const std::vector<Object>& clips, int line_step, int cell_step);
    void press(const Selector& selector);
    void takeBack(Selector& selector);
    void enter(Selector& selector);
    void redrawOnLeaving(Selector& selector);
    void leave(Selector& selector);

    CellView& cells_;
    LineBets& bets_;
    int first_;
    std::vector<Selector> selectors_;
};

} // namespace tozaro::numbers
