/*
 * Plays the three-ring game, whose board takes stakes on single digits, on a grid of two-digit
 * endings and on a thousand three-digit numbers. The numbers are spread over ten windows of a
 * hundred, and one window shows at a time, so a test picks a window by its selector before it taps
 * a cell there. Purchases are checked in the request the server received, and draws by counting
 * frames or milliseconds from the moment the clock reaches 0. Helpers turn numbers into element
 * names and sum up the look of the selectors and windows.
 */
#include "grid_games.h"

#include <QJsonArray>
#include <QJsonObject>

namespace tozaro::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

const GridGameCase durizi_duruza{knownGame("G-4")};

// The hundreds choose the window and the remainder the cell, without leading zeros: 903 becomes
// tripple_window_9.point_3.
QString windowCell(int number) {
    return QString("tripple_window_%1.point_%2").arg(number / 100).arg(number % 100);
}

QString selector(int window) {
    return "tripple_select_" + QString::number(window);
}

// Leaves the number's window open afterwards, which the tests of selectors and windows rely on.
void stakeOnNumber(Terminal& t, int number) {
    t.tap(selector(number / 100));
    t.tap(windowCell(number));
}

/// The ten selectors' frames as ten digits.
QString selectorLooks(Terminal& t) {
    // Frame 1 is a plain selector, 2 the open window and 3 a closed window that holds stakes. An
    // open window reads 2 whether it is staked or not.
    QString looks;
    for (int window = 0; window < 10; ++window)
        looks += QString::number(t.frame(selector(window)));
    return looks;
}

std::vector<int> windowsShown(Terminal& t) {
    std::vector<int> shown;
    for (int window = 0; window < 10; ++window) {
        if (t.shown("tripple_window_" + QString::number(window)))
            shown.push_back(window);
    }
    return shown;
}

TEST(DuriziDuruza, APressPlacesOneChipAndSoundsOnlyWhileAnotherIsCovered) {
    Terminal t({.casino = {.balance = 200}});
    t.enter("G-4");
    t.tap("tripple_fun_coin_50");
    t.press(windowCell(7));
    t.wait(1s);
    EXPECT_EQ(t.text("tooltip.tool_no"), "007");
    // The win shown is for the chosen chip: 900 times 50.
    EXPECT_EQ(t.text("tooltip.tool_win"), "45000");
    t.release();
    t.tap(windowCell(7), 2);
    EXPECT_EQ(stakeShown(t, windowCell(7)), 100);
    t.tap("single_1", 2);
    EXPECT_EQ(t.text("tripple_balance_txt"), "0.00");
    EXPECT_EQ(t.speaker.count("coin_sound"), 4);
    EXPECT_FALSE(t.shown("insufficient_tooltip"));

    t.press(windowCell(7));
    EXPECT_TRUE(t.shown("insufficient_tooltip"));
    // Both tooltips are up during this press, so the warning must not cover the number's own
    // plate.
    EXPECT_FALSE(t.bounds("insufficient_tooltip.plate").intersects(t.bounds("tooltip.plate")));
    t.release();
    EXPECT_FALSE(t.shown("insufficient_tooltip"));
}

TEST(DuriziDuruza, TheRightButtonTakesTheNewestAmountBack) {
    Terminal t;
    t.hand.tool = Hand::Tool::mouse;
    t.enter("G-4");
    for (const int chip : {5, 10, 5}) {
        t.tap(durizi_duruza.chipWorth(chip));
        t.tap(gridCell(12));
    }
    t.tap("triple_double_btn");
    // Doubling 5 + 10 + 5 counts as one new amount of 20, so the first click takes 40 down to 20.
    // The next clicks remove 5, 10 and 5, newest first. A reading of -1 means that no stake is
    // shown, and the extra click on the empty cell must change nothing.
    for (const int left : {20, 15, 5, -1, -1}) {
        t.rightClick(gridCell(12));
        EXPECT_EQ(stakeShown(t, gridCell(12)), left);
    }
    EXPECT_EQ(t.text("tripple_balance_txt"), "10000.00");
}

