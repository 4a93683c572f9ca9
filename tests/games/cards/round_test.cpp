/*
 * Plays whole rounds on each card game and compares the screen with the simulated casino at fixed
 * moments after the draw. One test buys a ticket that wins and then one that loses; the second
 * round goes on from the balance and the chosen chip of the first. The other test lets each card
 * win once. Draws are arranged before time reaches zero, and then the screen is read as time runs
 * on.
 */
#include "card_games.h"

namespace tozaro::test {
namespace {

QString serverBalance(Terminal& t) {
    return QString::number(t.server.casino.balance(), 'f', 2);
}

TEST_P(EachCardGame, PlaysAWinningRoundWithABonusAndThenALosingOne) {
    Terminal t;
    t.enter(game.code, 40);
    t.screenshot(game.own("_entry"));
    const int winner = 6;
    // The stakes mix a suit line, a rank line and single cards, so the list sent to the server has
    // to add up chips from several taps.
    t.tap(game.chipWorth(10));
    t.tap(game.suitLine(winner));
    t.tap(game.chipWorth(2));
    t.tap(game.rankLine(1));
    t.tap(game.chipWorth(500));
    t.tap(game.position(game.cards() - 1), 3);
    t.tap(game.chipWorth(50));
    t.tap(game.position(9));
    t.wait(3s);
    t.screenshot(game.own("_staked"));
    const std::vector<int> stakes = shownStakes(t, game);
    t.server.casino.arrangeNextDraw(game.code, winner, 3);
    t.tap(game.own("_bet_btn"));
    t.wait(1s);
    EXPECT_EQ(t.server.last("room_lot").list("bet_values"), stakes);
    // The ticket is bought by now and its stakes are off this figure, so what the server's balance
    // later has above it is exactly the win.
    const QString balance_before = t.text("balance_txt");
    t.server.script("room_win", {.patch = {{"play_count", 77}, {"next_coupon_time", "12:02"}}});

    t.waitUntilLeft(0);
    t.wait(2s);
    t.screenshot(game.own("_spin"));
    t.wait(4500ms);
    t.screenshot(game.own("_bonus"));
    EXPECT_EQ(t.frame("bonus_window"), 3);
    EXPECT_EQ(t.text("balance_txt"), balance_before) << "the balance must not give the win away";

    t.wait(2500ms);
    t.screenshot(game.own("_win"));
    const double won = t.server.casino.balance() - balance_before.toDouble();
    ASSERT_GT(won, 0);
    EXPECT_EQ(t.text("balance_txt"), serverBalance(t));
    EXPECT_EQ(t.text("win_txt"), QString::number(won, 'f', 2));
    // The popup writes the win without fixed decimals: a win of 300 reads 300 here and 300.00 in
    // win_txt.
    EXPECT_EQ(t.text(game.own("_win_popup.win_txt")), QString::number(won));
    EXPECT_EQ(shownMessage(t, game), game.in_lines           ? "YOU WON! " + QString::number(won)
                                     : game.banner_tells_win ? "you_win"
                                                             : "");
    for (const QString& draw_count : game.draw_count_txts)
        EXPECT_EQ(t.text(draw_count), "77") << draw_count.toStdString();
    EXPECT_EQ(t.text(game.own("_DrawTime")), "12:02");
    EXPECT_EQ(drawnIn(t, {"straight_0", "suite_0"}), game.face(winner));
    EXPECT_TRUE(isMarkedAsWinner(t, game, winner));
    EXPECT_TRUE(t.shown(game.own("_win_popup")) && t.shown("glow_rotation_mc"));
    EXPECT_EQ(t.shown("highlight_mc"), game.in_lines);
    EXPECT_GT(t.frame("coin_animation"), 1);
    EXPECT_TRUE(t.shown("bonus_window") && t["bonus_window"].scale() < 1);
    EXPECT_EQ(t.speaker.count("card_win_sound"), 1);

    // The waits so far make 9 s after zero. The popup still shows at 12 s and is gone at 12.5 s,
    // which for a five-second display puts its start at about 7 s.
    t.wait(3s);
    EXPECT_TRUE(t.shown(game.own("_win_popup"))) << "a win shows for five seconds";
    t.wait(500ms);
    EXPECT_FALSE(t.shown(game.own("_win_popup")) || t.shown("glow_rotation_mc"));
    EXPECT_FALSE(isMarkedAsWinner(t, game, winner));
    EXPECT_EQ(shownMessage(t, game), game.in_lines ? "PLACE YOUR CHIPS" : "place_chip");
    // Some games zero the win when its display ends, the others not before 20 seconds are left; at
    // 21 the two kinds must still differ.
    EXPECT_EQ(t.text("win_txt") == "0.00", game.win_zeroed_at_display_end);
    t.waitUntilLeft(21);
    EXPECT_EQ(t.text("win_txt") == "0.00", game.win_zeroed_at_display_end);
    t.waitUntilLeft(20);
    EXPECT_EQ(t.text("win_txt"), "0.00");

    // The 50 chip is still chosen from the first round, so this tap costs 50, which the balance
    // check below subtracts. Card 1 is drawn while the stake lies on card 0, so the ticket loses.
    t.tap(game.position(0));
    t.tap(game.own("_bet_btn"));
    t.server.casino.arrangeNextDraw(game.code, 1);
    t.waitUntilLeft(0);
    EXPECT_EQ(t.text("win_txt"), game.win_emptied_at_spin ? "" : "0.00");
    t.wait(11s);
    t.screenshot(game.own("_loss"));
    EXPECT_EQ(t.text("balance_txt"), serverBalance(t));
    EXPECT_EQ(t.server.casino.balance(), balance_before.toDouble() + won - 50);
    EXPECT_EQ(shownMessage(t, game), game.in_lines ? "BETTER LUCK NEXT TIME" : "");
    EXPECT_FALSE(t.shown(game.own("_win_popup")) || t.shown("glow_rotation_mc"));
    EXPECT_EQ(t.shown("bonus_window"), game.shows_plain_bonus);
    EXPECT_EQ(t.frame(game.own("_info_btn")), 1);
    t.wait(500ms);
    EXPECT_EQ(t.frame(game.own("_info_btn")), 2) << "a loss shows for four seconds";
}

TEST_P(EachCardGame, EveryCardStopsUnderThePointer) {
    Terminal t({.casino = {.period = 20}});
    t.enter(game.code);
    for (int card = 0; card < game.cards(); ++card) {
        // Each pass uses up one draw, and the card must be arranged before that draw's result is
        // fetched.
        t.server.casino.arrangeNextDraw(game.code, card);
        waitForResult(t);
        EXPECT_EQ(cardUnderPointer(t), game.face(card));
        EXPECT_EQ(drawnIn(t, {"street_win", "suite_win"}), game.face(card));
        EXPECT_EQ(drawnIn(t, {game.position(card)}), game.face(card));
        EXPECT_TRUE(isMarkedAsWinner(t, game, card));
    }
}

} // namespace
} // namespace tozaro::test
