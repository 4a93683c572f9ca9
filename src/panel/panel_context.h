#pragma once

#include "panel/panel_frame.h"
#include "panel/panel_host.h"
#include "panel/panel_row.h"
#include "panel/print_hooks.h"
#include "shell/root.h"

namespace tozaro {

/// What every piece of one info panel works with.
struct PanelContext {
    Root& root;
    global& sfs_global;
    const GameDescriptor& game;
    const PanelRow& row;
    PanelHost& host;
    PrintHooks& printer;
    Object screen;
    PanelFrame& frame;

    /// An object of the game's screen, by its name after the game's prefix.
    [[nodiscard]] Object onScreen(const QString& name) const { return screen[game.prefix + name]; }

    /// Leaving for any tab but the report's also forgets the report that PRINT would print.
    void selectTab(Tab tab) const {
        frame.select(tab);
        if (tab != Tab::report)
            sfs_global.clearReport();
    }

    /// What a list's reply holds, if it is accepted. An unreadable one leaves the panel busy.
    [[nodiscard]] std::optional<std::vector<Record>> takeListing(const Reply& reply) const {
        if (reply.readable())
            frame.setBusy(false);
        if (!reply.accepted())
            return std::nullopt;
        return reply.rows("data").value_or(std::vector<Record>());
    }

    /// Shows a text in the history view's message line.
    void tell(const QString& text) const { frame["info_gamehistory.info_txt"].setText(text); }

    void tellOnScreen(const QString& text, Outlets outlets) const {
        if (outlets == Outlets::line || outlets == Outlets::both)
            host.showInLine(text);
        if (outlets == Outlets::banner || outlets == Outlets::both)
            host.showInBanner(text);
    }
};

} // namespace tozaro