TEST(DuriziDuruza, AnEmptyCellGlowsAsThePointerComesAndGoes) {
    Terminal t;
    t.hand.tool = Hand::Tool::mouse;
    t.enter("G-4");
    const QString cell = windowCell(55);
    t.moveTo(cell);
    t.waitFrames(4);
    EXPECT_EQ(t.frame(cell), 1);
    // Both glow clips rest on frame 20. Entering restarts the first one, which is on frame 5 after
    // four frames; leaving sends it straight to its end and starts the second from frame 1.
    EXPECT_EQ(t.frame(cell + ".rollover_mc"), 5);
    EXPECT_EQ(t.frame(cell + ".rollout_mc"), 20);
    t.moveTo(windowCell(56));
    EXPECT_EQ(t.frame(cell + ".rollover_mc"), 20);
    EXPECT_EQ(t.frame(cell + ".rollout_mc"), 1);
    t.wait(1s);
    EXPECT_EQ(t.frame(cell + ".rollout_mc"), 20);
}

TEST(DuriziDuruza, SelectorsMarkStakedWindowsAndATicketBringsTheFirstBack) {
    Terminal t;
    t.enter("G-4");
    t.tap("tripple_fun_coin_5");
    t.tap("single_5");
    stakeOnNumber(t, 305);
    t.tap(windowCell(305));
    EXPECT_EQ(selectorLooks(t), "1112111111");
    stakeOnNumber(t, 799);
    EXPECT_EQ(selectorLooks(t), "1113111211");
    EXPECT_THAT(windowsShown(t), ElementsAre(7));
    EXPECT_EQ(t.frame("tpl_window_border"), 8);
    EXPECT_EQ(t.text(windowCell(799) + ".no_txt"), "799");

    t.tap("triple_buy_btn");
    const Sent ticket = t.server.last("room_lot");
    EXPECT_EQ(ticket["single_bet"], "[0,0,0,0,0,5,0,0,0,0]");
    EXPECT_EQ(ticket.list("double_bet"), stakeList(100, {}));
    EXPECT_EQ(ticket.list("triple_bet"), stakeList(1000, {{305, 10}, {799, 5}}));
    EXPECT_THAT(windowsShown(t), ElementsAre(0));

    t.tap("tripple_previous_btn");
    // The repeat puts the stakes back but leaves the selectors unmarked until one of them is
    // tapped. Windows can still be changed after betting has closed, which is why the tap comes at
    // 9 seconds.
    EXPECT_EQ(selectorLooks(t), "2111111111");
    t.waitUntilLeft(9);
    t.tap(selector(3));
    EXPECT_EQ(selectorLooks(t), "1112111311");
    EXPECT_EQ(stakeShown(t, windowCell(305)), 10);
}

TEST(DuriziDuruza, AWindowPickTouchesOnlyTheWindowShown) {
    Terminal t;
    t.enter("G-4");
    stakeOnNumber(t, 150);
    t.tap(selector(2));
    t.tap("tripple_window_2.tripple_row_0");
    t.tap("tripRand_25");
    EXPECT_THAT(stakesShown(t, "tripple_window_2"), SizeIs(25));
    // The row's frame is back at 1, as the pick replaces what the window held instead of adding to
    // it.
    EXPECT_EQ(t.frame("tripple_window_2.tripple_row_0"), 1);
    t.tap("tripple_fun_coin_500");
    // A hundred chips of 500 cost 50000, more than the balance. The pick then places nothing but
    // still clears the window, and the 1 left in the total is the chip on 150 in window 1.
    t.tap("tripRand_100");
    EXPECT_THAT(stakesShown(t, "tripple_window_2"), IsEmpty());
    EXPECT_EQ(t.text("tripple_total_bet_txt"), "1");
}

TEST(DuriziDuruza, DoublingTakesDigitsFirstThenEachEndingAcrossAllGrids) {
    // The cells are doubled in this order: digit 9, 903, grid 04, 004.
    for (const int doubled : {1, 2, 3}) {
        // Four chips of 1 are staked, so exactly as many units remain for doubling as the loop
        // variable says. With 2 left, digit 9 and 903 are doubled, and grid 04 and 004 stay at 1.
        Terminal t({.casino = {.balance = 4.0 + doubled}});
        t.enter("G-4");
        stakeOnNumber(t, 4);
        stakeOnNumber(t, 903);
        t.tap(gridCell(4));
        t.tap("single_9");
        t.tap("triple_double_btn");
        t.tap("triple_buy_btn");
        const Sent ticket = t.server.last("room_lot");
        EXPECT_EQ(ticket.list("single_bet")[9], 2);
        EXPECT_EQ(ticket.list("triple_bet")[903], doubled >= 2 ? 2 : 1);
        EXPECT_EQ(ticket.list("double_bet")[4], doubled >= 3 ? 2 : 1);
        EXPECT_EQ(ticket.list("triple_bet")[4], 1);
    }
}

