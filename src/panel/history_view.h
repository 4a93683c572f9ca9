#pragma once

#include "panel/paging.h"
#include "panel/row_list.h"

namespace tozaro {

/// The list of the player's tickets that GAME HISTORY and UNCLAIMED TICKETS share.
class HistoryView {
public:
    explicit HistoryView(const PanelContext& panel);

    /// Shows the panel on one of the two tabs, and asks for its first page.
    void open(Tab tab);
    /// Asks for the list as the view stands. An earlier request's reply is dropped.
    void view_summary_call_fn();
    void clear();

private:
    void view_summary_fn();
    void completed_gamesummary_fn(const Reply& reply);
    void one_summary_item_clicked(int index);

    const PanelContext& panel_;
    Object view_;
    Object all_switch_;
    RowList list_;
    Paging paging_;
    std::vector<TicketRow> tickets_;
    Handles hooks_;
    Handle request_;
};

} // namespace tozaro
