#pragma once

#include "panel/panel_context.h"
#include "panel/row_list.h"

namespace tozaro {

/// The RESULT tab: the draws of one day.
class ResultsView {
public:
    explicit ResultsView(const PanelContext& panel);

    void clear() const { list_.clear(); }

private:
    void display_info_result_fn();
    /// An earlier request's reply is dropped.
    void view_result_fn();
    void completed_result_fn(const Reply& reply) const;

    const PanelContext& panel_;
    Object btn_view_;
    RowList list_;
    Handles hooks_;
    Handle request_;
};

} // namespace tozaro
