#pragma once

#include "model/board.h"

namespace tozaro::numbers {

/// The stakes of Dodeve Duvura: one position for each digit.
class SingleBoard : public Board {
public:
    static constexpr int digits = 10;

    /// No digit may hold more than `maxVal`; the board as a whole has no limit.
    SingleBoard(Purse& record, int maxVal);

    /// These two pass over a digit that the balance or the limit rules out.
    void odd_bet_fn() { coverEverySecond(1); }
    void even_bet_fn() { coverEverySecond(0); }
    /// Doubles each stake that the limit allows. The balance must cover the whole board all the
    /// same; if it does not, nothing changes and the answer is false.
    bool double_fn();

private:
    void coverEverySecond(int first);
};

} // namespace tozaro::numbers
