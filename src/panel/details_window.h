#pragma once

#include "panel/panel_context.h"
#include "panel/row_list.h"

namespace tozaro {

/// The window that lists the stakes and wins of the selected ticket.
class DetailsWindow {
public:
    explicit DetailsWindow(const PanelContext& panel);

    void close_betdetails_window_fn() const { window_.hide(); }
    void clear() const { list_.clear(); }

private:
    void betdetails_fn();
    /// An earlier request's reply is dropped.
    void viewdetails_fn(const QString& coupon_code);
    void completed_viewdetails_fn(const Reply& reply) const;

    const PanelContext& panel_;
    Object window_;
    RowList list_;
    Handles hooks_;
    Handle request_;
};

} // namespace tozaro
