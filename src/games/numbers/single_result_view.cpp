/*
 * Shows the outcome of a one-digit draw: the centre result, the win, the highlight and the strip
 * of past draws. It reads the amounts and histories from the shared state through a const
 * reference. For each draw the owner calls showSpinning(), showResult(), showWinPopup() if there
 * is a win, and endDisplay(); the centre is cleared separately.
 */
#include "games/numbers/single_result_view.h"

#include "games/bonus.h"
#include "model/numbers/single_board.h"

namespace tozaro::numbers {
namespace {

constexpr int history_length = 10;
constexpr int highlight_off_frame = 11;
// Frames 1 to 10 of a box stand for the digits 0 to 9, so the empty box follows them.
constexpr int empty_box_frame = 11;

} // namespace

SingleResultView::SingleResultView(const Object& screen, const global& sfs_global)
    : screen_(screen), sfs_global_(sfs_global), wheel_glow_(screen["mono_wheel_glow"]),
      center_bonus_anim_(screen["mono_center_bonus_anim"]),
      center_bonus_final_(screen["mono_center_bonus_final"]),
      center_result_(screen["mono_center_result"]), totalwin_txt_(screen["mono_totalwin_txt"]),
      win_popup_(screen, "mono_win_popup"),
      highlights_(screen.numbered("mono_high", SingleBoard::digits)),
      history_boxes_(screen["mono_hist_pannel"].numbered("history_box_", history_length)) {
    hide_highlights();
    clearWinText();
}

void SingleResultView::showSpinning() const {
    // With a short period, the last result can still be there.
    hideCentre();
    center_bonus_anim_.showAndPlay();
}

void SingleResultView::showResult(int digit) const {
    wheel_glow_.showAndPlay();
    totalwin_txt_.setText(sfs_global_.win_amount.twoDecimals());
    center_bonus_anim_.hideAndRewind();
    center_result_["result.txt"].setText(QString::number(digit));
    center_result_.showFromStart();
    showBonus(center_bonus_final_["bonus"], sfs_global_.bonus);
    center_bonus_final_.showFromStart();
    // The digit must be from 0 to 9, since at() throws for an index outside the list. The
    // highlight plays from its first frame, away from the frame where it rests.
    highlights_.at(digit).gotoAndPlay(1);
    // Redrawing the strip here, and not as the spin starts, keeps the new digit out of it while
    // the wheel turns.
    displayhistory_fn();
}

// The amount is passed in because the shared one may be forgotten by now; the bonus is still read
// from the shared state.
void SingleResultView::showWinPopup(Money won) const {
    win_popup_.show(won, sfs_global_.bonus);
    screen_["mono_you_win_coin_anim"].gotoAndPlay(2);
}

// The centre digit, its bonus and the win text stay on the screen; hideCentre() and clearWinText()
// take them away.
void SingleResultView::endDisplay() const {
    win_popup_.hide();
    wheel_glow_.hideAndRewind();
    hide_highlights();
}

void SingleResultView::hideCentre() const {
    wheel_glow_.hideAndRewind();
    center_bonus_final_.hide();
    center_result_.hide();
}

void SingleResultView::clearWinText() const {
    totalwin_txt_.setText(Money().twoDecimals());
}

void SingleResultView::hide_highlights() const {
    for (const Object& highlight : highlights_)
        highlight.gotoAndStop(highlight_off_frame);
}

void SingleResultView::displayhistory_fn() const {
    for (int index = 0; index < history_length; ++index)
        showPastDraw(history_boxes_[index], index);
    screen_["mono_his_high"].showFromStart();
}

// The digit decides for the whole box. If the entry is missing or is no whole number up to 9, the
// box goes to its empty frame and its texts are cleared.
void SingleResultView::showPastDraw(const Object& box, int index) const {
    const std::optional<int> digit =
        entryOf(sfs_global_.history_winNo, index).wholeUpTo(SingleBoard::digits - 1);
    // Without a digit the bonus counts as 1, so a multiplier in the other list cannot show on an
    // empty box.
    const double bonus = digit ? entryOf(sfs_global_.history_bonus, index).number().value_or(1) : 1;
    const QString number = digit ? QString::number(*digit) : QString();
    // A 7 goes to frame 8, as the frames count from 1.
    box.gotoAndStop(digit ? *digit + 1 : empty_box_frame);
    box["time_txt"].setText(digit ? entryOf(sfs_global_.history_time, index).text() : QString());
    // The number goes into one of two texts, depending on whether there is a bonus. Both are
    // written each time, so nothing stays from the draw that the box showed before.
    box["number_txt"].setText(bonus > 1 ? QString() : number);
    box["bonusnumber_txt"].setText(bonus > 1 ? number : QString());
    showBonus(box["bns"], bonus);
}

} // namespace tozaro::numbers
