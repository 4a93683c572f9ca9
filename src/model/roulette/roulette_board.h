#pragma once

#include "model/board.h"

namespace tozaro::roulette {

/// The stakes on the 160 positions.
class RouletteBoard : public Board {
public:
    /// No position may hold more than `stake_limit`.
    RouletteBoard(Purse& record, int stake_limit);

    /// DOUBLE UP. False when it is refused as a whole; true even if no stake could be doubled.
    bool double_bet();
    void writeStakes(Form& form) const override;

private:
    int stake_limit_;
};

} // namespace tozaro::roulette
