/*
 * Takes pictures of two grid games at the stages of a round: opened, staked, spinning and won.
 * Each test lays a varied set of stakes by picks, lines and single cells, ends with a press that
 * it keeps holding, and hands over to `photographRound` for the rest.
 */
#include "support/terminal.h"

namespace tozaro::test {
namespace {

/// With the stakes laid: buys them, and follows a draw of `number` to its bonus win.
void photographRound(Terminal& t, const QString& game, const QString& code, int number) {
    // The caller's press is still held here, so the picture shows the board under a pressed cell;
    // the release must come after it.
    t.screenshot(game + "_staked");
    t.release();
    t.server.casino.arrangeNextDraw(code, number, 3);
    t.tap(game + "_buy_btn");
    t.waitUntilLeft(0);
    t.waitFrames(80);
    t.screenshot(game + "_spin");
    t.waitFor([&] { return t.shown(game + "win_popup"); });
    t.wait(700ms);
    t.screenshot(game + "_win");
}

TEST(GridScreenshots, ZivizaVeduve) {
    Terminal t({.casino = {.balance = 9999999.99}});
    t.enter("G-3");
    t.screenshot("double_open");
    t.wait(3s);
    t.tap("doublRand_15");
    t.tap("double_fun_coin_20");
    t.tap("double_row_4");
    t.tap("Bsingle_4");
    t.tap("double_fun_coin_1000");
    t.tap("Asingle_7", 10);
    t.tap("doublRand_5");
    t.tap("double_fun_coin_50");
    t.tap("double_column_7");
    t.press("Asingle_7");
    // 47 lies in column 7, staked last, and matches the cells `Bsingle_4` and `Asingle_7`, so the
    // win popup awaited later does come.
    photographRound(t, "double", "G-3", 47);
}

TEST(GridScreenshots, DuriziDuruza) {
    Terminal t({.casino = {.balance = 9999999.99}});
    t.enter("G-4");
    t.screenshot("triple_open");
    t.wait(3s);
    t.tap("tripRand_10");
    t.tap("tripple_fun_coin_500");
    t.tap("single_2", 20);
    t.tap("dblRand_10");
    t.tap("triple_double_btn");
    t.tap("tripple_fun_coin_20");
    t.tap("double_window.tripple_row_4");
    t.tap("tripple_select_8");
    t.tap("tripple_fun_coin_100");
    t.tap("tripRand_25");
    t.tap("tripple_window_8.tripple_column_2");
    t.press("tripple_window_8.point_42");
    photographRound(t, "triple", "G-4", 842);
}

} // namespace
} // namespace tozaro::test
