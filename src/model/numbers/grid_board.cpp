/*
 * Lays several kinds of bet out as one run of cells and moves their stakes through the calls of
 * Board. The constructor hands Board one cap for each cell and fills cells_ in the same order, so
 * an index means the same cell in both. multiplyAll follows an order of its own, while writeStakes
 * walks the kinds again to cut the run into one list for each field.
 */
#include "model/numbers/grid_board.h"

#include "model/random_pick.h"
#include "model/value.h"

#include <algorithm>

namespace tozaro::numbers {
namespace {

std::vector<int> limitsOf(const std::vector<CellKind>& kinds) {
    std::vector<int> limits;
    for (const CellKind& kind : kinds)
        limits.insert(limits.end(), countOf(kind.digits), kind.maxvalue);
    return limits;
}

} // namespace

GridBoard::GridBoard(Purse& record, const std::vector<CellKind>& kinds)
    : Board(record, limitsOf(kinds)), kinds_(kinds), multiplying_order_(size()) {
    // Cells point into the caller's vector, and kinds_ refers to it, so it must outlive the board
    // and must not be resized.
    for (const CellKind& kind : kinds) {
        for (int number = 0; number < countOf(kind.digits); ++number)
            cells_.push_back({&kind, number});
    }
    // The order decides who is left out when the balance runs short: digit cells go first, then
    // cell 0 of every grid, cell 1 of every grid, and so on.
    std::iota(multiplying_order_.begin(), multiplying_order_.end(), 0);
    // Cell 205 of a three-digit kind has the key (true, 5) and so ties with cell 5; the stable
    // sort then keeps the order of the kinds.
    std::ranges::stable_sort(multiplying_order_, {}, [this](int index) {
        return std::pair(cells_[index].kind->digits > 1, cells_[index].number % grid_cells);
    });
}

QString GridBoard::string_no(int index) const {
    const Cell& cell = cells_.at(index);
    return padded(cell.number, cell.kind->digits);
}

int GridBoard::prospectiveWin(int index) const {
    return stakeOn(index) * cells_.at(index).kind->winvalue;
}

void GridBoard::pickRandomly(int first, int count, Random& random) {
    // Old stakes go back before any chip is placed, so a cell picked again starts from nothing.
    for (int number = 0; number < grid_cells; ++number)
        takeBackAll(first + number);
    for (const int number : selectRandomNumbers(random, count, grid_cells))
        addCoin(first + number);
}

void GridBoard::multiplyAll(int factor) {
    for (const int index : multiplying_order_)
        multiply(index, factor);
}

void GridBoard::writeStakes(Form& form) const {
    int first = 0;
    for (const CellKind& kind : kinds_) {
        form.addList(kind.field, stakes(first, countOf(kind.digits)));
        first += countOf(kind.digits);
    }
}

} // namespace tozaro::numbers
