/*
 * Lights four buttons from flags in global and flips those flags in place, so the flags must
 * outlive the switches. The two of the history view are hooked for the life of this object, the
 * screen's two through handles the caller owns.
 */
#include "panel/switches.h"

namespace tozaro {

Switches::Switches(const PanelContext& panel)
    : host_(panel.host),
      print_(panel.onScreen("_print_enable_btn"), panel.sfs_global.print_enabled),
      auto_claim_(panel.onScreen("_autoclaim_enable_btn"), panel.sfs_global.autoClaim_enabled),
      print_cancel_(panel.frame["print_cancel_enable_btn"], panel.sfs_global.print_canceled),
      print_claim_(panel.frame["print_claim_enable_btn"], panel.sfs_global.print_claimed) {
    hooks_ += print_cancel_.button.on(Event::click, [this] { print_cancel_.flip(); });
    hooks_ += print_claim_.button.on(Event::click, [this] { print_claim_.flip(); });
}

void Switches::hookBettingControls(Handles& hooks) const {
    hooks += print_.button.on(Event::press, [this] { print_.flip(); });
    // The flip comes first, so the host is given the new state.
    hooks += auto_claim_.button.on(Event::press, [this] {
        auto_claim_.flip();
        host_.showAutoClaim(auto_claim_.flag);
    });
}

} // namespace tozaro
