/*
 * Plays the betting phase of the roulette screen: taps and right clicks change the stakes, and the
 * tests read back the figures, the lit buttons, the sounds and the ticket that the server
 * received. Stakes, balance and total move together, so most checks look at more than one of them.
 * BET empties the board and leaves its ticket for REPEAT. The clock sets two limits: with ten
 * seconds left the numbers no longer glow, and with five left the stakes without a ticket go back
 * to the balance.
 */
#include "roulette_table.h"

namespace tozaro::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The numbers whose glow is shown, in rising order. 37 stands for 00, so the loop runs over 38
// pockets.
std::vector<int> glowing(RouletteTable& t) {
    std::vector<int> numbers;
    for (int number = 0; number < 38; ++number) {
        if (t.shown("glow_mc.pt" + QString::number(number)))
            numbers.push_back(number);
    }
    return numbers;
}

// The captions follow the order of the names below, so a test can compare them with an ordered
// list.
QStringList litButtons(RouletteTable& t) {
    QStringList captions;
    for (const QString name :
         {"amr_double_btn", "amr_clear_btn", "amr_previous_btn", "amr_bet_btn"}) {
        if (t[name].lit())
            captions += t.text(name + ".lbl_txt");
    }
    return captions;
}

TEST(RouletteBetting, OpensWithTheSmallestChipAndAnInvitation) {
    RouletteTable t;
    EXPECT_EQ(t.text("amr_info_txt"), "PLACE YOUR CHIPS");
    EXPECT_EQ(t.text("msg_mc.info_txt"), "PLACE YOUR CHIPS");
    EXPECT_EQ(t.text("win_txt"), "0.00");
    EXPECT_THAT(litButtons(t), IsEmpty());
    for (const char* hidden : {"ball_mc", "amr_his_wheel", "amr_win_tip", "amr_win_popup"})
        EXPECT_FALSE(t.shown(hidden)) << hidden;

    // No chip has been chosen yet, so this tap lays the opening chip of 1, and the 500 after it
    // makes 501.
    t.tap("bet_mc.pt5");
    t.stake(500, {"pt5"});
    EXPECT_EQ(t.stakeOn("pt5"), "501");
    EXPECT_EQ(t.text("chip_6.mc_txt.mc.txt"), "500");
    EXPECT_EQ(t.text("balance_txt"), "9499.00");
    EXPECT_EQ(t.text("totalBet_txt"), "501.00");
    EXPECT_THAT(litButtons(t), ElementsAre("DOUBLE UP", "CLEAR", "BET"));
    EXPECT_THAT(t.speaker.played, ElementsAre("sfx_chipplace", "coin_click_snd", "sfx_chipplace"));
}

TEST(RouletteBetting, AStakeLooksLikeItsLargestChipAndStopsSilentlyAtLimitOrBalance) {
    RouletteTable t(50, {.casino = {.balance = 5400}});
    const struct {
        int chip;
        int times;
        const char* stake;
        // The frame of the coin, which follows the whole stake and not the chips laid: four chips
        // of 1 make 4 and look like the chip of 2, which is frame 2.
        int look;
    } steps[] = {{1, 1, "1", 1},    {1, 3, "4", 2},     {5, 1, "9", 3},     {10, 4, "49", 4},
                 {50, 1, "99", 5},  {100, 4, "499", 6}, {500, 1, "999", 7}, {1000, 4, "4999", 8},
                 {2, 1, "4999", 8}, {1, 1, "5000", 8}};
    // The stake grows from step to step. At 4999 a chip of 2 would pass 5000 and is refused whole,
    // while a chip of 1 still fits.
    for (const auto& [chip, times, stake, look] : steps) {
        t.stake(chip, QStringList(times, "odd"));
        EXPECT_EQ(t.stakeOn("odd"), stake);
        EXPECT_EQ(t.frame("bet_mc.odd.amr_coin"), look) << stake;
    }
    const int placed = t.speaker.count("sfx_chipplace");
    // Both chips are refused without a sound: "odd" already holds 5000, and 500 is more than the
    // 400 left of 5400.
    t.stake(1, {"odd"});
    t.stake(500, {"even"});
    EXPECT_EQ(t.speaker.count("sfx_chipplace"), placed);
    EXPECT_EQ(t.text("balance_txt"), "400.00");
    EXPECT_EQ(t.text("amr_info_txt"), "PLACE YOUR CHIPS");
}

TEST(RouletteBetting, AmountsComeBackNewestFirst) {
    RouletteTable t;
    for (const int chip : {10, 5, 1})
        t.stake(chip, {"split_8_11"});
    // Doubling adds the 16 on the position as one amount, so the first right click takes off 16 at
    // once. The chips 1, 5 and 10 then follow one by one.
    t.tap("amr_double_btn");
    t.speaker.played.clear();
    for (const char* left : {"16", "15", "10", "", ""}) {
        t.rightClick("bet_mc.split_8_11");
        EXPECT_EQ(t.stakeOn("split_8_11"), left);
    }
    // Five clicks but four sounds, because the last one finds the position empty.
    EXPECT_EQ(t.speaker.played, QStringList(4, "clicksnd"));
    EXPECT_EQ(t.text("balance_txt"), "10000.00");
    EXPECT_THAT(litButtons(t), IsEmpty());
}

