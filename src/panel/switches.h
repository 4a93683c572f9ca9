#pragma once

#include "panel/panel_context.h"

namespace tozaro {

/// The four switches that mirror a flag of `global`: two on the screen, two in the history view.
class Switches {
public:
    explicit Switches(const PanelContext& panel);

    /// The screen's two change what a purchase does, so they work only while betting is open.
    void hookBettingControls(Handles& hooks) const;

private:
    struct Switch {
        Switch(const Object& placed, bool& mirrored) : button(placed), flag(mirrored) {
            button.setLit(flag);
        }
        void flip() const {
            flag = !flag;
            button.setLit(flag);
        }

        Object button;
        bool& flag;
    };

    PanelHost& host_;
    Switch print_;
    Switch auto_claim_;
    Switch print_cancel_;
    Switch print_claim_;
    Handles hooks_;
};

} // namespace tozaro
