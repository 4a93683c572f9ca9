/*
 * Builds the settings row of Dodeve Duvura once and hands out a reference to it. The shared
 * GameRow part is filled first, then the stake cap, and last the rule figures, which are worked
 * out from the row itself.
 */
#include "games/numbers/single_row.h"

#include "games/numbers/panel_rows.h"
#include "games/rule_figures.h"

namespace tozaro::numbers {
namespace {

SingleRow makeSingleRow() {
    SingleRow row{GameRow{
        .descriptor = {.game_code = "G-1",
                       .screen = 3,
                       .prefix = "mono",
                       .title = "Dodeve Duvura",
                       .lobby_button = "singleDigit_btn",
                       .highest_result = 9,
                       .starts_with_bonus = true},
        .art = "screens/SingleGame.qml",
        .furniture = {.balance_txt = "mono_balance_txt",
                      .total_txt = "mono_total_bet_txt",
                      .next_draw_txt = "nextDraw_time",
                      .close_buttons = {"mono_close_btn", "mono_close_btn_small"},
                      .messages = {.line = "mono_info_txt", .banner = "mono_msg"}},
        .chips = {.chips = chipsByValue("mono_coin_", {1, 2, 5, 10, 50, 100, 500})},
        .no_more_text = "No more play",
        .refund_at_close = true,
        .purchase = {.accepted_text = "BET ACCEPTED WITH ID : "},
        .panel = singlePanelRow(),
    }};
    // The braces above fill just the GameRow base, so the cap is set here. It must come before the
    // figures, because "most" copies its value.
    row.maxVal = 5000;
    row.panel.rule_figures = ruleFigures(row);
    row.panel.rule_figures.insert(resultRange(row.panel.notation));
    row.panel.rule_figures.insert("most", row.maxVal);
    return row;
}

} // namespace

const SingleRow& singleRow() {
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    static const SingleRow row = makeSingleRow();
    return row;
}

} // namespace tozaro::numbers
