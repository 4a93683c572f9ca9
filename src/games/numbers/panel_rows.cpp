/*
 * Builds the panel settings of the one-digit, two-digit and three-digit games. A shared helper
 * sets the notation and the messages for a given number of digits, and each builder then replaces
 * what differs. The stake blocks carry their own functions for naming a position and for telling
 * whether it wins, so the panel needs no rule of its own for each game.
 */
#include "games/numbers/panel_rows.h"

namespace tozaro::numbers {
namespace {

/// Stakes on `digits` digits of the result, after its last `dropped` digits are taken off.
StakeBlock digitBlock(const QString& label, const QString& win_member, int digits,
                      int dropped = 0) {
    // A position wins when it equals the chosen digits of the result. For 305 with two digits and
    // none dropped, 305 % 100 is 5, which is written "05". The functions copy what they use, since
    // they are called after the arguments are gone.
    return {
        .positions = countOf(digits),
        .nameOf = [=](int position) { return label + " : " + padded(position, digits); },
        .wins = [=](int position,
                    int drawn) { return position == drawn / countOf(dropped) % countOf(digits); },
        .win_member = win_member};
}

PanelRow commonRow(int digits, const std::vector<CellKind>& cells = {}) {
    PanelRow row;
    row.notation = {.highest = countOf(digits) - 1,
                    .nameOf = [digits](int number) { return padded(number, digits); }};
    for (const CellKind& kind : cells)
        row.stake_lists += kind.field;
    row.cancel.accepted_text = "Ticket cancelled";
    row.reprint = {.needs_print_switch = true, .text = "Ticket Reprinted Successfully"};
    return row;
}

} // namespace

PanelRow singlePanelRow() {
    // No cells are passed, so commonRow() adds nothing to this game's stake_lists.
    PanelRow row = commonRow(1);
    row.rules_page = 2;
    row.print_label = "Dodeve Duvura";
    row.blocks = {digitBlock("Singles", {}, 1)};
    row.claim.accepted = Outlets::both;
    row.claim.all_accepted = Outlets::none;
    // The server answers this game's cancel, and no other's, in a member of its own.
    row.cancel.verdict = "status";
    row.traces.results = "results.....";
    row.traces.report = "accounts .............";
    return row;
}

PanelRow doublePanelRow(const std::vector<CellKind>& cells) {
    PanelRow row = commonRow(2, cells);
    row.rules_page = 3;
    row.print_label = "Ziviza Veduve";
    row.report_label = "Ziviza veduve";
    row.notation.plain_zero_mark = "N";
    row.notation.blank_is_zero = true;
    // With 47 drawn, Andar wins on 7 and Bahar, which drops one digit, on 4; Doubles wins on 47.
    row.blocks = {digitBlock("Andar", "andar_win", 1), digitBlock("Bahar", "bahar_win", 1, 1),
                  digitBlock("Doubles", "double_win", 2)};
    row.claim = ClaimMessages::everywhere();
    row.cancel.failed = Outlets::both;
    // Empties the text that commonRow() set, but leaves needs_print_switch on.
    row.reprint.text.clear();
    row.traces.results = ".responseeeeeeeeeeee";
    row.traces.details = "coupon details.... ";
    row.traces.report = " game report .............";
    return row;
}

PanelRow triplePanelRow(const std::vector<CellKind>& cells) {
    PanelRow row = commonRow(3, cells);
    row.rules_page = 1;
    row.print_label = "Durizi Duruza";
    row.blocks = {digitBlock("Singles", "single_won", 1), digitBlock("Doubles", "double_won", 2),
                  digitBlock("Triples", "triple_won", 3)};
    row.claim = ClaimMessages::everywhere();
    row.cancel.failed_text = "TICKET CANCEL FAILED.";
    row.cancel.failed = Outlets::none;
    row.cancel.failure_empties_banner = true;
    row.traces.reprint_code = true;
    return row;
}

// Both ends go through the notation's own writer, so they are padded like the results: "000" and
// "999" for three digits.
QVariantMap resultRange(const Notation& notation) {
    return {{"lowest", notation.nameOf(0)}, {"highest", notation.nameOf(notation.highest)}};
}

} // namespace tozaro::numbers