TEST(RouletteBetting, DoubleUpHoldsTheRunningTotalAgainstBalanceAndLimit) {
    // Two stakes of 5 leave 20 of a balance of 30, and one of them doubles; of 29 they leave 19,
    // and neither does. Three stakes of 1000 double up to a total of 5000. Five of them have
    // reached it already and stay as they are, but one sound is still expected.
    const struct {
        double balance;
        int chip;
        QStringList doubled;
        int sounds;
    } cases[] = {
        {10000, 5, {"10", "10", "10"}, 1},
        {30, 5, {"10", "5"}, 1},
        {29, 5, {"5", "5"}, 0},
        {50000, 1000, {"2000", "2000", "1000"}, 1},
        {50000, 1000, QStringList(5, "1000"), 1},
    };
    for (const auto& [balance, chip, doubled, sounds] : cases) {
        RouletteTable t(50, {.casino = {.balance = balance}});
        // The spots stand in the order of the board's positions and are staked in reverse, so the
        // expected lists show that doubling goes by position and not by the order of the taps.
        const QStringList spots =
            QStringList{"trio_3", "pt1", "street_2", "red", "black"}.first(doubled.size());
        t.stake(chip, {spots.rbegin(), spots.rend()});
        t.speaker.played.clear();
        ASSERT_TRUE(t["amr_double_btn"].lit());
        t.tap("amr_double_btn");
        QStringList stakes;
        for (const QString& spot : spots)
            stakes += t.stakeOn(spot);
        EXPECT_EQ(stakes, doubled);
        EXPECT_EQ(t.speaker.count("sfx_chipplace"), sounds) << balance;
        // Whatever was doubled, no money may appear or vanish between the two figures.
        EXPECT_EQ(t.text("balance_txt").toDouble() + t.text("totalBet_txt").toDouble(), balance);
    }
}

TEST(RouletteBetting, RepeatLaysTheLastTicketInWholeStakesAndOutlivesClear) {
    RouletteTable t;
    t.stake(50, {"pt9"});
    t.tap("amr_bet_btn");
    t.stake(5, {"line_3", "line_3", "pt37"});
    t.tap("amr_bet_btn");
    EXPECT_EQ(t.stakeOn("line_3"), "");
    EXPECT_THAT(litButtons(t), ElementsAre("REPEAT"));

    t.tap("amr_previous_btn");
    EXPECT_EQ(t.stakeOn("line_3"), "10");
    EXPECT_EQ(t.stakeOn("pt9"), "");
    // The two chips of 5 came back as one stake of 10, so a single right click removes them both
    // and leaves the 5 on 00.
    t.rightClick("bet_mc.line_3");
    EXPECT_EQ(t.text("totalBet_txt"), "5.00");

    t.tap("amr_clear_btn");
    EXPECT_EQ(t.stakeOn("pt37"), "");
    // The two tickets cost 50 and 15, and clearing gives back what REPEAT had laid.
    EXPECT_EQ(t.text("balance_txt"), "9935.00");
    EXPECT_THAT(litButtons(t), ElementsAre("REPEAT"));
}

TEST(RouletteBetting, TheCoveredNumbersGlowUnderThePointerWhileBettingIsOpen) {
    RouletteTable t;
    t.moveTo("bet_mc.trio_2");
    EXPECT_THAT(glowing(t), ElementsAre(0, 2, 37));
    t.moveTo("bet_mc.line_11");
    EXPECT_THAT(glowing(t), ElementsAre(31, 32, 33, 34, 35, 36));
    t.waitUntilLeft(10);
    t.moveTo("bet_mc.red");
    EXPECT_THAT(glowing(t), IsEmpty());
}

TEST(RouletteBetting, ATicketCarriesItsStakesAndWhatEachNumberWouldWin) {
    RouletteTable t;
    t.stake(10, {"pt17"});
    t.stake(5, {"red"});
    t.tap("amr_bet_btn");

    const Sent ticket = t.server.last("room_lot");
    std::vector<int> stakes(160);
    stakes[20] = 10;
    stakes[158] = 5;
    EXPECT_EQ(ticket.list("bet_values"), stakes);
    // Red pays 5 x 2 = 10 on each of its numbers and the 10 on 17 pays 10 x 36 = 360. The last
    // entry belongs to 00.
    EXPECT_EQ(ticket["win_values"], "[0,10,0,10,0,10,0,10,0,10,0,0,10,0,10,0,10,360,10,"
                                    "10,0,10,0,10,0,10,0,10,0,0,10,0,10,0,10,0,10,0]");
    const QString accepted = "Bet Accepted with id: " + t.server.casino.tickets().at(0).code;
    EXPECT_EQ(t.text("amr_info_txt"), accepted);
    EXPECT_EQ(t.text("msg_mc.info_txt"), accepted);
}

TEST(RouletteBetting, UnboughtStakesStayUntilFiveSecondsAndThenGoBack) {
    RouletteTable t;
    t.stake(100, {"black"});
    t.waitUntilLeft(6);
    // The chip of 100 is still selected, so an accepted tap would have made this 200.
    t.tap("bet_mc.black");
    EXPECT_EQ(t.stakeOn("black"), "100");
    t.waitUntilLeft(5);
    EXPECT_EQ(t.stakeOn("black"), "");
    EXPECT_EQ(t.text("balance_txt"), "10000.00");
}

} // namespace
} // namespace tozaro::test
