#pragma once

#include "support/known_games.h"

#include <map>

namespace tozaro::test {

/// Keeps its own books from what the server has answered, and holds the terminal against them.
class Auditor {
public:
    explicit Auditor(Terminal& terminal) : t_(terminal) {}

    void noteAnswer(const Sent& request, const HttpResult& answer);
    /// Call after everything that happens. `asked_to_buy` when that was a touch on BET.
    void check(bool asked_to_buy);

    int draws = 0;
    int purchases = 0;
    int stays = 0;

private:
    void checkLobby();
    void checkMoney(const KnownGame& game);
    void checkPurchases(const KnownGame& game, bool asked_to_buy);
    void checkWheel(const KnownGame& game);

    Terminal& t_;
    int screen_ = 0;
    /// What the balance and the stakes still charged to it must add up to.
    Money holdings_;
    Money staked_;
    Money credit_;
    /// The last result that the server sent.
    Value result_;
    bool was_open_ = false;
    bool drawn_ = false;
    bool answered_ = false;
    std::optional<Money> ticket_under_way_;
    /// Claims, claims all and cancels sent less those answered, by game code.
    std::map<QString, int> settling_;
    /// One of the shown game's was answered since the last check.
    bool settled_ = false;
    /// BET was touched since the last purchase.
    bool asked_before_ = false;
};

} // namespace tozaro::test
