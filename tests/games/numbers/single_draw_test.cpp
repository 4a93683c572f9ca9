/*
 * Plays rounds of the single-wheel digit game against a scripted casino server and checks what the
 * terminal shows, sounds and pays at set moments. A test arranges the next digit or patches an
 * answer, runs the clock to the draw, and from there counts frames or seconds. The script has to
 * be in place before the terminal asks for its result, so it comes ahead of the wait.
 * expectFinalSpin and historyBox hold the checks that several tests share.
 */
#include "single_table.h"
#include "support/drawn.h"

#include <QJsonArray>

namespace tozaro::test {
namespace {

// The popup and the reopening of betting wait for the result sound to end, so the tests add its
// length to their own waits.
constexpr Duration result_sound = RecordingSpeaker::sound_length;

/// Follows a final spin that has just begun.
void expectFinalSpin(SingleTable& t, double rest_angle) {
    // Folds the distance from the expected angle into -180 to 180, so whole turns do not count.
    // With a rest angle of 72 and the wheel at 71, offBy(-1) gives 0.
    const auto offBy = [&](double degrees) {
        return std::remainder(t["mono_wheel"].rotation() - rest_angle - degrees, 360);
    };
    EXPECT_EQ(t.speaker.played.last(), "sfx_wheelspin");
    // Catches the wheel at one known angle, 209.9 degrees past the rest angle, so that later
    // frames can be counted exactly. The stop is then 179 frames away: 178 to come within one
    // degree, and one more to stand.
    t.waitFor([&] { return std::abs(offBy(170 + 20 + 19.9)) < 0.001; }, 200ms);
    t.waitFrames(178);
    EXPECT_NEAR(offBy(-1), 0, 0.001);
    EXPECT_TRUE(t.shown("mono_center_bonus_anim"));
    t.waitFrames(1);
    EXPECT_NEAR(offBy(0), 0, 0.001);
    EXPECT_FALSE(t.shown("mono_center_bonus_anim"));
    EXPECT_EQ(t.speaker.played.last(), "sfx_result");
}

TEST(SingleDraw, EveryDigitStopsUnderThePointer) {
    SingleTable t;
    for (int digit = 0; digit < 10; ++digit) {
        t.server.casino.arrangeNextDraw("G-1", digit);
        t.waitForStop();
        EXPECT_EQ(digitUnderPointer(t, "mono_wheel"), digit);
        EXPECT_EQ(t.text("mono_center_result.result.txt"), QString::number(digit));
        for (int other = 0; other < 10; ++other)
            EXPECT_EQ(t.shown("mono_high" + QString::number(other)), other == digit);
    }
    t.tap("mono_close_btn");
    // Coming back in mid-round has to show the wheel where the last draw left it, at 9, without a
    // spin to bring it there.
    t.enter("G-1", 30);
    EXPECT_EQ(digitUnderPointer(t, "mono_wheel"), 9);
}

TEST(SingleDraw, TheFinalSpinTakes181Frames) {
    SingleTable t;
    t.server.casino.arrangeNextDraw("G-1", 2);
    t.waitUntilLeft(0);
    // The rest angle is not simply the digit times 36: digit 2 rests at 72, but digit 9 rests at
    // 180 in the next test.
    expectFinalSpin(t, 72);
}

TEST(SingleDraw, TheWheelTurnsFreelyAndTheClockStandsUntilALateResultComes) {
    SingleTable t;
    t.server.casino.arrangeNextDraw("G-1", 9);
    t.server.script("room_win", {.delay = 8s});
    t.waitUntilLeft(0);
    EXPECT_EQ(t.speaker.played.last(), "sfx_simplerotation");
    t.wait(2s);
    const double before = t["mono_wheel"].rotation();
    t.waitFrames(3);
    // Three frames at 20 degrees each make 60, which is well under half a turn, so the remainder
    // cannot confuse the direction.
    EXPECT_NEAR(std::remainder(t["mono_wheel"].rotation() - before, 360), 60, 0.001);
    EXPECT_EQ(t.text("mono_time_txt"), "00 : 00");
    t.waitFor([&] { return t.speaker.count("sfx_wheelspin") > 0; });
    expectFinalSpin(t, 180);
}

TEST(SingleDraw, AWinShowsItsPopupForFourSecondsAndTheBonusBringsTheCoinShower) {
    for (const int bonus : {1, 3}) {
        SingleTable t;
        t.server.casino.arrangeNextDraw("G-1", 7, bonus);
        t.stake(7, 10);
        t.stake(2, 50);
        t.tap("mono_bet_btn");
        t.tap("mono_previous_btn");
        t.waitUntilLeft(0);
        t.wait(2s);
        t.screenshot("single_spin");
        EXPECT_EQ(t.text("mono_totalwin_txt"), "0.00");
        t.waitFor([&] { return t.shown("mono_center_result"); });
        // The bought stakes, 10 and 50, leave 9940 of the opening 10000, so whatever the server
        // holds above that is the win. This keeps the payout rate out of the test.
        const double won = t.server.casino.balance() - 9940;
        ASSERT_GT(won, 0);
        EXPECT_EQ(t.text("mono_totalwin_txt"), QString::number(won, 'f', 2));
        EXPECT_EQ(t.frame("mono_center_bonus_final.bonus"), bonus);
        t.wait(1s);
        t.screenshot("single_result");
        EXPECT_FALSE(t.shown("mono_win_popup"));

        t.wait(result_sound + 500ms);
        t.screenshot("single_win");
        EXPECT_EQ(t.text("mono_win_popup.win_txt"), QString::number(won));
        EXPECT_EQ(t.banner(), "you_win");
        EXPECT_GT(t.frame("mono_you_win_coin_anim"), 1);
        EXPECT_EQ(t.frame("coin_animation") > 1, bonus > 1);
        // The sound's end lies 1.5 seconds back by now. The two waits therefore look at 3.9 and
        // 4.1 seconds after it, on either side of the moment the popup closes.
        t.wait(2400ms);
        EXPECT_TRUE(t.shown("mono_win_popup"));
        EXPECT_EQ(t.buttons(), "");
        t.wait(200ms);
        EXPECT_FALSE(t.shown("mono_win_popup"));
        EXPECT_EQ(t.buttons(), "odd even previous");
        EXPECT_EQ(t.balance(), t.serverBalance());

        t.waitUntilLeft(21);
        EXPECT_NE(t.text("mono_totalwin_txt"), "0.00");
        t.waitUntilLeft(20);
        EXPECT_EQ(t.text("mono_totalwin_txt"), "0.00");
    }
}

TEST(SingleDraw, ALossReopensBettingAfterTheResultSoundAndTheDigitStaysUntilItCloses) {
    SingleTable t;
    t.server.casino.arrangeNextDraw("G-1", 0);
    t.stake(1, 100);
    t.tap("mono_bet_btn");
    // This chip lies on the winning digit but is not bought, so it wins nothing and returns to the
    // balance: 10000 less the bought 100 is 9900.00.
    t.stake(0, 5);
    t.waitForStop();
    EXPECT_EQ(t.buttons(), "");
    t.wait(result_sound);
    EXPECT_FALSE(t.shown("mono_win_popup"));
    EXPECT_FALSE(t.shown("mono_wheel_glow"));
    EXPECT_EQ(t.frame("mono_high0"), 11);
    EXPECT_EQ(t.banner(), "place_chip");
    EXPECT_EQ(t.text("mono_info_txt"), "");
    EXPECT_THAT(t.stakes(), testing::Each(0));
    EXPECT_EQ(t.balance(), "9900.00");
    EXPECT_EQ(t.serverBalance(), "9900.00");
    t.waitUntilLeft(11);
    EXPECT_TRUE(t.shown("mono_center_result"));
    t.waitUntilLeft(10);
    EXPECT_FALSE(t.shown("mono_center_result"));
}

TEST(SingleDraw, AWinIsShownThoughBettingClosesDuringTheResultSound) {
    // In a 17-second round, betting closes at 10 seconds left, which is just 7 seconds after the
    // draw.
    SingleTable t({.period = 17}, 15);
    t.server.casino.arrangeNextDraw("G-1", 4);
    // Nothing is staked here, so the amount shown must come from the server's answer. The total
    // pads it to two decimals and the popup does not.
    t.server.script("room_win", {.patch = {{"total_coupon_amount", 12.5}}});
    t.waitForStop();
    EXPECT_EQ(t.text("mono_totalwin_txt"), "12.50");
    t.wait(result_sound);
    EXPECT_EQ(t.text("mono_win_popup.win_txt"), "12.5");
    t.wait(4s);
    EXPECT_EQ(t.buttons(), "");
}

/// A box of the history strip: its frame, digit, bonus digit, bonus frame and time.
QString historyBox(Terminal& t, int index) {
    const Object slot = t["history_box_" + QString::number(index)];
    return QStringList{QString::number(slot.frame()), slot["number_txt"].text(),
                       slot["bonusnumber_txt"].text(), QString::number(slot["bns"].frame()),
                       slot["time_txt"].text()}
        .join('|');
}

TEST(SingleDraw, TheHistoryChangesAtTheStopAndLeavesOddSlotsEmpty) {
    SingleTable t;
    const auto box = [&](int index) { return historyBox(t, index); };
    const QString before = box(0);
    t.server.script("room_win", {.patch = {{"history_number", QJsonArray{6, "0", 12}},
                                           {"history_time", QJsonArray{"a", "b", "c", "d"}},
                                           {"history_bonus", QJsonArray{2, 1, 4}}}});
    t.waitUntilLeft(1);
    EXPECT_EQ(box(0), before);
    t.waitForStop();
    // A box's frame is its digit plus one, and frame 11 is the empty box. A bonus above 1 moves
    // the digit into the bonus text, as with this 6. The 12 is no digit, so its box stays empty
    // although it has a time and a bonus.
    EXPECT_EQ(box(0), "7||6|2|a");
    EXPECT_EQ(box(1), "1|0||1|b");
    EXPECT_EQ(box(2), "11|||1|");
    EXPECT_EQ(box(9), "11|||1|");
}

TEST(SingleDraw, AHistoryThatIsNoListLeavesOnlyItsOwnPartOfTheStripEmpty) {
    Terminal t;
    t.server.script("game_start", {.patch = {{"history_number", QJsonArray{6, 3}},
                                             {"history_time", "a"},
                                             {"history_bonus", true}}});
    t.enter("G-1");
    EXPECT_EQ(historyBox(t, 0), "7|6||1|");
    EXPECT_EQ(historyBox(t, 1), "4|3||1|");
    EXPECT_EQ(historyBox(t, 2), "11|||1|");
}

TEST(SingleDraw, AResultThatIsNoDigitClosesTheGame) {
    for (const auto& number : QJsonArray{10, -1, 2.5, "x"}) {
        SingleTable t({}, 8);
        t.server.script("room_win", {.patch = {{"win_number", number}}});
        // The table opens with 8 seconds left, so the game has to close while the clock is still
        // running, not at the stop.
        t.wait(4s);
        EXPECT_EQ(t.screen(), 2);
    }
}

TEST(SingleCountdown, TheClockAndTheBarSuitAnyPeriod) {
    struct Case {
        int period;
        int left;
        const char* clock;
        double mask_x;
    };
    // The mask's place depends on the seconds gone by, not on their share of the period: 1007.95
    // plus 1.6 for each. With 65 of 180 left, 115 are gone, and 1007.95 + 184 is 1191.95. The
    // minutes get a leading zero even when they have two digits, hence 010.
    for (const auto& [period, left, clock, mask_x] : {Case{60, 30, "00 : 30", 1055.95},
                                                      {180, 65, "01 : 05", 1191.95},
                                                      {900, 600, "010 : 00", 1487.95}}) {
        SingleTable t({.period = period}, left + 2);
        t.waitUntilLeft(left);
        EXPECT_EQ(t.text("mono_time_txt"), clock);
        EXPECT_NEAR(t["mono_timer_masktop"].position().x(), mask_x, 0.001);
        // The factor 1.0 forces a floating-point division; as integers, 65 / 180 would be 0.
        EXPECT_NEAR(t["mono_timer_mask"].get("remaining").toDouble(), 1.0 * left / period, 0.001);
    }
}

TEST(SingleCountdown, TheLastTenSecondsTakeNoChipsAndTick) {
    SingleTable t({}, 12);
    EXPECT_TRUE(t["mono_Rand_4"].get("lit").toBool());
    t.waitUntilLeft(10);
    EXPECT_FALSE(t["mono_Rand_4"].get("lit").toBool());
    EXPECT_EQ(t.text("mono_info_txt"), "No more play");
    EXPECT_EQ(t.banner(), "no_more");
    t.tap("mono_bet1");
    t.tap("mono_Rand_4");
    EXPECT_THAT(t.stakes(), testing::Each(0));
    t.waitUntilLeft(0);
    EXPECT_EQ(t.text("mono_info_txt"), "NO MORE PLAY");
    EXPECT_EQ(t.speaker.count("tripple_sound"), 10);
}

} // namespace
} // namespace tozaro::test
