/*
 * Requests the player's tickets and lists them for two tabs, which differ in one field of the
 * request. A new view starts at page 1, while a page turn enters at view_summary_call_fn() with
 * the counter already moved. The reply fills the rows and a parallel list of tickets, and a click
 * on a row puts its ticket into the shared global state for the panel's other pieces to use.
 */
#include "panel/history_view.h"

#include "panel/status_looks.h"

namespace tozaro {
namespace {

QString dateOf(const Value& stamp) {
    return stamp.text().left(10);
}

// Skips the ten characters of the date and one separator: "2024-03-05 07:15:00 PM" gives "07:15:00
// PM".
QString timeOf(const Value& stamp) {
    return stamp.text().mid(11, 11);
}

// Texts are passed on as the server sent them. For the won mark, a missing or non-numeric win
// amount counts as 0, so the row stays unmarked.
QVariantMap rowOf(const Record& ticket, const Notation& notation) {
    QVariantMap row{{"txt_ticket_id", ticket["coupon_code"].text()},
                    {"txt_game_id", ticket["play_count"].text()},
                    {"txt_start_point", ticket["credit_before_play"].text()},
                    {"txt_played", ticket["play_amount"].text()},
                    {"txt_won", ticket["win_amount"].text()},
                    {"txt_end", ticket["coupon_profit"].text()},
                    {"txt_end_point", ticket["credit_after_claim"].text()},
                    {"txt_status", ticket["status"].text()},
                    {"status_look", statusLook(ticket["status"].text())},
                    {"txt_result", notation.ofTicket(ticket["win_number"], ticket["bonus"])},
                    {"txt_draw_date", dateOf(ticket["coupon_time"])},
                    {"txt_draw_time", timeOf(ticket["coupon_time"])},
                    {"txt_ticket_date", dateOf(ticket["coupon_buy_time"])},
                    {"txt_ticket_time", timeOf(ticket["coupon_buy_time"])}};
    // A ticket that won something stands out in the list.
    row.insert("won_marked", ticket["win_amount"].number().value_or(0) > 0);
    return row;
}

} // namespace

HistoryView::HistoryView(const PanelContext& panel)
    : panel_(panel), view_(panel.frame["info_gamehistory"]),
      all_switch_(view_["history_all_enable_btn"]), list_(view_, panel.root),
      paging_(panel, [this] { view_summary_call_fn(); }) {
    for (const char* button : {"btn_view", "btn_refresh"})
        hooks_ += view_[button].on(Event::press, [this] { view_summary_fn(); });
    // Switching sends no request. The switch's frame number goes out as "all" with the next one.
    hooks_ += all_switch_.on(Event::click, [this] { all_switch_.setLit(!all_switch_.lit()); });
    hooks_ += list_.onRowClicked([this](int index) { one_summary_item_clicked(index); });
}

// The tab has to be selected before the request is made, because the "unclaimed" field is read
// from the active tab.
void HistoryView::open(Tab tab) {
    panel_.selectTab(tab);
    panel_.frame.setVisible(true);
    if (!panel_.row.keeps_history_dates)
        panel_.frame.history_days.show(panel_.sfs_global.today.date());
    for (const char* button : {"btn_view", "btn_refresh", "btn_allClaim", "btn_details",
                               "btn_reprint", "btn_claim", "btn_cancel"})
        view_[button].setLit(true);
    view_summary_fn();
}

// Resets the counters first, since the request takes its page number from them.
void HistoryView::view_summary_fn() {
    paging_.restart();
    panel_.tell("");
    panel_.frame.removeCalendars_fn();
    view_summary_call_fn();
}

void HistoryView::view_summary_call_fn() {
    panel_.frame.setBusy(true);
    // Must run before the form is built: it puts page 1 in place of a page number that is not a
    // number.
    paging_.disable_prevNext_his_btns();
    clear();
    const DateSpan& days = panel_.frame.history_days;
    const Form form{{"game_code", panel_.game.game_code},
                    {"date_from", days.from.yearFirst('-')},
                    {"date_to", days.to.yearFirst('-')},
                    {"all", QString::number(all_switch_.frame())},
                    {"unclaimed", panel_.frame.isActive(Tab::history) ? "1" : "2"},
                    {"page", plainNumber(panel_.sfs_global.cur_page_num)}};
    request_ = panel_.root.server.post(
        panel_.sfs_global.sfs_player_detas, form,
        [this](const Reply& reply) { completed_gamesummary_fn(reply); },
        [](Failure) { Server::trace("game summary ... io error "); });
}

// Drops the selection along with the rows, so that no ticket stays selected that the list no
// longer shows.
void HistoryView::clear() {
    panel_.sfs_global.selected_Coupon.reset();
    tickets_.clear();
    list_.clear();
}

// Tickets and rows are added in the same order, so a row's index also finds its ticket. A reply
// that is not accepted leaves the list empty and both page buttons unlit.
void HistoryView::completed_gamesummary_fn(const Reply& reply) {
    panel_.root.server.trace("game summary ", reply);
    const auto tickets = panel_.takeListing(reply);
    if (!tickets)
        return;
    QVariantList rows;
    for (const Record& ticket : *tickets) {
        tickets_.push_back({.Id = ticket["coupon_code"].text()});
        rows.append(rowOf(ticket, panel_.row.notation));
    }
    list_.show(rows);
    paging_.takeCounters(reply);
}

void HistoryView::one_summary_item_clicked(int index) {
    list_.markSelected(index);
    // at() throws if the index is outside the tickets of the last accepted reply.
    panel_.sfs_global.selected_Coupon = tickets_.at(index);
}

} // namespace tozaro
