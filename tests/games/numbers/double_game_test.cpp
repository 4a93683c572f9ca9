/*
 * Plays rounds of the game "G-3" through its screen and checks what the player sees and hears and
 * what the server receives. Each test builds its own `Terminal`, scripts or arranges the server's
 * answers before the moment they are asked for, then taps cells and moves the clock. Stakes are
 * read back from the labels of the cells with `stakeShown` and `stakesShown`, so a "0" shown under
 * the mouse differs from no label at all. Many expectations depend on exact times, because holds,
 * closing and the result follow the clock and the frames.
 */
#include "grid_games.h"

#include <QJsonArray>

namespace tozaro::test {
namespace {

using Stakes = std::map<int, int>;

// The press itself lays the first chip and each full 100 ms adds another: after 899 ms that is 1 +
// 8 chips, or 900. After 1200 ms it is 13 chips by sound, but the stake stands at the cell's cap
// of 1000, so a refused chip still sounds.
TEST(ZivizaVeduve, AHeldCellTakesAChipEveryTenthOfASecond) {
    for (const Hand::Tool tool : {Hand::Tool::finger, Hand::Tool::mouse}) {
        Terminal t;
        t.hand.tool = tool;
        t.enter("G-3", 20);
        t.tap("double_fun_coin_100");
        t.press(gridCell(5));
        EXPECT_EQ(t.text("double_info_txt"), "");
        EXPECT_EQ(t.frame("status_bar_mc"), 1);
        t.wait(899ms);
        EXPECT_EQ(t.text("double_tooltip.tool_play"), "900");
        t.wait(301ms);
        t.release();
        t.wait(1s);
        EXPECT_EQ(stakeShown(t, gridCell(5)), 1000);
        EXPECT_EQ(t.speaker.count("coin_sound"), 13);

        // Sliding to the neighbour ends the hold and does not start one there: the total grows by
        // the one chip of the press, from 1000 to 1100.
        t.press("Bsingle_1");
        t.moveTo("Bsingle_2");
        t.wait(1s);
        t.release();
        EXPECT_EQ(t.text("double_total_bet_txt"), "1100");

        // Betting closes when 11 seconds are left, 250 ms after this press. Chips fall at 0, 100
        // and 200 ms, which makes 300, and the tooltip goes although the button or finger is still
        // down.
        t.waitUntilLeft(12);
        t.wait(750ms);
        t.press("Asingle_1");
        t.wait(2s);
        EXPECT_EQ(stakeShown(t, "Asingle_1"), 300);
        EXPECT_FALSE(t.shown("double_tooltip"));
        t.release();
    }
}

TEST(ZivizaVeduve, TheRightButtonTakesTheWholeStakeBack) {
    Terminal t;
    t.hand.tool = Hand::Tool::mouse;
    t.enter("G-3");
    t.tap("Asingle_4", 3);
    EXPECT_EQ(t.text("double_balance_txt"), "9994.00");
    // Three chips of 2 come back in one click. The cell then shows 0 instead of nothing because
    // the mouse is still over it; moving on passes that "0" to the next cell.
    t.rightClick("Asingle_4");
    EXPECT_EQ(t.text("double_balance_txt"), "10000.00");
    EXPECT_EQ(stakeShown(t, "Asingle_4"), 0);
    t.moveTo("Asingle_5");
    EXPECT_EQ(t.frame("Asingle_4"), 1);
    EXPECT_EQ(stakeShown(t, "Asingle_5"), 0);
    EXPECT_FALSE(t.shown("double_tooltip"));
}

// The stakes add up to 1000, so `spare` is the balance left when the button is tapped. Cells are
// served in the order of `cells`, and one that cannot be raised in full is skipped while later
// ones still get their turn. Doubling with 300 spare: 200 goes to the first cell, 300 and 400 are
// too much for the remaining 100, and the last cell takes it. Tripling 400 would give 1200, above
// the cap of 1000, however much is spare.
TEST(ZivizaVeduve, MultiplyingGoesCellByCellWithinCapAndBalance) {
    const QStringList cells{"Bsingle_0", "Asingle_1", gridCell(5), gridCell(7)};
    const std::vector<int> hundreds{2, 3, 4, 1};
    const struct {
        const char* button;
        int spare;
        std::vector<int> stakes;
    } cases[] = {
        {"double_double_btn", 300, {400, 300, 400, 200}},
        {"double_double_btn", 500, {400, 600, 400, 100}},
        {"double_tripple_btn", 599, {600, 300, 400, 100}},
        {"double_tripple_btn", 5000, {600, 900, 400, 300}},
    };
    for (const auto& [button, spare, stakes] : cases) {
        Terminal t({.casino = {.balance = 1000.0 + spare}});
        t.enter("G-3");
        t.tap("double_fun_coin_100");
        for (int cell = 0; cell < cells.size(); ++cell)
            t.tap(cells[cell], hundreds[cell]);
        t.tap(button);
        for (int cell = 0; cell < cells.size(); ++cell)
            EXPECT_EQ(stakeShown(t, cells[cell]), stakes[cell]) << button << " with " << spare;
    }
}

TEST(ZivizaVeduve, ATicketCarriesThreeListsAndAtLeastTwo) {
    Terminal t;
    t.enter("G-3");
    t.tap("double_fun_coin_1");
    t.tap("Bsingle_3");
    t.tap("double_buy_btn");
    EXPECT_EQ(t.text("double_info_txt"), "MINIMUM BET IS 2");
    EXPECT_EQ(t.server.count("room_lot"), 0);

    t.tap("double_fun_coin_5");
    t.tap("Asingle_7");
    t.tap(gridCell(42), 2);
    t.server.script("room_lot", {.patch = {{"coupon_code", "T1"}}});
    t.tap("double_buy_btn");
    const Sent ticket = t.server.last("room_lot");
    // The `Asingle` stakes travel as `andarbet` and the `Bsingle` stakes as `baharbet`. This list
    // is compared as raw text, which also fixes its form without spaces. The total is 1 + 5 + 10 =
    // 16, so the chip refused on its own earlier is still on the board.
    EXPECT_EQ(ticket["andarbet"], "[0,0,0,0,0,0,0,5,0,0]");
    EXPECT_EQ(ticket.list("baharbet"), stakeList(10, {{3, 1}}));
    EXPECT_EQ(ticket.list("doublebet"), stakeList(100, {{42, 10}}));
    EXPECT_EQ(ticket["total_bet_amount"], "16");
    EXPECT_EQ(t.text("status_bar_mc.txt"), "BET ACCEPTED WITH ID:T1");
}

TEST(ZivizaVeduve, AnAutomaticPurchaseReopensBettingForOneSecondAndOneCall) {
    Terminal t;
    t.enter("G-3", 15);
    t.tap("double_print_enable_btn");
    t.tap(gridCell(1));
    // No buy button is tapped here: the ticket goes out by itself at 11 seconds. The chip is still
    // lit 100 ms later and goes dark at 10, and the closing call must not sound a second time for
    // that extra second.
    t.waitUntilLeft(11);
    t.wait(100ms);
    EXPECT_EQ(t.server.count("room_lot"), 1);
    EXPECT_EQ(t.frame("double_fun_coin_2"), 2);
    t.waitUntilLeft(10);
    EXPECT_EQ(t.frame("double_fun_coin_2"), 1);
    EXPECT_EQ(t.speaker.count("no_more_sound"), 1);
}

TEST(ZivizaVeduve, TheCountdownChangesColourAndTicksAtTheEnd) {
    Terminal t;
    t.enter("G-3", 30);
    EXPECT_TRUE(t.shown("redMc"));
    // The seconds come in pairs on both sides of a change: 21 and 20, 11 and 10. The red bar also
    // shows right after entering, before the first of them.
    for (const auto& [seconds, bar] :
         {std::pair(21, "greenMc"), {20, "yellowMc"}, {11, "yellowMc"}, {10, "redMc"}}) {
        t.waitUntilLeft(seconds);
        // The names are made `QString` so that `name == bar` compares text and not two pointers.
        for (const QString name : {"greenMc", "yellowMc", "redMc"})
            EXPECT_EQ(t.shown(name), name == bar) << seconds;
        EXPECT_EQ(t.text("timer_slide.min_txt").toInt(), seconds);
        EXPECT_EQ(t.frame("timer_slide"), 60 - seconds);
    }
    t.waitUntilLeft(0);
    EXPECT_EQ(t.speaker.count("tripple_sound"), 10);
    EXPECT_EQ(t.speaker.played.last(), "tripple_wheel");
    EXPECT_EQ(t.text("double_info_txt"), "For Amusement Only");
}

TEST(ZivizaVeduve, ALateEntryFindsTheBoardClosed) {
    Terminal t;
    t.enter("G-3", 10);
    t.tap(gridCell(1));
    EXPECT_EQ(t.frame(gridCell(1)), 1);
    EXPECT_EQ(t.text("double_info_txt"), "NO MORE PLAY");
}

TEST(ZivizaVeduve, AHistoryThatIsNoListLeavesOnlyItsOwnPartOfTheStripEmpty) {
    Terminal t;
    // Two of the four lists arrive as something else, a text and a number. Their labels must stay
    // empty while the valid lists fill theirs, and a list of two leaves the third label empty.
    t.server.script("game_start", {.patch = {{"history_number", QJsonArray{5, 61}},
                                             {"history_andar", ""},
                                             {"history_bahar", QJsonArray{0, 6}},
                                             {"history_bonus", 2}}});
    t.enter("G-3", 20);
    const std::map<QString, QString> texts{
        {"double_hst_0", "05"}, {"double_hst_1", "61"}, {"double_hst_2", ""},
        {"Bsingle_hst_0", "0"}, {"Bsingle_hst_1", "6"}, {"Asingle_hst_0", ""},
        {"Asingle_hst_1", ""},  {"bonus_hst_0", ""},    {"bonus_hst_1", ""}};
    for (const auto& [name, text] : texts)
        EXPECT_EQ(t.text(name), text) << qPrintable(name);
}

TEST(ZivizaVeduve, TheResultIsShownAfter121FramesAndBettingOpensUnderTheWin) {
    Terminal t;
    t.enter("G-3", 20);
    t.tap(gridCell(7));
    t.tap("double_buy_btn");
    // The ticket is 2 on cell 7, and the draw is 7 with bonus 3: 2 x 90 x 3 = 540. The draw has to
    // be arranged before the countdown ends.
    t.server.casino.arrangeNextDraw("G-3", 7, 3);
    t.server.script("room_win", {.patch = {{"play_count", 57},
                                           {"history_number", QJsonArray{5, 61}},
                                           {"history_andar", QJsonArray{5, 1}},
                                           {"history_bahar", QJsonArray{0, 6}},
                                           {"history_bonus", QJsonArray{2, 1}}}});
    t.waitUntilLeft(0);
    t.waitFrames(1);
    EXPECT_NEAR(t["double_wheel1"].rotation(), 42, 1e-6);
    // This makes 120 frames since the start, the last one without a result; the next frame must
    // show it.
    t.waitFrames(119);
    EXPECT_EQ(t.frame("doubleCenter"), 1);
    t.waitFrames(1);

    const std::map<QString, QString> texts{{"doubleCenter.box.txt", "07"},
                                           {"wheel_1_txt", "0"},
                                           {"wheel_2_txt", "7"},
                                           {"unique_id_txt", "58"},
                                           {"double_hst_0", "05"},
                                           {"bonus_hst_0", "2K"},
                                           {"Asingle_hst_1", "1"},
                                           {"Bsingle_hst_1", "6"},
                                           {"bonus_hst_1", "K"},
                                           {"double_hst_2", ""},
                                           {"bonus_hst_2", ""},
                                           {"double_total_win_txt", "540"},
                                           {"doublewin_popup.win_txt", "540"},
                                           {"double_info_txt", "PLACE YOUR CHIPS"}};
    for (const auto& [name, text] : texts)
        EXPECT_EQ(t.text(name), text) << qPrintable(name);
    EXPECT_TRUE(t["bonus_hst_0"].get("hasBonus").toBool());
    EXPECT_FALSE(t["bonus_hst_1"].get("hasBonus").toBool()) << "the K of a draw without bonus";
    // The drawn 7 counts as 07, so it lights the tens cell 0, the units cell 7 and the grid cell
    // 7.
    for (const QString& cell : {QString("Asingle_7"), QString("Bsingle_0"), gridCell(7)})
        EXPECT_EQ(t.frame(cell), 3);
    EXPECT_EQ(t.frame("doubleCenter.bonus"), 3);
    EXPECT_GT(t.frame("coin_animation"), 1);
    EXPECT_EQ(t.speaker.count("for_wheel_end"), 1);
    EXPECT_FALSE(t.shown("wheel_arrow"));

    t.wait(3900ms);
    EXPECT_TRUE(t.shown("wheel_arrow"));
    EXPECT_TRUE(t.shown("doublewin_popup"));
    // A new chip during the win display clears the win amount at once, and the popup is gone
    // within 100 ms.
    t.tap(gridCell(8));
    EXPECT_EQ(t.text("double_total_win_txt"), "0");
    t.wait(100ms);
    EXPECT_FALSE(t.shown("doublewin_popup"));
    EXPECT_FALSE(t.shown("win_glow_rotation_mc"));

    t.waitUntilLeft(11);
    EXPECT_EQ(t.frame(gridCell(7)), 1);
    EXPECT_EQ(stakesShown(t), (Stakes{{8, 2}}));
    // The second draw checks that nothing of the first win returns: the arrow and the centre are
    // reset at its start, and no popup comes with its result.
    t.waitUntilLeft(0);
    EXPECT_FALSE(t.shown("wheel_arrow"));
    EXPECT_EQ(t.frame("doubleCenter"), 1);
    t.waitFrames(121);
    EXPECT_FALSE(t.shown("doublewin_popup"));
}

} // namespace
} // namespace tozaro::test
