/*
 * Asks the server for the draws of the chosen day and lists each with its time and its result.
 * Opening the tab and pressing the view button both end in view_result_fn, which empties the list
 * and posts the request; the reply then fills the list.
 */
#include "panel/results_view.h"

namespace tozaro {

ResultsView::ResultsView(const PanelContext& panel)
    : panel_(panel), btn_view_(panel.frame["info_result.btn_view"]),
      list_(panel.frame["info_result"], panel.root) {
    hooks_ +=
        panel.frame.button(Tab::result).on(Event::press, [this] { display_info_result_fn(); });
    hooks_ += btn_view_.on(Event::press, [this] { view_result_fn(); });
}

void ResultsView::display_info_result_fn() {
    panel_.selectTab(Tab::result);
    btn_view_.setLit(true);
    view_result_fn();
}

void ResultsView::view_result_fn() {
    panel_.frame.setBusy(true);
    clear();
    panel_.frame.removeCalendars_fn();
    // The callback uses this, so the handle is kept as a member. It is declared last and thus
    // destroyed before the list that the reply would fill.
    request_ = panel_.root.server.post(
        panel_.sfs_global.sfs_winning_pos,
        {{"game_code", panel_.game.game_code}, {"date", panel_.frame.result_day.yearFirst('/')}},
        [this](const Reply& reply) { completed_result_fn(reply); }, [](Failure) {});
}

void ResultsView::completed_result_fn(const Reply& reply) const {
    panel_.root.server.trace(panel_.row.traces.results, reply);
    // Without a listing the list stays empty, as view_result_fn left it.
    const auto draws = panel_.takeListing(reply);
    if (!draws)
        return;
    QVariantList rows;
    for (const Record& draw : *draws) {
        rows.append(QVariantMap{
            {"draw_time", draw["result_time"].text()},
            {"draw_result", panel_.row.notation.ofDraw(draw["number"], draw["bonus"])}});
    }
    list_.show(rows);
}

} // namespace tozaro
