/*
 * Checks that a purchase touched while a claim or a cancel is unanswered is held back until that
 * answer arrives. The tests script delays for both requests, send the claim or cancel, touch BET
 * at once and then let time pass. The balance on screen is then compared with the server's, which
 * shows whether a ticket's stake or win was counted twice or lost. The last test looks at the
 * message outlets instead, which have to be emptied at the touch and not when the held purchase
 * goes out.
 */
#include "panel/panel_rig.h"

namespace tozaro::test {
namespace {

/// How the network treats a claim or a cancel and a purchase that are sent one just after the
/// other.
struct Order {
    const char* name;
    Script action;
    Script purchase;
};

// The names tell what would happen if both requests left together. Here the purchase would be
// taken at once and answered after 2 s, while the claim would arrive and be answered after 1 s.
const Order purchase_first{"the server takes the purchase first and answers the claim first",
                           {.outward_delay = 1s},
                           {.delay = 2s}};
const Order claim_first{"the server takes the claim first and answers the purchase first",
                        {.delay = 2s},
                        {.outward_delay = 1s}};
/// Long enough for both answers in either order.
constexpr Duration both_answered = 4s;

void orderNext(Terminal& t, const QString& action, const Order& order) {
    // Called just before the claim or cancel is tapped, so that counts and times leave out the
    // requests of opening the panel and of earlier rounds.
    t.server.sent.clear();
    t.server.script(action, order.action);
    t.server.script("room_lot", order.purchase);
}

TEST(PurchaseBesideAClaim, WaitsForItsAnswerSoThatTheBalanceCountsTheTicketOnce) {
    enum class Way { claim_box, claim, claim_all };
    const std::vector<std::pair<Way, const Order*>> rounds{{Way::claim_box, &purchase_first},
                                                           {Way::claim, &claim_first},
                                                           {Way::claim_all, &purchase_first}};
    for (const KnownGame& game : oneOfEachFamily()) {
        SCOPED_TRACE(game.prefix.toStdString());
        const int chip = game.chip;
        const int wins = chip * game.spot_pays;
        // A winning ticket of one chip for each round, and as much again as one of them wins.
        PanelRig p(game, {.casino = {.balance = 3.0 * chip + wins}});
        Terminal& t = p.t;
        t.tap(game.prefix + "_autoclaim_enable_btn");
        const QStringList won{p.buy(), p.buy(), p.buy()};
        p.playOutDraw(game.winner);

        // Each round claims exactly one of the three winning tickets: the typed one, then the
        // newest left, then the only one left through claim all. The screen's balance thus comes
        // back to `wins` after each purchase. With a chip of 2 that pays 10 times, 26 less three
        // tickets leaves 20; the board takes 20, the claim brings 20 and the purchase spends it.
        for (const auto& [way, order] : rounds) {
            SCOPED_TRACE(order->name);
            // All of it on the board: counting the ticket twice would leave nothing for a chip.
            t.tap(game.spot, static_cast<int>(p.balance().toDouble()) / chip);
            ASSERT_EQ(p.balance(), "0.00");
            ASSERT_EQ(t.root().sfs_global.total_bet, wins);
            const QString operation = way == Way::claim_all ? "allprize_pay" : "prize_pay";
            if (way == Way::claim_box) {
                t.type(game.prefix + "_claim_txt", won[0]);
                orderNext(t, operation, *order);
                t.tap(game.prefix + "_claim_btn");
            } else {
                p.open();
                p.tap("unclaimed_btn");
                p.select(0);
                orderNext(t, operation, *order);
                p.tap(way == Way::claim ? "btn_claim" : "btn_allClaim");
                p.tap("close_btn");
            }
            t.tap(game.bet_btn);
            // BET has been touched but the claim is unanswered, so nothing may have gone out yet.
            EXPECT_EQ(t.server.count("room_lot"), 0);

            t.wait(both_answered);
            ASSERT_EQ(t.server.count("room_lot"), 1);
            EXPECT_GT(t.server.last("room_lot").at, t.server.last(operation).at);
            EXPECT_EQ(t.server.last("room_lot")["total_bet_amount"], QString::number(wins));
            EXPECT_EQ(p.balance(), p.serverBalance());
            // The check against the server shows that the two agree; this one pins the amount, one
            // win added and one purchase taken off.
            EXPECT_EQ(p.balance(), QString::number(wins, 'f', 2));
            // This chip stays on the board into the next round, where the balance buys one chip
            // fewer and the board still comes to `wins`.
            p.stake();
            EXPECT_EQ(t.root().sfs_global.total_bet, chip) << "a chip that the balance covers";
        }
        EXPECT_EQ(t.server.casino.tickets().size(), 6);
    }
}

TEST(PurchaseBesideAClaim, WaitsLikewiseForACancelInEveryGame) {
    for (const KnownGame& game : knownGames()) {
        SCOPED_TRACE(game.prefix.toStdString());
        PanelRig p(game.prefix);
        Terminal& t = p.t;
        p.buy();
        // These stakes are what the first round buys; each round then stakes again for the next.
        p.stake();
        const int on_board = static_cast<int>(t.root().sfs_global.total_bet.toDouble());
        for (const Order* order : {&purchase_first, &claim_first}) {
            SCOPED_TRACE(order->name);
            // The newest ticket, the one that the last round bought.
            p.open();
            p.select(0);
            orderNext(t, "coupon_rem", *order);
            p.tap("btn_cancel");
            p.tap("close_btn");
            t.tap(game.bet_btn);
            t.wait(both_answered);
            EXPECT_EQ(t.server.count("room_lot"), 1);
            EXPECT_EQ(p.balance(), p.serverBalance());
            p.stake();
            EXPECT_EQ(p.balance(), p.serverBalance(on_board));
        }
        // The first ticket and one for each order; cancelled tickets stay in the server's list.
        EXPECT_EQ(t.server.casino.tickets().size(), 3);
    }
}

TEST(PurchaseBesideAClaim, TellsWhatBetTellsAtTheTouchSoThatTheClaimsAnswerStaysInView) {
    for (const KnownGame& game : knownGames()) {
        SCOPED_TRACE(game.prefix.toStdString());
        PanelRig p(game.prefix);
        Terminal& t = p.t;
        // Where the screen tells a refused claim, and BET's purchase empties what it shows.
        QStringList outlets;
        if (!game.line_txt.isEmpty())
            outlets << game.line_txt;
        if (game.purchase_empties_banner)
            outlets << game.banner_txt;
        // The pass that takes the stakes back comes last, because its scripted purchase reply is
        // never used and would otherwise be left for a later pass.
        for (const bool taken_back : {false, true}) {
            SCOPED_TRACE(taken_back ? "the stakes are taken back meanwhile" : "the stakes stay");
            t.server.sent.clear();
            p.stake();
            p.stake();
            t.type(game.prefix + "_claim_txt", "T1");
            p.answer("prize_pay", {{"success", false}, {"message", "Not a winner"}}, 1s);
            t.server.script("room_lot", {.delay = 2s});
            t.tap(game.prefix + "_claim_btn");
            // Puts a text in each outlet, since one that was empty already would pass the next
            // check without BET doing anything.
            for (const QString& outlet : outlets)
                t[outlet].setText("before");
            t.tap(game.bet_btn);
            for (const QString& outlet : outlets)
                EXPECT_EQ(t.text(outlet), "") << outlet.toStdString() << " is emptied at the touch";
            if (taken_back)
                t.tap(game.prefix + "_clear_btn");

            t.wait(1s);
            // The claim's answer has now arrived and released the purchase, unless clearing the
            // board left nothing to buy. The refusal has to be readable in both cases, so the
            // purchase may not empty the outlets again as it goes out.
            EXPECT_EQ(t.server.count("room_lot"), taken_back ? 0 : 1);
            for (const QString& outlet : outlets)
                EXPECT_EQ(t.text(outlet), "Not a winner") << outlet.toStdString();
            // Lets the purchase's own answer, due 2 s after it went out, arrive before the next
            // pass stakes again.
            t.wait(2s);
        }
    }
}

} // namespace
} // namespace tozaro::test
