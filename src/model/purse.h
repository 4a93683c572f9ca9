#pragma once

#include "model/money.h"

namespace tozaro {

/// The money of the shared record that the boards move.
struct Purse {
    Money player_credit;  ///< the server's last balance, less the stakes and tickets since
    Money total_bet;      ///< the stakes on the board that are not bought yet
    Money previous_total; ///< the total of the last ticket, for the repeat bet
    int coinValue = 1;
};

} // namespace tozaro
