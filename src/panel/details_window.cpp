/*
 * Fetches and lists the stakes of one ticket. The ticket comes from the selection that the history
 * list leaves in the shared global state; without one, the details button does nothing. The window
 * is hidden when the request goes out and shown again only by a usable reply.
 */
#include "panel/details_window.h"

#include "panel/ticket_stakes.h"

namespace tozaro {

DetailsWindow::DetailsWindow(const PanelContext& panel)
    : panel_(panel), window_(panel.frame["info_gamehistory.betdetails_window"]),
      list_(window_, panel.root) {
    hooks_ += window_["close_btn"].on(Event::press, [this] { close_betdetails_window_fn(); });
    hooks_ +=
        panel.frame["info_gamehistory.btn_details"].on(Event::press, [this] { betdetails_fn(); });
}

void DetailsWindow::betdetails_fn() {
    if (const std::optional<TicketRow>& selected = panel_.sfs_global.selected_Coupon)
        viewdetails_fn(selected->Id);
}

// Hiding and emptying come before the request, so the old ticket's stakes do not stand under the
// new code. After a failure the window stays hidden.
void DetailsWindow::viewdetails_fn(const QString& coupon_code) {
    window_.hide();
    clear();
    // The window outlives the selection, so it says whose stakes it lists.
    window_["ticket_txt"].setText(coupon_code);
    request_ = panel_.root.server.post(
        panel_.sfs_global.sfs_coupon_details,
        {{"game_code", panel_.game.game_code}, {"coupon_code", coupon_code}},
        [this](const Reply& reply) { completed_viewdetails_fn(reply); }, [](Failure) {});
}

// The trace comes before the tests, so a refused reply is traced too.
void DetailsWindow::completed_viewdetails_fn(const Reply& reply) const {
    panel_.root.server.trace(panel_.row.traces.details, reply);
    const auto staked = stakedPositionsOf(reply, panel_.row);
    if (!reply.accepted() || !staked)
        return;
    QVariantList rows;
    for (const StakedPosition& position : *staked)
        rows.append(QVariantMap{{"txt_bet_position", position.name},
                                {"txt_play", position.stake},
                                {"txt_won", position.won}});
    list_.show(rows);
    window_.show();
}

} // namespace tozaro