TEST(DuriziDuruza, ATicketWithEveryCellStakedIsBought) {
    Terminal t;
    t.enter("G-4");
    for (int digit = 0; digit < 10; ++digit) {
        t.tap(durizi_duruza.units(digit));
        t.tap(durizi_duruza.row(digit));
        t.tap(selector(digit));
        t.tap("tripRand_100");
    }
    t.tap("triple_double_btn");
    t.tap("triple_buy_btn");
    const Sent ticket = t.server.last("room_lot");
    EXPECT_EQ(ticket.list("single_bet"), std::vector(10, 2));
    EXPECT_EQ(ticket.list("double_bet"), std::vector(100, 2));
    EXPECT_EQ(ticket.list("triple_bet"), std::vector(1000, 2));
    // The board has 10 + 100 + 1000 cells. At 2 on each they cost 2220, which leaves 7780 of
    // 10000.
    EXPECT_EQ(t.text("tripple_balance_txt"), "7780.00");
    EXPECT_EQ(t.server.casino.balance(), 7780);
}

TEST(DuriziDuruza, TheClockChangesColourAndBlinksBeforeBettingCloses) {
    Terminal t({.casino = {.period = 90}});
    t.enter("G-4", 70);
    const struct {
        int seconds;
        QString text;
        QColor color;
        bool blinks;
    } cases[] = {{65, "01:05", 0xFFCC00, false}, {16, "00:16", 0xFFCC00, false},
                 {15, "00:15", 0xEABA53, true},  {12, "00:12", 0xEABA53, true},
                 {11, "00:11", 0xEABA53, false}, {10, "00:10", 0xFA2A05, false}};
    for (const auto& [seconds, text, color, blinks] : cases) {
        t.waitUntilLeft(seconds);
        QString shown;
        for (const char* name : {"tripple_min_txt", "tripple_dot_txt", "tripple_sec_txt"}) {
            shown += t.text(name);
            EXPECT_EQ(t[name].get("color").value<QColor>(), color) << seconds;
        }
        EXPECT_EQ(shown, text);
        EXPECT_EQ(t["time_blink"].get("playing").toBool(), blinks) << seconds;
    }
    t.waitUntilLeft(0);
    EXPECT_EQ(t.speaker.count("tripple_sound"), 10);
    EXPECT_EQ(t.speaker.played.last(), "triple_wheel_snd");
    EXPECT_EQ(t.text("tpl_msgMc.txt"), "FOR AMUSEMENT ONLY");
}

TEST(DuriziDuruza, TheRingsStopInTurnAndEachDigitLightsUp) {
    Terminal t;
    t.enter("G-4", 8);
    EXPECT_EQ(t.text("tpl_msgMc.txt"), "PLACE YOUR CHIPS");
    t.server.casino.arrangeNextDraw("G-4", 42);
    t.waitUntilLeft(0);
    std::array<int, 3> last_move{};
    std::array<int, 3> lit_from{};
    std::array<double, 3> angle{};
    const QStringList highlights{"blue_top", "blue_mid", "blue_bottom"};
    for (int frame = 1; frame <= 150; ++frame) {
        t.waitFrames(1);
        for (int ring = 0; ring < 3; ++ring) {
            const double now = t[durizi_duruza.wheel(ring)].rotation();
            // Stores the new angle and compares it with the one of the frame before, so the last
            // frame that saw a change remains. The starting value of 0 may count as a move in
            // frame 1, which later frames overwrite.
            if (std::abs(std::exchange(angle[ring], now) - now) > 1e-6)
                last_move[ring] = frame;
            if (!t.shown(highlights[ring]))
                lit_from[ring] = frame + 1;
        }
    }
    EXPECT_THAT(last_move, ElementsAre(51, 101, 141));
    // The first two highlights follow their ring's stop by 15 frames, the last one by 3.
    EXPECT_THAT(lit_from, ElementsAre(51 + 15, 101 + 15, 141 + 3));
    EXPECT_EQ(t.text("blue_triple") + t.text("blue_double") + t.text("blue_single"), "042");
    EXPECT_EQ(t.text("win_no_mc.txt"), "042");
    EXPECT_EQ(t.speaker.count("cling_sound"), 3);
    // The last highlight was 200 ms ago; without a win, betting opens 2.5 seconds after it.
    EXPECT_EQ(t.waitFor([&] { return t.frame("tripple_fun_coin_1") == 2; }) / 100ms, 23);
    EXPECT_EQ(t.frame("triple_coin_fly"), 1);
}

