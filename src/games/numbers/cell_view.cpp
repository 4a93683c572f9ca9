/*
 * Turns the stakes of the board into frames of the cell objects. A cell's place in `cells_` is its
 * index on the board, so the views must be added in the board's order, and all of them before
 * `redrawAll` or `redrawStaked` walks the whole board; `at` throws for one that is absent.
 */
#include "games/numbers/cell_view.h"

namespace tozaro::numbers {
namespace {

constexpr int plain_look = 1;
constexpr int lit_look = 2;
constexpr int result_look = 3;

} // namespace

int CellView::add(const std::vector<Object>& cells) {
    const int first = static_cast<int>(cells_.size());
    cells_.insert(cells_.end(), cells.begin(), cells.end());
    for (int index = first; index < static_cast<int>(cells_.size()); ++index)
        cells_[index].set("string_no", board_.string_no(index));
    // The block is taken from the first new cell alone, so the cells of one call should share a
    // holder.
    if (!cells.empty())
        blocks_.push_back(cells.front().holder()["all_cells"]);
    return first;
}

bool CellView::looksPlain(int index) const {
    return cells_.at(index).frame() == plain_look;
}

void CellView::showStake(int index) const {
    cells_.at(index).set("stake", board_.stakeOn(index));
    cells_.at(index).gotoAndStop(lit_look);
}

void CellView::redraw(int index) const {
    if (isStaked(index))
        showStake(index);
    else
        cells_.at(index).gotoAndStop(plain_look);
}

void CellView::redrawAll() const {
    repaintBlocks();
    for (int index = 0; index < board_.size(); ++index)
        redraw(index);
}

void CellView::redrawStaked() const {
    repaintBlocks();
    for (int index = 0; index < board_.size(); ++index) {
        if (isStaked(index))
            showStake(index);
    }
}

void CellView::repaintBlocks() const {
    for (const Object& block : blocks_)
        block.repaint();
}

void CellView::showResultLight(int index) const {
    cells_.at(index).gotoAndStop(result_look);
}

} // namespace tozaro::numbers
