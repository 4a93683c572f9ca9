/*
 * Builds the settings of the two-digit and the three-digit grid game. Each row starts from the
 * shared settings, gets its own screen names, limits and sounds, and passes last through
 * withRules(), which derives the rule figures from the finished cells and panel. The rows are
 * built on demand, kept, and handed out as const references.
 */
#include "games/numbers/grid_rows.h"

#include "games/numbers/panel_rows.h"
#include "games/rule_figures.h"

namespace tozaro::numbers {
namespace {

/// What each kind of cell pays and takes at most, by the purchase field of its stakes: the rules
/// page tells both, and the board's captions what it pays.
GridRow withRules(GridRow row) {
    // Both maps are keyed by the purchase field, so each kind of cell in a row needs a field of
    // its own: a second insert under the same key would replace the first.
    QVariantMap kinds;
    QVariantMap pays;
    for (const CellKind& kind : row.cells) {
        kinds.insert(kind.field, QVariantMap{{"pays", kind.winvalue}, {"most", kind.maxvalue}});
        pays.insert(kind.field, kind.winvalue);
    }
    row.art_properties.insert("pays", pays);
    // This assignment replaces any figures the panel already had, so the range and the kinds have
    // to be added after it.
    row.panel.rule_figures = ruleFigures(row);
    row.panel.rule_figures.insert(resultRange(row.panel.notation));
    row.panel.rule_figures.insert("kinds", kinds);
    return row;
}

// Sets what the two games share. The cells go in first of all because the builders later hand
// row.cells to their panel row, and withRules() reads them once more.
GridRow commonRow(const std::vector<CellKind>& cells) {
    GridRow row;
    row.cells = cells;
    row.furniture.plain_total = true;
    row.chips.dark_when_closed = true;
    row.cycle.closes_at = 11;
    row.cycle.last_chance_at = std::nullopt;
    row.cycle.sync_restarts_when_equal = true;
    row.no_more_sound = sounds::no_more_bets;
    row.purchase.clears_banner = true;
    return row;
}

GridRow makeDoubleRow() {
    GridRow row = commonRow(
        {{"andarbet", 1, 10000, 9}, {"baharbet", 1, 10000, 9}, {"doublebet", 2, 1000, 90}});
    // The highest result has to fit the number of digit members: two digits reach 99. The panel
    // row works out the same bound from a digit count of its own, so the two have to be changed
    // together.
    row.descriptor = {
        .game_code = "G-3",
        .screen = 6,
        .prefix = "double",
        .title = "Ziviza Veduve",
        .lobby_button = "doubleDigit_btn",
        .highest_result = 99,
        .digits = {&global::double_pos_1, &global::double_pos_2},
        .histories = {{"history_andar", &global::history_andar},
                      {"history_bahar", &global::history_bahar},
                      {"history_number", &global::history_winNo}},
    };
    row.unbought_until_result = true;
    row.art = "screens/DoubleGame.qml";
    row.furniture.balance_txt = "double_balance_txt";
    row.furniture.total_txt = "double_total_bet_txt";
    row.furniture.next_draw_txt = "double_nextDraw_time1";
    row.furniture.close_buttons = {"double_btn_Close_small", "double_closeGame"};
    row.furniture.messages = {"double_info_txt", "status_bar_mc", "txt"};
    row.chips.chips = chipsByValue("double_fun_coin_", {1, 2, 5, 10, 20, 50, 100, 500, 1000});
    // The same 2 as the purchase minimum below. It is one of the chip values just listed, though
    // not the lowest.
    row.chips.first_value = 2;
    row.cycle.sync_sets_time_remaining = true;
    row.purchase.minimum = 2;
    row.purchase.accepted_text = "BET ACCEPTED WITH ID:";
    // Needs the cells that commonRow() stored: the panel row takes its stake lists from their
    // purchase fields, in the same order.
    row.panel = doublePanelRow(row.cells);

    row.selector_prefix = "double";
    row.hold_period = 100ms;
    row.buy_btn = "double_buy_btn";
    row.previous_btn = "double_previous_btn";
    row.clear_btn = "double_clear_btn";
    row.multiply_btns = {{"double_double_btn", 2}, {"double_tripple_btn", 3}};
    row.tooltip = "double_tooltip";
    row.win_txt = "double_total_win_txt";
    row.win_popup = "doublewin_popup";
    row.late_entry_text = "NO MORE PLAY";
    row.spin_text = "For Amusement Only";
    row.drum = {"tripple_wheel"};
    row.wheel_end_sound = sounds::for_wheel_end_snd;
    // There are as many rings as descriptor.digits has members, two here and three in the other
    // game.
    row.spin.rings = {
        {"double_wheel1", global::double_wheel_pos, global::double_last_posArr1, 1, 3},
        {"double_wheel2", global::double_wheel_pos1, global::double_last_posArr2, -1, 3},
    };
    row.spin.lead = 15;
    return row;
}

GridRow makeTripleRow() {
    // From one kind to the next the third figure falls tenfold and the fourth rises tenfold, so
    // their product stays the same: 10000 x 9, 1000 x 90 and 100 x 900 all give 90000.
    GridRow row = commonRow(
        {{"single_bet", 1, 10000, 9}, {"double_bet", 2, 1000, 90}, {"triple_bet", 3, 100, 900}});
    row.descriptor = {
        .game_code = "G-4",
        .screen = 7,
        .prefix = "triple",
        .title = "Durizi Duruza",
        .lobby_button = "trippleDigit_btn",
        .highest_result = 999,
        .digits = {&global::tripple_pos_1, &global::tripple_pos_2, &global::tripple_pos_3},
        .histories = {{"history_single", &global::history_singles},
                      {"history_double", &global::history_doubles},
                      {"history_number", &global::history_tripples}},
    };
    row.art = "screens/TripleGame.qml";
    row.furniture.balance_txt = "tripple_balance_txt";
    row.furniture.total_txt = "tripple_total_bet_txt";
    row.furniture.next_draw_txt = "nextDraw_time1";
    row.furniture.draw_count_label = "Game ID: ";
    row.furniture.close_buttons = {"triple_btn_Close_small", "tripple_closeGame"};
    // Just the banner and its text are named, so any other member keeps its default, whereas the
    // two-digit game fills three members by position.
    row.furniture.messages = {.banner = "tpl_msgMc", .banner_text = "txt"};
    row.chips.chips = chipsByValue("tripple_fun_coin_", {1, 2, 5, 10, 20, 50, 100, 500});
    row.cycle.sync_closes_from = 10;
    // One above the closes_at of 11 from commonRow(), while sync_closes_from is one below it. Look
    // at all three when one of them moves.
    row.purchase.reopens_from = 12;
    row.panel = triplePanelRow(row.cells);

    row.selector_prefix = "tripple";
    row.hold_period = 80ms;
    row.buy_btn = "triple_buy_btn";
    row.previous_btn = "tripple_previous_btn";
    row.clear_btn = "triple_clear_btn";
    row.multiply_btns = {{"triple_double_btn", 2}};
    row.tooltip = "tooltip";
    row.win_txt = "tripple_total_win_txt";
    row.win_popup = "triplewin_popup";
    row.late_entry_text = "PLACE YOUR CHIPS";
    row.spin_text = "FOR AMUSEMENT ONLY";
    row.drum = {"triple_wheel_snd"};
    row.wheel_end_sound = sounds::triple_wheel_end_snd;
    row.spin.rings = {
        {"tripple_wheel1", global::tripple_wheel_pos1, global::last_posArr1, 1, 10},
        {"tripple_wheel2", global::tripple_wheel_pos2, global::last_posArr2, -1, 5},
        {"tripple_wheel3", global::tripple_wheel_pos3, global::last_posArr3, 1, 1},
    };
    return row;
}

} // namespace

// The row is built on the first call and lives until the program ends, so a caller may keep the
// reference. The language runs this initialisation once, even when several threads arrive
// together.
const GridRow& doubleRow() {
    static const GridRow row = withRules(makeDoubleRow());
    return row;
}

// Built on its own first call, so asking for the other game's row does not build this one.
const GridRow& tripleRow() {
    static const GridRow row = withRules(makeTripleRow());
    return row;
}

} // namespace tozaro::numbers