TEST(DuriziDuruza, AHistoryThatIsNoListLeavesOnlyItsOwnPartOfTheStripEmpty) {
    const struct {
        QJsonObject patch;
        QStringList first_slot;
    } cases[] = {
        {{{"history_single", QJsonArray{7, 1}},
          {"history_double", ""},
          {"history_number", QJsonArray{42, 4}}},
         {"042", "", "7"}},
        {{{"history_single", "7"},
          {"history_double", QJsonArray{3}},
          {"history_number", QJsonArray{42}}},
         {}},
    };
    for (const auto& [patch, first_slot] : cases) {
        Terminal t;
        t.server.script("game_start", {.patch = patch});
        t.enter("G-4", 20);
        // The number of slots follows the history_single list. In the second case that list is a
        // plain string, so no slot appears although the other two lists are readable; in the
        // first, an unreadable history_double costs just its own text.
        ASSERT_EQ(t.shown("history_mc.mc_0"), !first_slot.isEmpty());
        if (!first_slot.isEmpty()) {
            EXPECT_THAT(
                (QStringList{t.text("mc_0.txt_1"), t.text("mc_0.txt_2"), t.text("mc_0.txt_3")}),
                testing::ElementsAreArray(first_slot));
            EXPECT_EQ(t.text("mc_1.txt_1"), "004");
            EXPECT_FALSE(t.shown("history_mc.mc_2"));
        }
    }
}

TEST(DuriziDuruza, AWinShowsItsWindowThenThePopupAndThenBettingOpens) {
    Terminal t;
    t.enter("G-4", 20);
    stakeOnNumber(t, 903);
    t.tap("triple_buy_btn");
    t.server.casino.arrangeNextDraw("G-4", 903, 2);
    t.server.script("room_win", {.patch = {{"play_count", 57},
                                           {"history_single", QJsonArray{7}},
                                           {"history_double", QJsonArray{3, 4}},
                                           {"history_number", QJsonArray{42, 4}}}});
    t.waitUntilLeft(0);
    // The last ring stops at frame 141, as measured above, and the win display begins with it.
    t.waitFrames(141);
    EXPECT_THAT(windowsShown(t), ElementsAre(9));
    EXPECT_EQ(selectorLooks(t), "1111111112");
    // A draw of 903 also wins on its endings, digit 3 and grid 03, so all three cells light up.
    for (const QString& cell : {QString("single_3"), gridCell(3), windowCell(903)})
        EXPECT_EQ(t.frame(cell), 3);
    const std::map<QString, QString> texts{{"unique_id_txt", "Game ID: 58"},
                                           {"tripple_total_win_txt", "1800"},
                                           {"mc_0.txt_1", "042"},
                                           {"mc_0.txt_2", "03"},
                                           {"mc_0.txt_3", "7"}};
    for (const auto& [name, text] : texts)
        EXPECT_EQ(t.text(name), text);
    // history_single has one entry here, so the second entries of the other lists get no slot.
    EXPECT_FALSE(t.shown("history_mc.mc_1"));
    EXPECT_EQ(t.frame("mid_wheel_holder.bonus"), 2);
    EXPECT_GT(t.frame("triple_coin_fly"), 1);

    // The highlight comes 3 frames, or 100 ms, after this point and the popup 1.5 seconds later,
    // at 1600 ms. The waits check 10 ms on either side of that, and again around its end four
    // seconds later.
    t.wait(1590ms);
    EXPECT_FALSE(t.shown("triplewin_popup"));
    t.wait(20ms);
    EXPECT_EQ(t.text("triplewin_popup.win_txt"), "1800");
    EXPECT_GT(t.frame("coin_animation"), 1);
    t.wait(3980ms);
    EXPECT_TRUE(t.shown("triplewin_popup"));
    t.wait(20ms);
    EXPECT_FALSE(t.shown("triplewin_popup"));
    EXPECT_THAT(windowsShown(t), ElementsAre(0));
    EXPECT_EQ(t.frame(gridCell(3)), 1);

    t.waitUntilLeft(21);
    EXPECT_EQ(t.text("tripple_total_win_txt"), "1800");
    t.waitUntilLeft(20);
    EXPECT_EQ(t.text("tripple_total_win_txt"), "");
}

} // namespace
} // namespace tozaro::test
