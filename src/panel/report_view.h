#pragma once

#include "panel/panel_context.h"

namespace tozaro {

/// The REPORT tab: the player's account over a range of days.
class ReportView {
public:
    explicit ReportView(const PanelContext& panel);

private:
    struct Figures;

    void display_info_report_fn() const;
    void acess_info_report_fn() const;
    void findReport_here() const;
    /// Keeps the report for PRINT on whatever screen, and shows it if that is the game's.
    static void completed_report_fn(Root& root, int screen, const Reply& reply);
    void show(const Figures& figures) const;
    void printReport_fN() const;

    const PanelContext& panel_;
    Object view_;
    Object datas_;
    Handles hooks_;
};

} // namespace tozaro
