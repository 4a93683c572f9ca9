#pragma once

#include "model/board.h"

namespace tozaro::roulette {

/// The stakes on the 160 positions.
class RouletteBoard : public Board {
public:
    explicit RouletteBoard(Purse& record);

    /// DOUBLE UP. False when it is refused as a whole; true even if no stake could be doubled.
    bool double_bet();
    void writeStakes(Form& form) const override;
};

} // namespace tozaro::roulette
