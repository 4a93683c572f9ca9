/*
 * Keeps its own account of the player's money and compares it with what the terminal holds and
 * displays. noteAnswer() books the server's answers as they come; check() then judges the lobby or
 * the game on the screen and clears the recorded requests and sounds, so that each check sees only
 * what is new. The two share the holdings, the ticket under way, the last result and the flags
 * gathered since the previous check.
 */
#include "simulation/auditor.h"

#include "games/game.h"
#include "simulation/resting_wheel.h"

#include <numeric>

namespace tozaro::test {
namespace {

/// Its balance may or may not count a purchase that the server takes beside it.
bool settles(const Sent& request) {
    return QStringList{"prize_pay", "allprize_pay", "coupon_rem"}.contains(request.operation);
}

} // namespace

void Auditor::noteAnswer(const Sent& request, const HttpResult& answer) {
    const auto* body = std::get_if<QByteArray>(&answer);
    // An answer without a body is read as an empty reply.
    const Reply reply(body != nullptr ? *body : QByteArray());
    const QString& operation = request.operation;
    const KnownGame* game = shownGame(t_);
    const bool is_for_shown_game = game != nullptr && request["game_code"] == game->code;
    const bool judged_by_status =
        operation == "coupon_rem" && is_for_shown_game && game->cancel_judged_by_status;
    const bool accepted = reply.accepted(judged_by_status ? "status" : "success");
    const std::optional<Money> balance = accepted ? reply["balance"].money() : std::nullopt;

    if (settles(request)) {
        // Pairs with the count that check() raises for each request sent. The order does not
        // matter: an answer booked first takes the count to -1, and check() brings it back to 0.
        --settling_[request["game_code"]];
        settled_ |= is_for_shown_game;
    }
    if (operation == "room_lot") {
        // Once a draw's balance has come, the ticket is the server's business alone.
        if (const auto total = std::exchange(ticket_under_way_, {}); total && accepted)
            holdings_ -= *total;
    } else if (operation == "game_start" && balance && game == nullptr) {
        // Taken while no game is shown yet, so this sets the opening balance and result of the
        // coming stay.
        holdings_ = *balance;
        result_ = reply["last_win_number"];
    } else if (operation == "room_win" && balance) {
        // The draw's balance replaces the account outright. Dropping the ticket keeps a late
        // answer to the purchase from taking its price off a second time.
        holdings_ = *balance;
        result_ = reply["win_number"];
        ticket_under_way_.reset();
        drawn_ = true;
        ++draws;
    } else if (balance && is_for_shown_game) {
        // An answer for a game that has been left must not touch the account of the one now shown.
        holdings_ = *balance;
    }
    answered_ = true;
}

void Auditor::check(bool asked_to_buy) {
    const KnownGame* game = shownGame(t_);
    // A new screen starts with no stake, ticket or draw. The holdings and the result stay, since
    // the answer to game_start may have just set them, and so do the counts of unanswered claims
    // and cancels.
    if (std::exchange(screen_, t_.screen()) != t_.screen()) {
        stays += game != nullptr ? 1 : 0;
        staked_ = 0;
        ticket_under_way_.reset();
        was_open_ = drawn_ = asked_before_ = false;
    }
    // Counted before anything is judged, so that a purchase sent together with a claim is caught.
    for (const Sent& request : t_.server.sent) {
        if (settles(request))
            ++settling_[request["game_code"]];
    }
    asked_before_ |= asked_to_buy;
    if (game == nullptr) {
        checkLobby();
    } else {
        checkMoney(*game);
        checkPurchases(*game, asked_to_buy);
        checkWheel(*game);
    }
    answered_ = settled_ = false;
    t_.server.sent.clear();
    t_.speaker.played.clear();
}

void Auditor::checkLobby() {
    const std::size_t keep_alive = 1;
    const std::size_t loader = t_.shown("game_loader") ? 1 : 0;
    // Each request under way accounts for one pending task: with the loader shown and two requests
    // out, 1 + 1 + 2 = 4 are expected.
    EXPECT_EQ(t_.scheduler.pending(), keep_alive + loader + t_.server.underWay())
        << "something of the game is still running";
    EXPECT_THAT(t_.speaker.unstopped, testing::IsEmpty());
    EXPECT_FALSE(t_.root().stage.root().find("player_txt")) << "the game's objects are still there";
}

void Auditor::checkMoney(const KnownGame& game) {
    const global& now = t_.root().sfs_global;
    const Board& board = dynamic_cast<Game&>(t_.root().shown()).board();
    const auto& positions = board.positions();
    const int on_board = std::transform_reduce(positions.begin(), positions.end(), 0, std::plus(),
                                               [](const auto& spot) { return spot.value; });
    EXPECT_EQ(now.total_bet, on_board);
    // Once the board is charged, the credit has already lost the stake, so it is added back: 480
    // left and 20 on the board must match holdings of 500.
    EXPECT_EQ(now.player_credit + (board.isCharged() ? now.total_bet : 0), holdings_)
        << "money is not conserved";
    // Only a stake that has grown since the last check is held to these limits.
    if (now.total_bet > staked_) {
        EXPECT_GE(now.player_credit, 0) << "a chip has overdrawn the balance";
        EXPECT_GT(now.time_remaining, 10) << "a stake went on too late";
    }
    const bool changed = answered_ || now.total_bet != staked_ || now.player_credit != credit_;
    // The displayed amounts are compared when betting has just opened or something has changed
    // while it is open.
    if (isBettingOpen(t_) && (changed || !was_open_)) {
        EXPECT_EQ(t_.text(game.balance_txt), now.player_credit.twoDecimals());
        EXPECT_EQ(t_.text(game.total_txt).toDouble(), on_board);
    }
    staked_ = now.total_bet;
    credit_ = now.player_credit;
}

void Auditor::checkPurchases(const KnownGame& game, bool asked_to_buy) {
    const int sent = t_.server.count("room_lot");
    if (sent == 0)
        return;
    const global& now = t_.root().sfs_global;
    const bool automatic = !now.print_enabled && now.time_remaining <= game.closes_at;
    // BET's purchase waits for the answers of the claims and cancels beside it.
    const bool waited = settled_ && asked_before_;
    // One press accounts for one delayed purchase; the next needs a press of its own.
    asked_before_ = false;
    // The conditions group before the question mark: one purchase is allowed if any of the three
    // holds, otherwise none.
    EXPECT_LE(sent, asked_to_buy || automatic || waited ? 1 : 0)
        << "nobody asked for this purchase";
    EXPECT_EQ(settling_[game.code], 0) << "a purchase went out beside a claim or a cancel";
    EXPECT_FALSE(ticket_under_way_) << "two purchases at once";
    // Noted here for noteAnswer(), which takes it off the holdings when the purchase is accepted;
    // a check must therefore fall between the purchase and its answer.
    ticket_under_way_ = Value(t_.server.last("room_lot")["total_bet_amount"]).money();
    EXPECT_EQ(ticket_under_way_, now.total_bet);
    purchases += sent;
}

/// While betting is open the wheel is at rest.
void Auditor::checkWheel(const KnownGame& game) {
    // Updates was_open_, whose earlier value checkMoney() needs, so this has to run after it.
    const bool was_open = std::exchange(was_open_, isBettingOpen(t_));
    // A wheel with a ball is not judged until a draw has come during this stay.
    const bool ball_is_out = !game.has_ball || drawn_;
    if (was_open_ && !was_open && ball_is_out)
        expectWheelRestsOn(t_, game, result_);
}

} // namespace tozaro::test
