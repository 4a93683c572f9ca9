#pragma once

#include "model/money.h"
#include "scene/object.h"

namespace tozaro {

/// The plate that announces a win.
class WinPopup {
public:
    static constexpr Duration shown_for = 4s;

    WinPopup(const Object& screen, const QString& name) : screen_(screen), popup_(screen[name]) {}

    /// A win with a bonus also brings the screen's shower of coins.
    void show(Money won, double bonus = 1) const {
        popup_["win_txt"].setText(won.plain());
        popup_.show();
        if (bonus > 1)
            screen_["coin_animation"].gotoAndPlay(2);
    }

    void hide() const {
        popup_.hide();
        popup_["win_txt"].setText("");
    }

private:
    Object screen_;
    Object popup_;
};

} // namespace tozaro
