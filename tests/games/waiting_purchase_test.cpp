/*
 * Delays the answer to a claim, presses the bet button meanwhile, and counts the purchase
 * requests, "room_lot", that reach the scripted server. Each test runs once for every known game.
 * The tests differ in where the claim's answer falls: while betting is open, after it has closed,
 * or after the game screen is gone. The last one turns the order round, with the purchase under
 * way and the claim held back. A script must be set before the tap whose request it answers.
 */
#include "games/every_game.h"

namespace tozaro::test {
namespace {

// While a claim is on its way, a purchase waits for its answer.
class WaitingPurchaseIn : public EveryGame {
protected:
    /// Types a code that the server knows no ticket by into the claim box, and sends it.
    void claimUnknownTicket(Script script) {
        t.server.script("prize_pay", std::move(script));
        t.type(game.prefix + "_claim_txt", "NONE");
        t.tap(game.prefix + "_claim_btn");
    }
    int purchases() const { return t.server.count("room_lot"); }
    void leave() { t.tap(game.close_btn); }
    // Stakes leave the shown balance when they are laid, before the server hears of them, so the
    // balance and the board together must equal the server's figure.
    [[nodiscard]] bool boardIsCharged() { return balance() + total() == t.server.casino.balance(); }
};
INSTANTIATE_TEST_SUITE_P(Each, WaitingPurchaseIn, testing::ValuesIn(knownGames()), nameOf);

TEST_P(WaitingPurchaseIn, GoesOutOnceAfterTheLastAnswerWhileBettingIsOpen) {
    enter(30);
    // A ticket that loses: a win would reach the server's balance before the wheel shows it.
    t.server.casino.arrangeNextDraw(game.code, game.winner == 0 ? 1 : 0);
    stake(2);
    const double staked = total();
    claimUnknownTicket({.delay = 1s});
    // The answers are due at 1 s and 2 s, so the first one must not release the purchase while the
    // second claim is still out. The two taps on BET must also end in a single purchase.
    claimUnknownTicket({.delay = 2s});
    t.tap(game.bet_btn, 2);
    t.wait(1s);
    EXPECT_EQ(purchases(), 0);
    EXPECT_TRUE(isBettingOpen(t));

    t.wait(1s);
    ASSERT_EQ(purchases(), 1);
    EXPECT_EQ(t.server.last("room_lot")["total_bet_amount"].toDouble(), staked);
    t.waitUntilLeft(1);
    EXPECT_EQ(purchases(), 1);
    EXPECT_EQ(t.server.casino.tickets().size(), 1);
    EXPECT_EQ(balance(), t.server.casino.balance());
}

TEST_P(WaitingPurchaseIn, GoesOutAtTheCloseOfBettingOnlyWithPrintingOffAndElseTellsSo) {
    const struct {
        bool printing;
        bool bet;
    } cases[] = {{true, true}, {true, false}, {false, true}};
    for (const auto& [printing, bet] : cases) {
        SCOPED_TRACE(std::string(printing ? "printing on, " : "printing off, ") +
                     (bet ? "BET waits" : "BET untouched"));
        t.server.sent.clear();
        enter(game.closes_at + 2);
        if (!printing)
            switchPrintingOff();
        stake(2);
        // Betting closes 2 s after entry and this answer takes 3 s, so the claim is still
        // unanswered when betting closes.
        claimUnknownTicket({.delay = 3s});
        if (bet)
            t.tap(game.bet_btn);
        t.waitUntilLeft(game.closes_at);
        EXPECT_EQ(purchases(), 0);
        EXPECT_FALSE(isBettingOpen(t));
        // Where BET tells that the board holds too little to buy.
        EXPECT_EQ(t.text(game.message_txt) == "NO TICKET BOUGHT", printing && bet)
            << t.text(game.message_txt).toStdString();

        t.waitUntilLeft(6);
        EXPECT_EQ(purchases(), printing ? 0 : 1);
        EXPECT_EQ(total(), printing ? 2 * game.chip : 0);
        EXPECT_TRUE(boardIsCharged());
        t.waitUntilLeft(1);
        EXPECT_EQ(purchases(), printing ? 0 : 1);
        leave();
    }
}

TEST_P(WaitingPurchaseIn, GoesNowhereOnceTheGameHasClosed) {
    for (const bool claim_fails : {false, true}) {
        SCOPED_TRACE(claim_fails ? "the claim fails" : "the player leaves");
        enter(30);
        stake();
        // One pass loses the answer in transport, the other lets it come after the player has
        // left. Both must end in the lobby with the waiting purchase forgotten.
        claimUnknownTicket(
            {.failure = claim_fails ? std::optional(Failure::transport) : std::nullopt,
             .delay = 1s});
        t.tap(game.bet_btn);
        if (!claim_fails)
            leave();
        t.wait(2s);
        ASSERT_EQ(t.screen(), lobby_screen);
        EXPECT_EQ(purchases(), 0);
    }
    enter(30);
    stake();
    t.tap(game.bet_btn);
    EXPECT_EQ(purchases(), 1) << "nothing is left waiting from the earlier visits";
}

TEST_P(WaitingPurchaseIn, LeavesTheClaimBoxDeadWhileItIsOnItsWay) {
    t.server.script("room_lot", {.delay = 2s});
    enter(30);
    stake();
    t.tap(game.bet_btn);
    claimUnknownTicket({});
    EXPECT_EQ(t.server.count("prize_pay"), 0);

    t.wait(2s);
    // The first tap sent nothing because the purchase was unanswered. Now that its 2 s are over,
    // the same box works again.
    t.tap(game.prefix + "_claim_btn");
    EXPECT_EQ(t.server.count("prize_pay"), 1);
    EXPECT_EQ(balance(), t.server.casino.balance());
}

} // namespace
} // namespace tozaro::test
