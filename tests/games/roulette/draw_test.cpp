/*
 * Follows a round from the close of betting through the spin and the result to the reopening of
 * the table. spinTo returns when the ball drops, and the waits after it add up from that moment,
 * so changing one wait shifts the later checks of its test. Many checks come in pairs, one shortly
 * before a step is due and one shortly after, which pins its time to about a tenth of a second.
 * Other tests script the server's answer before it is asked for, to make it late, odd or
 * incomplete.
 */
#include "roulette_table.h"

#include <QJsonArray>
#include <QJsonObject>

namespace tozaro::test {
namespace {

using testing::ElementsAre;

// The colour as "#rrggbb" in small letters, which is how QColor::name writes it.
QString inkOf(const Object& text) {
    return text.get("color").value<QColor>().name();
}

// The seven cells of the close-up from left to right, each as its text and its label. The result
// stands in the fourth, "main".
QStringList stripOf(RouletteTable& t) {
    QStringList cells;
    for (const QString name :
         {"before2", "before1", "before", "main", "after", "after1", "after2"}) {
        const Object cell = t["amr_his_wheel.wheel." + name];
        cells += cell["txt"].text() + " " + cell.label();
    }
    return cells;
}

// The server's account and the figure on the screen are kept apart, so both must arrive at the
// same sum.
void expectServersBalance(RouletteTable& t, double balance) {
    EXPECT_EQ(t.server.casino.balance(), balance);
    EXPECT_EQ(t.text("balance_txt"), QString::number(balance, 'f', 2));
}

TEST(RouletteDraw, AWinIsToldStepByStepAndNotBeforeItsTime) {
    RouletteTable t;
    t.stake(2, {"pt37", "red"});
    t.tap("amr_bet_btn");
    t.spinTo(37);
    EXPECT_EQ(t.speaker.last_loops["am_snd_wheel"], 5);
    EXPECT_EQ(t.speaker.unstopped.size(), 1U) << "only the drop is heard";
    EXPECT_EQ(t["amr_his_wheel"].position(), QPointF(149.3, 522.65));
    EXPECT_THAT(stripOf(t), ElementsAre("36 red", "13 black", "1 red", "00 green", "27 red",
                                        "10 black", "25 red"));
    // From here on the list holds only what is heard after the drop.
    t.speaker.played.clear();

    // 0.95 s after the drop nothing is given away yet. The tip is there by 1.45 s, the number and
    // its voice by 2.65 s, the colour's voice by 3.35 s and the win by 3.45 s.
    t.wait(950ms);
    EXPECT_FALSE(t.shown("amr_win_tip"));
    EXPECT_EQ(t["win_num_mc"].scale(), 0);
    t.wait(500ms);
    EXPECT_TRUE(t.shown("amr_win_tip"));
    EXPECT_EQ(t["amr_his_wheel"].position(), QPointF(307.4, 400.45));
    EXPECT_TRUE(t.speaker.played.isEmpty());
    t.wait(1200ms);
    EXPECT_EQ(t["win_num_mc"].scale(), 1);
    EXPECT_EQ(t.text("txt_number"), "00");
    EXPECT_EQ(inkOf(t["txt_number"]), "#009900");
    EXPECT_THAT(t.speaker.played, ElementsAre("am_snd_37"));
    t.wait(700ms);
    EXPECT_THAT(t.speaker.played, ElementsAre("am_snd_37", "am_snd_green"));
    // 10000 less the two stakes of 2. The win must not show in the balance, the win figure or the
    // history before the popup does.
    EXPECT_EQ(t.text("balance_txt"), "9996.00");
    EXPECT_EQ(t.text("win_txt"), "0.00");
    EXPECT_NE(t.text("his_pos0"), "00");

    t.wait(100ms);
    EXPECT_TRUE(t.shown("amr_win_popup"));
    EXPECT_EQ(t.speaker.played.last(), "am_snd_win");
    // 2 x 36 for the stake on 00; red loses.
    EXPECT_EQ(t.text("amr_win_popup.win_txt"), "72");
    EXPECT_EQ(t.text("win_txt"), "72.00");
    EXPECT_EQ(t.text("his_pos0"), "00");
    EXPECT_EQ(t.text("amr_DrawTime"), "12:02");
    // The popup stays for about four seconds: at 7.35 s the table is still closed, and at 7.45 s
    // it is open.
    t.wait(3900ms);
    EXPECT_FALSE(t.isOpen());

    t.wait(100ms);
    EXPECT_TRUE(t.isOpen());
    EXPECT_FALSE(t.shown("amr_win_popup") || t.shown("amr_win_tip"));
    EXPECT_EQ(t["amr_win_tip"].position().x(), -500);
    EXPECT_EQ(t.text("win_txt"), "0.00");
    EXPECT_EQ(t.text("amr_info_txt"), "PLACE YOUR CHIPS");
    expectServersBalance(t, 10068);
}

TEST(RouletteDraw, ALossReopensSoonerAndTheCloseUpStaysUntilTheNextDrawNears) {
    RouletteTable t;
    t.stake(50, {"red"});
    t.tap("amr_bet_btn");
    t.spinTo(2);
    // Without a popup the table opens between 5.35 s and 5.45 s, two seconds sooner than after a
    // win.
    t.wait(5350ms);
    EXPECT_FALSE(t.isOpen() || t.shown("amr_win_popup"));
    t.wait(100ms);
    EXPECT_TRUE(t.isOpen());
    EXPECT_EQ(t.speaker.count("am_snd_win"), 0);
    expectServersBalance(t, 9950);

    t.waitUntilLeft(6);
    EXPECT_THAT(stripOf(t), ElementsAre("23 red", "35 black", "14 red", "2 black", "0 green",
                                        "28 black", "9 red"));
    EXPECT_EQ(t.text("txt_number"), "2");
    // With five seconds left the number goes at once, while the close-up is still there and needs
    // up to 1.1 s more to leave.
    t.waitUntilLeft(5);
    EXPECT_EQ(t.text("txt_number"), "");
    EXPECT_TRUE(t.shown("amr_his_wheel"));
    t.wait(1100ms);
    EXPECT_FALSE(t.shown("amr_his_wheel"));
}

TEST(RouletteDraw, AWinThatIsNotClaimedByItselfIsShownButLeftOutOfTheBalance) {
    RouletteTable t;
    t.root().sfs_global.autoClaim_enabled = false;
    t.stake(10, {"street_4"});
    t.tap("amr_bet_btn");
    t.spinTo(11);
    t.wait(4s);
    // Street 4 holds 10, 11 and 12 and pays 10 x 12. The balance lacks just the stake, on the
    // server too.
    EXPECT_EQ(t.text("win_txt"), "120.00");
    expectServersBalance(t, 9990);
}

TEST(RouletteDraw, VoicesThatCannotBePlayedLeaveTheRestOfTheResultOnTime) {
    RouletteTable t(15);
    t.speaker.unplayable = {"am_snd_17", "am_snd_black"};
    t.stake(1, {"pt17"});
    t.tap("amr_bet_btn");
    t.spinTo(17);
    t.speaker.played.clear();
    // The same 3.35 s and 3.45 s as with voices that play: a voice that fails must neither hold up
    // the popup nor bring it forward.
    t.wait(3350ms);
    EXPECT_FALSE(t.shown("amr_win_popup"));
    t.wait(100ms);
    EXPECT_TRUE(t.shown("amr_win_popup"));
    EXPECT_EQ(t.text("win_txt"), "36.00");
    EXPECT_THAT(t.speaker.played, ElementsAre("am_snd_win"));
    t.wait(4s);
    EXPECT_TRUE(t.isOpen());
    expectServersBalance(t, 10035);
}

TEST(RouletteDraw, TheBallBrakesThreeSecondsAfterTheDrawOrWhenALateResultComes) {
    const struct {
        // Counted from the request for the result, five seconds before the draw: an answer that
        // takes 6 s comes 1 s after the draw, and one that takes 12 s comes 7 s after it.
        Duration reply_takes;
        // Counted from the draw time. A result that is there in time waits for the third second;
        // one that comes after the draw brakes the ball at once.
        Duration brakes_after;
    } cases[] = {{0s, 3s}, {6s, 1s}, {12s, 7s}};
    for (const auto& [reply_takes, brakes_after] : cases) {
        RouletteTable t(8);
        const auto isOnOuterTrack = [&t] {
            const QPointF ball = t["ball_mc"].boundsIn(t["centerObj"]).center();
            // The outer track is an ellipse with half axes of 210 and 110, on which this length is
            // 1. The small margin allows for rounding.
            return std::hypot(ball.x() / 210, ball.y() / 110) > 0.999;
        };
        t.server.script("room_win", {.delay = reply_takes});
        t.waitUntilLeft(0);
        // The ball must still be on the track 50 ms before braking is due and off it 150 ms after.
        t.wait(brakes_after - 50ms);
        EXPECT_TRUE(isOnOuterTrack());
        t.wait(200ms);
        EXPECT_FALSE(isOnOuterTrack());
        t.waitFor([&t] { return t.isOpen(); }, 12s);
        EXPECT_EQ(t.speaker.count("am_snd_wheelStop"), 1);
    }
}

TEST(RouletteDraw, AResultThatIsNoPocketClosesTheGame) {
    // Just outside the range on both sides, a fraction, a text and null.
    for (const QJsonValue result : QJsonArray{38, -1, 2.5, "x", QJsonValue::Null}) {
        RouletteTable t(7);
        t.server.script("room_win", {.patch = {{"win_number", result}}});
        // From seven seconds left to four, which takes in the answer but ends before the draw.
        t.wait(3s);
        EXPECT_EQ(t.screen(), lobby_screen);
    }
}

TEST(RouletteDraw, LeavingAfterTheDropSilencesTheRest) {
    // The stays end in different steps of the result: 3 s, for example, lies between the voice of
    // the number and that of the colour.
    for (const Duration stay : {500ms, 1200ms, 2000ms, 3000ms, 4000ms}) {
        RouletteTable t(7);
        t.spinTo(5);
        t.wait(stay);
        t.tap("amr_btn_Close_small");
        t.speaker.played.clear();
        // Longer than the result takes to run its course, so a sound that was still pending would
        // be heard.
        t.wait(10s);
        EXPECT_EQ(t.screen(), lobby_screen);
        EXPECT_EQ(t.speaker.played, QStringList());
    }
}

TEST(RouletteDraw, AShortOrOddHistoryFillsTheRowsThatItCan) {
    RouletteTable t(7);
    // The two lists fill their columns independently. "36" is accepted as a text, 99 is no pocket
    // and leaves its place empty, and the fourth number has no time beside it.
    t.server.script("room_win", {.patch = {{"history_number", QJsonArray{0, "36", 99, 17}},
                                           {"history_time", QJsonArray{"a", "b", "c"}}}});
    t.spinTo(0);
    t.wait(4s);
    QStringList rows;
    for (const QString row : {"0", "1", "2", "3", "4", "7"})
        rows += t.text("his_time" + row) + "/" + t.text("his_pos" + row);
    EXPECT_THAT(rows, ElementsAre("a/0", "b/36", "c/", "/17", "/", "/"));
    EXPECT_EQ(inkOf(t["his_pos0"]), "#009900");
    EXPECT_EQ(inkOf(t["his_pos1"]), "#ff0000");
    // 17 is black but is written in yellow.
    EXPECT_EQ(inkOf(t["his_pos3"]), "#ffcc33");
}

TEST(RouletteDraw, AHistoryThatIsNoListLeavesOnlyItsOwnPartOfTheRowsEmpty) {
    // A plain Terminal, because RouletteTable enters the game in its constructor and the script
    // must be in place before that.
    Terminal t;
    t.server.script("game_start", {.patch = {{"history_number", QJsonArray{0, 17}},
                                             {"history_time", QJsonObject{{"0", "a"}}}}});
    t.enter("G-12");
    QStringList rows;
    for (const QString row : {"0", "1", "2"})
        rows += t.text("his_time" + row) + "/" + t.text("his_pos" + row);
    EXPECT_THAT(rows, ElementsAre("/0", "/17", "/"));
}

TEST(RouletteDraw, TheRingsRunOutOneByOneWhateverThePeriod) {
    for (const int period : {40, 120, 300}) {
        RouletteTable t(25, {.casino = {.period = period}});
        const struct {
            int left;
            // The clock's text, padded to two digits.
            const char* figure;
            // The frames of the green, orange and red rings and then of the clock's centre. A
            // running ring shows the seconds since the last draw. Green ends on frame 100 with 20
            // left and orange on 110 with 10 left, whatever the period: of 40 seconds only 20 have
            // passed when green goes from 19 to 100.
            std::vector<int> frames;
            int rings_lit;
        } moments[] = {
            {21, "21", {period - 21, period - 21, period - 21, 1}, 3},
            {20, "20", {100, period - 20, period - 20, 2}, 2},
            {11, "11", {100, period - 11, period - 11, 2}, 2},
            {10, "10", {100, 110, period - 10, 2}, 1},
            {1, "01", {100, 110, period - 1, 2}, 1},
            {0, "00", {100, 110, period, 1}, 0},
        };
        for (const auto& [left, figure, frames, rings_lit] : moments) {
            t.waitUntilLeft(left);
            std::vector<int> shown;
            int lit = 0;
            for (const char* ring : {"greenColr", "orangeColr", "redColr"}) {
                shown.push_back(t.frame(ring));
                lit += t[ring].get("remaining").toDouble() > 0;
            }
            // Added after the loop, since the centre is compared as the fourth frame but is not
            // counted as a ring.
            shown.push_back(t.frame("timer_center_anim"));
            EXPECT_EQ(t.text("timer_mc.timer_txt"), figure);
            EXPECT_EQ(shown, frames);
            EXPECT_EQ(lit, rings_lit) << left << " of " << period;
        }
    }
}

TEST(RouletteDraw, NoMorePlayComesBackEachSecondAfterALateAcceptance) {
    RouletteTable t(13);
    t.stake(1, {"pt1"});
    // The answer comes with about 8.5 seconds left, when betting has closed. It replaces the
    // notice until the next second puts that back.
    t.server.script("room_lot", {.delay = 4500ms});
    t.tap("amr_bet_btn");
    t.wait(4600ms);
    EXPECT_TRUE(t.text("amr_info_txt").startsWith("Bet Accepted"));
    t.wait(500ms);
    EXPECT_EQ(t.text("amr_info_txt"), "No More Play");
}

} // namespace
} // namespace tozaro::test
