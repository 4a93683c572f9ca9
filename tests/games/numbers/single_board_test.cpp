/*
 * Checks the betting board of the game "G-1": laying, removing, doubling, repeating and buying
 * stakes on ten digits. `SingleTable` opens the game and offers the stakes, balance, banner and
 * usable buttons as values that the tests compare after each action. Stakes leave the balance as
 * soon as they are laid, so most expected balances are the start minus the board and the tickets
 * bought.
 */
#include "single_table.h"

#include <QQuickItem>

namespace tozaro::test {
namespace {

using testing::ElementsAre;

// The chips sit two levels down, inside layers of the digit's position, and are told from other
// items by their name. They are returned in child order, which the stacking test relies on.
std::vector<QQuickItem*> chipsOn(SingleTable& t, int digit) {
    std::vector<QQuickItem*> chips;
    for (QQuickItem* layer : t[SingleTable::position(digit)].item()->childItems()) {
        std::ranges::copy_if(layer->childItems(), std::back_inserter(chips), [](auto* item) {
            return item->objectName().startsWith("monoproCoin");
        });
    }
    return chips;
}

TEST(SingleBoard, APressStakesTheChosenChipAndTheRightButtonTakesAllBack) {
    SingleTable t;
    EXPECT_EQ(t.buttons(), "odd even");
    t.tap("mono_bet3");
    t.stake(3, 50, 2);
    t.stake(8, 5);
    // One tap with the chip chosen at the start adds 1, then 2 x 50 makes 101. The four chip
    // sounds are one per chip, while choosing a chip sounds once for each `stake` call.
    EXPECT_THAT(t.stakes(), ElementsAre(0, 0, 0, 101, 0, 0, 0, 0, 5, 0));
    EXPECT_EQ(t.balance(), "9894.00");
    EXPECT_EQ(t.text("mono_total_bet_txt"), "106.00");
    EXPECT_EQ(t.buttons(), "odd even double clear bet");
    EXPECT_EQ(t.speaker.count("sfx_chipplace"), 4);
    EXPECT_EQ(t.speaker.count("sfx_selectchip"), 2);

    t.speaker.played.clear();
    t.rightClick("mono_bet3");
    EXPECT_EQ(t.text("mono_bet3.bet_txt"), "");
    EXPECT_TRUE(chipsOn(t, 3).empty());
    EXPECT_EQ(t.balance(), "9995.00");
    t.tap("remove_btn");
    t.tap("mono_bet8");
    EXPECT_EQ(t.balance(), "10000.00");
    EXPECT_EQ(t.buttons(), "odd even");
    EXPECT_THAT(t.speaker.played, testing::IsEmpty());
}

TEST(SingleBoard, AStakeIsStackedFromTheLargestChipUp) {
    SingleTable t;
    t.stake(4, 2, 6);
    t.stake(4, 5, 5);
    t.stake(4, 50, 15);
    QStringList names;
    for (const QQuickItem* chip : chipsOn(t, 4))
        names += chip->objectName().mid(QString("monoproCoin").size());
    // 12 + 25 + 750 = 787 is laid out anew in the fewest chips, whatever chips were used. The last
    // of the nine lies highest, and y is negative because it grows downwards.
    ASSERT_EQ(names.join(' '), "500 100 100 50 10 10 10 5 2");
    EXPECT_DOUBLE_EQ(chipsOn(t, 4).back()->y(), -8.01);
}

TEST(SingleBoard, TheLimitRefusesInSilenceAndTooLittleCreditAsksForATopUp) {
    SingleTable t({.balance = 5010});
    // These add up to 4999 on digit 7, one below the limit. With the two small stakes after them
    // the balance is 5.
    for (const auto& [chip, times] : {std::pair{500, 9}, {100, 4}, {50, 1}, {5, 9}, {2, 2}})
        t.stake(7, chip, times);
    t.stake(0, 1);
    t.stake(6, 5);
    t.wait(3s);
    t.screenshot("single_stakes");
    EXPECT_EQ(chipsOn(t, 7).size(), 21U);

    // 5001 would exceed the limit although the credit suffices, so no banner appears. The 1 that
    // follows fits exactly and leaves 4, too little for the chip of 5.
    t.stake(7, 2);
    EXPECT_EQ(t.stakes()[7], 4999);
    t.stake(7, 1);
    EXPECT_EQ(t.stakes()[7], 5000);
    EXPECT_EQ(t.banner(), "");
    t.stake(2, 5);
    EXPECT_EQ(t.banner(), "top_up");
    EXPECT_EQ(t.balance(), "4.00");
}

TEST(SingleBoard, OddAndEvenCoverWhatTheCreditAllowsFromTheLowestDigitUp) {
    SingleTable t({.balance = 13});
    t.wait(3s);
    t.choose(2);
    t.speaker.played.clear();
    // Even costs 10 of the 13, and the remaining 3 pay for digit 1 alone. A partly covered choice
    // shows no banner and sounds once.
    t.tap("mono_even_btn");
    t.tap("mono_odd_btn");
    EXPECT_THAT(t.stakes(), ElementsAre(2, 2, 2, 0, 2, 0, 2, 0, 2, 0));
    EXPECT_EQ(t.banner(), "");
    EXPECT_THAT(t.speaker.played,
                ElementsAre("mono_pro_timer_btnclick", "mono_pro_timer_btnclick"));
}

TEST(SingleBoard, ARandomPickReplacesTheBoardWithDistinctDigits) {
    SingleTable t({.balance = 70});
    t.choose(10);
    // Each pick is paid from the full 70 because the previous one is given back first. Eight
    // digits would need 80, so seven are placed and the banner asks for a top-up.
    for (const auto& [count, placed] : {std::pair{6, 6}, {2, 2}, {4, 4}, {8, 7}}) {
        t.tap("mono_Rand_" + QString::number(count));
        EXPECT_EQ(std::ranges::count(t.stakes(), 10), placed);
        EXPECT_EQ(t.balance().toDouble(), 70 - 10 * placed);
        EXPECT_EQ(t.banner() == "top_up", placed < count);
    }
}

TEST(SingleBoard, DoublingNeedsCreditForTheWholeBoardAndSkipsStakesAboveHalfTheLimit) {
    for (const bool covered : {true, false}) {
        // The board holds 3000 + 2500 = 5500, and that much must be left over even though only the
        // 2500 can be doubled within the limit of 5000. With 10999 one credit is missing and
        // nothing changes.
        SingleTable t({.balance = covered ? 11000.0 : 10999.0});
        t.stake(1, 500, 6);
        t.stake(2, 500, 5);
        t.tap("mono_double_btn");
        EXPECT_THAT(t.stakes(), ElementsAre(0, 3000, covered ? 5000 : 2500, 0, 0, 0, 0, 0, 0, 0));
        EXPECT_EQ(t.balance(), covered ? "3000.00" : "5499.00");
        EXPECT_EQ(t.banner() == "top_up", !covered);
    }
}

TEST(SingleBoard, ABoughtTicketCanBeRepeatedUntilThePlayerLeaves) {
    SingleTable t;
    t.stake(3, 10);
    t.stake(8, 5);
    t.tap("mono_bet_btn");
    const Sent purchase = t.server.last("room_lot");
    EXPECT_EQ(purchase["bet_values"], "[0,0,0,10,0,0,0,0,5,0]");
    EXPECT_EQ(purchase["total_bet_amount"], "15");
    EXPECT_EQ(purchase["player_credit"], "9985");
    ASSERT_EQ(t.printer.tickets.size(), 1U);
    const QString code = t.printer.tickets[0].coupon_code;
    EXPECT_EQ(t.text("mono_info_txt"), "BET ACCEPTED WITH ID : " + code);
    EXPECT_EQ(t.text("mono_msg.txt_id"), "BET ACCEPTED WITH ID: " + code);
    EXPECT_EQ(t.buttons(), "odd even previous");

    t.tap("mono_bet0");
    EXPECT_EQ(t.buttons(), "odd even double clear bet");
    t.tap("mono_clear_btn");
    EXPECT_EQ(t.speaker.count("sfx_removechip"), 1);
    // Repeating is offered on an empty board, so the chip on 0 is cleared first. The ticket's 15
    // is then paid again: 9985 - 15 = 9970.
    t.tap("mono_previous_btn");
    EXPECT_THAT(t.stakes(), ElementsAre(0, 0, 0, 10, 0, 0, 0, 0, 5, 0));
    EXPECT_EQ(t.balance(), "9970.00");

    t.tap("mono_close_btn_small");
    t.enter("G-1", 40);
    EXPECT_EQ(t.buttons(), "odd even");
}

TEST(SingleBoard, ClosingGivesUnboughtStakesBackOnlyWhileTheBalanceLacksThem) {
    for (const int seconds_left : {20, 3}) {
        SingleTable t;
        t.stake(5, 100);
        t.waitUntilLeft(seconds_left);
        // The delay keeps the server's own balance from arriving before the check. At 20 seconds
        // the stake of 100 is still missing and is given back on closing; at 3 it is already back,
        // and a second refund would give 10100.
        t.server.script("player_details", {.delay = 5s});
        t.tap("mono_close_btn");
        EXPECT_EQ(t.screen(), 2);
        EXPECT_EQ(t.root().sfs_global.player_credit, Money(10000)) << seconds_left;
    }
}

} // namespace
} // namespace tozaro::test
