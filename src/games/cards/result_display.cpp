/*
 * Takes the objects around the wheel through one draw: the bonus animation gives way to the bonus
 * window, the window makes room for the card, and a win adds its animations and popup. The caller
 * picks the moment of each step, and what differs between games is read from `row_`.
 */
#include "games/cards/result_display.h"

#include "games/bonus.h"

namespace tozaro::cards {
namespace {

constexpr Duration bonus_shrinks_in = 500ms;
constexpr int resting_highlight = 5;

} // namespace

// The window's starting position is read here, before a tween can move it, because
// Show_Final_Bonus puts the window back there in each draw.
ResultDisplay::ResultDisplay(const Object& screen, const CardRow& row)
    : row_(row), card_{screen["street_win"], screen["suite_win"]},
      Bonus_Anim_(screen["Bonus_Anim"]), bonus_window_(screen["bonus_window"]),
      bonus_position_(bonus_window_.position()), highlight_mc_(screen["highlight_mc"]),
      win_popup_(screen, row.own("_win_popup")),
      win_txt_(screen["win_txt"]), win_animations_{screen["glow_rotation_mc"], screen["anim01_mc"],
                                                   screen["anim02_mc"]} {
    if (row.has_win_ground)
        win_animations_.push_back(screen["winbg_mc"]);
    if (row.inLines()) {
        win_animations_.push_back(screen["Recent_His_Anim"]);
        // In the other layout `win_amount_box_` stays empty, which is why it is tested before each
        // use.
        win_amount_box_ = screen["win_amount_box"];
    }
    zeroWin();
}

void ResultDisplay::reset() const {
    takeWinAway();
    card_.hide();
    for (const Object& clip : {highlight_mc_, bonus_window_, Bonus_Anim_})
        clip.hideAndRewind();
}

void ResultDisplay::showSpinning() const {
    if (row_.win_text.emptied_at_spin)
        win_txt_.setText("");
    card_.hide();
    bonus_window_.hide();
    Bonus_Anim_.showAndPlay();
}

void ResultDisplay::Show_Final_Bonus(double bonus) {
    Bonus_Anim_.hideAndRewind();
    // putBonusAway may have moved and shrunk the window in the last draw, so its tweens are
    // dropped before place and scale are set back.
    bonus_tweens_.clear();
    bonus_window_.setPosition(bonus_position_);
    bonus_window_.setScale(1);
    showBonus(bonus_window_, bonus);
    bonus_window_.show();
}

void ResultDisplay::putBonusAway(double bonus) {
    // Without `keeps_plain_bonus`, a bonus of 1 is just hidden, while a bonus of 2 travels and
    // shrinks at the same time, over half a second.
    if (bonus > 1 || row_.keeps_plain_bonus) {
        bonus_tweens_ +=
            bonus_window_.moveTo(bonus_window_.get("restingPlace").toPointF(), bonus_shrinks_in);
        bonus_tweens_ +=
            bonus_window_.scaleTo(bonus_window_.get("restingScale").toDouble(), bonus_shrinks_in);
    } else {
        bonus_window_.hide();
    }
}

void ResultDisplay::showCard(const QString& key, Money won) const {
    card_.show(key, row_.rank_frames);
    if (row_.highlights_result)
        highlight_mc_.showAndPlay();
    win_txt_.setText(won.twoDecimals());
}

void ResultDisplay::celebrate(double bonus, Money won) const {
    if (win_amount_box_)
        win_amount_box_.play();
    WinAnimations(true);
    win_popup_.show(won, bonus);
}

void ResultDisplay::end() const {
    win_popup_.hide();
    if (row_.highlights_result)
        highlight_mc_.gotoAndStop(resting_highlight);
    takeWinAway();
}

void ResultDisplay::zeroWin() const {
    win_txt_.setText(Money().twoDecimals());
    if (win_amount_box_)
        win_amount_box_.gotoAndStop(1);
}

void ResultDisplay::WinAnimations(bool on) const {
    for (const Object& clip : win_animations_) {
        if (on)
            clip.showAndPlay();
        else
            clip.hideAndRewind();
    }
}

void ResultDisplay::takeWinAway() const {
    WinAnimations(false);
    if (win_amount_box_)
        win_amount_box_.gotoAndStop(1);
    // Without this rule the amount outlasts the display, until zeroWin, a spin that empties it or
    // the next showCard replaces it.
    if (row_.win_text.zeroed_after_display)
        zeroWin();
}

} // namespace tozaro::cards
