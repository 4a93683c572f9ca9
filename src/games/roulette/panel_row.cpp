/*
 * Puts together the panel settings for roulette: how results are written, which bets there are and
 * what they pay, and the messages for claims, cancellations and reprints.
 */
#include "games/roulette/panel_row.h"

#include "model/roulette/layout.h"

namespace tozaro::roulette {

PanelRow panelRow() {
    PanelRow row;
    row.name = "_info_panel";
    row.rules_page = 9;
    row.print_label = "American Roulette";
    row.keeps_history_dates = true;
    row.notation = {.highest = double_zero, .nameOf = written, .has_bonus = false};
    // One block covers the whole table. A position is an index into both the names and
    // positions(), so the two lists must keep the same order.
    row.blocks = {{.positions = static_cast<int>(positions().size()),
                   .nameOf = [names = bet_positions()](int position) { return names.at(position); },
                   .wins = covers,
                   .factorOf = [](int position) { return positions().at(position).betVal; }}};
    // This replaces the whole claim part, so the texts set below must follow it.
    row.claim = ClaimMessages::everywhere();
    row.claim.accepted_text = "Win Added";
    row.claim.empty_box_text = "Specify ticket id";
    row.cancel = {.accepted_text = "Ticket Cancelled",
                  .failed_text = "Ticket Cancel failed",
                  .accepted = Outlets::banner,
                  .failed = Outlets::both};
    row.reprint.text = "Ticket Reprinted Successfully";
    return row;
}

} // namespace tozaro::roulette
