/*
 * Builds the pieces of the info panel around one shared context and routes the tab buttons to
 * them. The close button hides the panel and empties its lists, whereas hide() alone keeps them.
 */
#include "panel/info_panel.h"

namespace tozaro {

// context_ refers to frame_, and history_ and details_ refer to context_, so the order in which
// the header declares these members must be kept.
InfoPanel::InfoPanel(Root& root, const Object& screen, const GameDescriptor& game,
                     const PanelRow& row, PanelHost& host, PrintHooks& printer)
    : frame_(root.stage, screen, game.prefix + row.name, row, root.scheduler.dateTime().date()),
      context_{root, root.sfs_global, game, row, host, printer, screen, frame_}, history_(context_),
      details_(context_), results_(context_), report_(context_),
      rules_pane_(frame_["info_rules"], root.stage, root.scheduler), actions_(context_, history_),
      switches_(context_) {}

// Casts to a reference: a shown screen with this number that is no PanelHost throws std::bad_cast
// instead of giving null.
InfoPanel* InfoPanel::shownOn(Root& root, int screen) {
    return root.shownScreen() == screen ? &dynamic_cast<PanelHost&>(root.shown()).infoPanel()
                                        : nullptr;
}

void InfoPanel::info_panel_setup_fn() {
    for (const Tab tab : {Tab::history, Tab::unclaimed})
        hooks_ +=
            frame_.button(tab).on(Event::press, [this, tab] { display_info_gamehistory_fn(tab); });
    hooks_ += frame_.button(Tab::rules).on(Event::press, [this] { display_info_rules_fn(); });
    hooks_ += frame_["close_btn"].on(Event::press, [this] { hide_info_popup_fn(); });
}

// The hooks go into the caller's list and not into hooks_, so the caller decides how long they
// last.
void InfoPanel::hookBettingControls(Handles& hooks) {
    const Object info_btn = context_.onScreen("_info_btn");
    hooks += info_btn.on(Event::press, [this] { display_info_gamehistory_fn(Tab::history); });
    actions_.hookBettingControls(hooks);
    switches_.hookBettingControls(hooks);
}

// The details window lies inside the history view and would otherwise reappear with it.
void InfoPanel::display_info_gamehistory_fn(Tab tab) {
    details_.close_betdetails_window_fn();
    actions_.unlockClaims();
    history_.open(tab);
}

void InfoPanel::display_info_rules_fn() {
    // The rules wait for no reply, so a busy indicator left by a list request is taken away.
    frame_.setBusy(false);
    frame_["info_rules.rules"].gotoAndStop(context_.row.rules_page);
    context_.selectTab(Tab::rules);
    rules_pane_.rewind();
}

void InfoPanel::hide_info_popup_fn() {
    frame_.removeCalendars_fn();
    clear_info_Page();
    hide();
}

void InfoPanel::clear_info_Page() {
    history_.clear();
    results_.clear();
    details_.clear();
}

} // namespace tozaro
