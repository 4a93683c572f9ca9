#pragma once

#include "model/numbers/grid_board.h"
#include "scene/object.h"

namespace tozaro::numbers {

/// Draws the cells of a `GridBoard`, by the board's own indices.
class CellView {
public:
    explicit CellView(const GridBoard& board) : board_(board) {}

    /// Takes the next cells in the board's order, labels them with their numbers, and tells the
    /// index of the first of them.
    int add(const std::vector<Object>& cells);
    const Object& operator[](int index) const { return cells_.at(index); }
    [[nodiscard]] bool isStaked(int index) const { return board_.stakeOn(index) > 0; }
    [[nodiscard]] bool looksPlain(int index) const;

    /// The lit look, with the stake even if that is 0.
    void showStake(int index) const;
    /// Lit with a stake, and plain without.
    void redraw(int index) const;
    void redrawAll() const;
    /// Leaves the empty cells as they are, result lights among them.
    void redrawStaked() const;
    /// Has every block of cells drawn again whole, after a change to most of their cells.
    void repaintBlocks() const;
    void showResultLight(int index) const;

private:
    const GridBoard& board_;
    std::vector<Object> cells_;
    std::vector<Object> blocks_;
};

} // namespace tozaro::numbers
