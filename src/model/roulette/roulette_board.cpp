/*
 * Gives every position the same cap, doubles the stakes in table order, and sends the prospective
 * wins along with them. Doubling is first accepted or refused as a whole and then decided again
 * for each stake.
 */
#include "model/roulette/roulette_board.h"

#include "model/roulette/layout.h"

namespace tozaro::roulette {

RouletteBoard::RouletteBoard(Purse& record, int stake_limit)
    : Board(record, std::vector(roulette::positions().size(), stake_limit)),
      stake_limit_(stake_limit) {}

bool RouletteBoard::double_bet() {
    const Money total = sfs_global.total_bet;
    // An empty board is refused here, as there is nothing to double.
    if (total == 0 || sfs_global.player_credit < total + total)
        return false;
    for (int index = 0; index < size(); ++index) {
        // Balance and limit are held against the whole board here, so late stakes may stay single.
        const int stake = stakeOn(index);
        const Money raised = sfs_global.total_bet + stake;
        if (stake > 0 && raised <= sfs_global.player_credit && raised <= stake_limit_)
            add(index, stake);
    }
    return true;
}

void RouletteBoard::writeStakes(Form& form) const {
    Board::writeStakes(form);
    // The 38 entries go by number, 0 to 37, with double zero last, not by place on the wheel.
    form.addList("win_values", prospectiveWins(stakes(0, size())));
}

} // namespace tozaro::roulette
