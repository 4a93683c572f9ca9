#pragma once

#include "model/form.h"
#include "model/purse.h"

#include <vector>

namespace tozaro {

/// A spot of the board that takes chips.
struct BetPosition {
    int maxVal = 0;
    int value = 0;
    /// Its stake on the last ticket bought.
    int rebet = 0;
    /// The amounts that make up `value`, newest last.
    std::vector<int> bet_array;
};

enum class Placing { placed, no_credit, over_limit };

/// The stakes of a game that are not bought yet. Every amount moves between `player_credit` and
/// a position in one step, so `total_bet` is always the sum of the board and no money is lost.
class Board {
public:
    /// One position for each limit, in the order in which a ticket lists them.
    Board(Purse& record, const std::vector<int>& limits);
    virtual ~Board() = default;

    [[nodiscard]] const std::vector<BetPosition>& positions() const { return positions_; }
    [[nodiscard]] int size() const { return static_cast<int>(positions_.size()); }
    [[nodiscard]] int stakeOn(int index) const { return positions_.at(index).value; }
    /// The stakes of `count` positions from `first` on.
    [[nodiscard]] std::vector<int> stakes(int first, int count) const;
    /// False once a draw's balance has replaced the one that these stakes were taken from.
    [[nodiscard]] bool isCharged() const { return charged_; }

    /// What would come of adding `amount`. The balance is tested before the limit.
    [[nodiscard]] Placing judge(int index, int amount) const;
    /// Adds one chip of `coinValue`, where balance and limit allow.
    Placing addCoin(int index);
    /// Multiplies one stake, where balance and limit allow. An empty position stays empty.
    void multiply(int index, int factor);
    /// These two give money back and tell how much.
    int takeBackNewest(int index);
    int takeBackAll(int index);

    /// Empties the board and gives its total back.
    void refund();
    /// Empties the board and gives nothing back: it was bought, or the draw has passed.
    virtual void reset();

    void rebet_setting_fn();
    /// There is a last ticket, the balance covers it and the board is empty.
    [[nodiscard]] bool canRepeat() const;
    /// Lays the last ticket again, if it can.
    virtual bool repeat_bet();

    /// A draw's balance knows nothing of stakes that were never bought: they lapse.
    void takeDrawBalance(Money balance);
    /// A claim or a cancel leaves the stakes on the board charged.
    void takeTicketBalance(Money balance);

    /// Adds the stakes to a purchase; unless overridden, as `bet_values`.
    virtual void writeStakes(Form& form) const;

protected:
    /// Moves `amount` onto a position as one entry of `bet_array`, with no test.
    void add(int index, int amount);

    Purse& sfs_global;

private:
    std::vector<BetPosition> positions_;
    bool charged_ = true;
};

} // namespace tozaro
