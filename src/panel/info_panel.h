#pragma once

#include "panel/panel_host.h"
#include "panel/panel_row.h"
#include "panel/print_hooks.h"
#include "shell/root.h"

namespace tozaro {

/// The info panel of one game screen, with the screen's claim box and its two switches.
class InfoPanel {
public:
    InfoPanel(Root& root, const Object& screen, const GameDescriptor& game, const PanelRow& row,
              PanelHost& host, PrintHooks& printer);

    void info_panel_setup_fn();
    /// Hooks the seven controls that work only while betting is open.
    void hookBettingControls(Handles& hooks);
    /// Hides the panel and changes nothing else of it.
    void hide();
    /// Hands an accepted purchase to the print hook. False when its stakes cannot be read.
    [[nodiscard]] bool printPurchase(const Record& reply);

private:
    global& sfs_global_;
    Object screen_;
    const GameDescriptor& game_;
    const PanelRow& row_;
    PanelHost& host_;
    PrintHooks& printer_;
};

} // namespace tozaro
