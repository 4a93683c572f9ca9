#include "games/roulette/roulette_row.h"

#include "games/roulette/panel_row.h"
#include "model/roulette/layout.h"

namespace tozaro::roulette {
namespace {

template <typename Numbers>
QVariantList listOf(const Numbers& numbers) {
    return QVariantList(numbers.begin(), numbers.end());
}

/// The art lays out the table and the wheel from the same tables as the tickets use.
QVariantMap artProperties() {
    QVariantList numbers;
    for (int number = 0; number < number_count; ++number)
        numbers += QVariantMap{{"text", written(number)}, {"colour", colourName(number)}};
    QVariantList spots;
    for (const Position& position : positions())
        spots += QVariantMap{{"name", position.object}, {"numbers", listOf(position.numbers)}};
    return {{"numbers", numbers},
            {"positions", spots},
            {"wheelOrder", listOf(wheel_order)},
            {"chipValues", listOf(chip_values)}};
}

} // namespace

const GameRow& rouletteRow() {
    static const GameRow row{
        .descriptor = {.game_code = "G-12",
                       .screen = 10,
                       .prefix = "amr",
                       .title = "American Roulette",
                       .lobby_button = "americanRLT_blue_btn",
                       .highest_result = double_zero},
        .art = "screens/Roulette.qml",
        .art_properties = artProperties(),
        .furniture = {.next_draw_txt = "amr_DrawTime",
                      .close_buttons = {"amr_btn_Close", "amr_btn_Close_small"},
                      .messages = {"amr_info_txt", "msg_mc", "info_txt"}},
        .chips = {.chips = chipsByPlace(chip_values)},
        .cycle = {.syncs_at = {60}},
        .no_more_text = "No More Play",
        .refund_at_fetch = true,
        .refund_at_close = true,
        .purchase = {.minimum_text = "Bet must be 1 or more",
                     .accepted_text = "Bet Accepted with id: "},
        .panel = panelRow(),
    };
    return row;
}

} // namespace tozaro::roulette
