#include "games/roulette/roulette_row.h"

#include "games/bet_buttons.h"
#include "games/roulette/panel_row.h"
#include "games/rule_figures.h"
#include "model/roulette/layout.h"

namespace tozaro::roulette {
namespace {

template <typename Numbers>
QVariantList listOf(const Numbers& numbers) {
    return QVariantList(numbers.begin(), numbers.end());
}

/// The art lays out the table and the wheel, and writes the odds of the columns, from the same
/// tables as the tickets use.
QVariantMap artProperties() {
    QVariantList numbers;
    for (int number = 0; number < number_count; ++number)
        numbers += QVariantMap{{"text", written(number)}, {"colour", colourName(number)}};
    QVariantList spots;
    for (const Position& position : positions()) {
        // A win gives back the stake and `betVal - 1` times it more: the felt's "2 to 1".
        spots += QVariantMap{{"name", position.object},
                             {"numbers", listOf(position.numbers)},
                             {"odds", position.betVal - 1}};
    }
    return {{"numbers", numbers}, {"positions", spots}, {"wheelOrder", listOf(wheel_order)}};
}

/// A position's kind is its object's name up to its numbers: "pt", "split", "street", "odd".
QString kindOf(const Position& position) {
    const QString& name = position.object;
    const auto numbers =
        std::ranges::find_if(name, [](QChar letter) { return !letter.isLetter(); });
    return name.left(numbers - name.begin());
}

/// What the rules page tells of the table: how many numbers it has, the lowest and highest of
/// those that have a colour, and the zeros; what each kind of position pays, and the limit.
QVariantMap tableFigures(const RouletteRow& row) {
    std::vector<int> coloured;
    for (int number = 0; number < number_count; ++number) {
        if (colourOf(number) != Colour::green)
            coloured.push_back(number);
    }
    QVariantMap pays;
    for (const Position& position : positions())
        pays.insert(kindOf(position), position.betVal);
    return {{"numbers", number_count},
            {"first", written(coloured.front())},
            {"last", written(coloured.back())},
            {"zero", written(0)},
            {"double_zero", written(double_zero)},
            {"pays", pays},
            {"most", row.stake_limit}};
}

RouletteRow makeRouletteRow() {
    RouletteRow row{GameRow{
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
        .purchase = {.minimum_text = "Bet must be %1 or more",
                     .accepted_text = "Bet Accepted with id: "},
        .panel = panelRow(),
    }};
    row.stake_limit = 5000;
    row.panel.rule_figures = ruleFigures(row);
    row.panel.rule_figures.insert(tableFigures(row));
    row.panel.rule_figures.insert("bet_freezes_at", BetButtons::looks_freeze_at);
    return row;
}

} // namespace

const RouletteRow& rouletteRow() {
    static const RouletteRow row = makeRouletteRow();
    return row;
}

} // namespace tozaro::roulette
