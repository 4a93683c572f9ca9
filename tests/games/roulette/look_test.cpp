/*
 * Takes pictures of one round at five moments: on entry, with stakes lying, during the spin, at
 * the drop and at the win. The draw is arranged as 17, on which there are stakes, because the last
 * picture waits for the win popup.
 */
#include "roulette_table.h"

namespace tozaro::test {
namespace {

TEST(RouletteLook, ARoundInPictures) {
    RouletteTable t;
    t.screenshot("roulette_entry");
    t.stake(10, {"pt17", "pt0", "split_17_20", "corner_13_14_16_17", "red", "twelve_2", "trio_2"});
    t.stake(100, {"split_16_17", "street_6", "line_6", "column_2", "first_19to36", "split_0_37"});
    t.stake(1000, {"pt32", "black"});
    t.stake(5, {"split_14_17", "split_17_18", "split_2_37", "trio_3", "even"});
    t.wait(20s);
    // The pointer is held down while the picture is taken.
    t.press("bet_mc.corner_25_26_28_29");
    t.screenshot("roulette_stakes");
    t.release();
    t.tap("amr_bet_btn");
    t.server.casino.arrangeNextDraw("G-12", 17);
    t.waitUntilLeft(0);
    t.wait(1400ms);
    t.screenshot("roulette_spin");
    t.waitFor([&] { return t.shown("amr_his_wheel"); });
    t.wait(300ms);
    t.screenshot("roulette_drop");
    t.waitFor([&] { return t.shown("amr_win_popup"); });
    t.screenshot("roulette_win");
}

} // namespace
} // namespace tozaro::test
