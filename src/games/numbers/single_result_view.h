#pragma once

#include "games/win_popup.h"
#include "shell/global.h"

namespace tozaro::numbers {

/// What Dodeve Duvura shows of a draw: the wheel's centre, the lights, the win and the history.
class SingleResultView {
public:
    SingleResultView(const Object& screen, const global& sfs_global);

    void showSpinning() const;
    void showResult(int digit) const;
    void showWinPopup(Money won) const;
    /// The centre and the win text stay, until the two steps below.
    void endDisplay() const;
    void hideCentre() const;
    void clearWinText() const;

    void displayhistory_fn() const;

private:
    void showPastDraw(const Object& box, int index) const;
    void hide_highlights() const;

    Object screen_;
    const global& sfs_global_;
    Object wheel_glow_;
    Object center_bonus_anim_;
    Object center_bonus_final_;
    Object center_result_;
    Object totalwin_txt_;
    WinPopup win_popup_;
    std::vector<Object> highlights_;
    std::vector<Object> history_boxes_;
};

} // namespace tozaro::numbers
