/*
 * Places chips on alternate digits and doubles the ten stakes; the balance is checked before the
 * first change, because doubling costs as much again as the board holds.
 */
#include "model/numbers/single_board.h"

namespace tozaro::numbers {

SingleBoard::SingleBoard(Purse& record, int maxVal) : Board(record, std::vector(digits, maxVal)) {}

void SingleBoard::coverEverySecond(int first) {
    for (int digit = first; digit < digits; digit += 2)
        addCoin(digit);
}

bool SingleBoard::double_fn() {
    if (sfs_global.player_credit < sfs_global.total_bet)
        return false;
    for (int digit = 0; digit < digits; ++digit)
        multiply(digit, 2);
    return true;
}

} // namespace tozaro::numbers
