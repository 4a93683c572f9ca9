#pragma once

#include "model/board.h"
#include "model/random.h"

namespace tozaro::numbers {

inline constexpr int grid_side = 10;
inline constexpr int grid_cells = grid_side * grid_side;

/// How many numbers have so many digits, leading zeros included.
constexpr int countOf(int digits) {
    return digits == 0 ? 1 : 10 * countOf(digits - 1);
}

/// One kind of bet: a cell for each number of so many digits.
struct CellKind {
    /// The purchase field that carries its stakes.
    const char* field;
    int digits;
    int maxvalue;
    /// What a stake of 1 wins.
    int winvalue;
};

/// The stakes of a game of two or three digits. Its cells are numbered through, kind after kind.
class GridBoard : public Board {
public:
    GridBoard(Purse& record, const std::vector<CellKind>& kinds);

    [[nodiscard]] QString string_no(int index) const;
    [[nodiscard]] int prospectiveWin(int index) const;

    /// Gives back the hundred stakes from `first` on, and puts one chip on `count` of those cells.
    void pickRandomly(int first, int count, Random& random);
    /// Multiplies each stake that its cap and the balance, at its turn, allow.
    void multiplyAll(int factor);

    void writeStakes(Form& form) const override;

private:
    struct Cell {
        const CellKind* kind;
        int number;
    };

    const std::vector<CellKind>& kinds_;
    std::vector<Cell> cells_;
    std::vector<int> multiplying_order_;
};

} // namespace tozaro::numbers
