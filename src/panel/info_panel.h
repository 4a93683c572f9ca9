#pragma once

#include "panel/details_window.h"
#include "panel/report_view.h"
#include "panel/results_view.h"
#include "panel/switches.h"
#include "panel/ticket_actions.h"

namespace tozaro {

/// The info panel of one visit to a game, with the screen's claim box and its two switches.
class InfoPanel {
public:
    InfoPanel(Root& root, const Object& screen, const GameDescriptor& game, const PanelRow& row,
              PanelHost& host, PrintHooks& printer);

    /// The panel of the game screen with this number, or null while another screen is shown.
    static InfoPanel* shownOn(Root& root, int screen);

    void info_panel_setup_fn();
    /// Hooks the seven controls that work only while betting is open.
    void hookBettingControls(Handles& hooks);
    /// Hides the panel and changes nothing else of it.
    void hide() const { frame_.setVisible(false); }
    /// Hands an accepted purchase to the print hook, with what can be read of its stakes.
    void printPurchase(const Record& reply) const { actions_.printPurchase(reply); }

    TicketActions& actions() { return actions_; }
    ReportView& report() { return report_; }

private:
    void display_info_gamehistory_fn(Tab tab);
    void display_info_rules_fn();
    void hide_info_popup_fn();
    void clear_info_Page();

    PanelFrame frame_;
    const PanelContext context_;
    HistoryView history_;
    DetailsWindow details_;
    ResultsView results_;
    ReportView report_;
    ScrollPane rules_pane_;
    TicketActions actions_;
    Switches switches_;
    Handles hooks_;
};

} // namespace tozaro
