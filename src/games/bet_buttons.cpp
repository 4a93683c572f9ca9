/*
 * Keeps the four bet buttons and the info button in step with the state of betting, using their
 * light both as look and as gate. The constructor captions them and leaves them dark, open() hooks
 * and lights them, and close() darkens all five. In between, blackAndWhite_buttons() must be
 * called after each change of stakes, since nothing here watches the board.
 */
#include "games/bet_buttons.h"

namespace tozaro {
namespace {

// The light is tested when the event arrives, not when the hook is made, so a button darkened
// later stops acting although its hook remains.
Handle hookWhileLit(const Object& button, Event event, const Task& action) {
    return button.on(event, [button, action] {
        if (button.lit())
            action();
    });
}

} // namespace

BetButtons::BetButtons(const Object& screen, const QString& prefix,
                       const ForBetButtons<QString>& captions, const Board& board,
                       const global& sfs_global)
    : buttons_{screen[prefix + "_double_btn"], screen[prefix + "_clear_btn"],
               screen[prefix + "_previous_btn"], screen[prefix + "_bet_btn"]},
      info_btn_(screen[prefix + "_info_btn"]), board_(board), sfs_global_(sfs_global) {
    buttons_.double_up["lbl_txt"].setText(captions.double_up);
    buttons_.clear["lbl_txt"].setText(captions.clear);
    buttons_.repeat["lbl_txt"].setText(captions.repeat);
    buttons_.bet["lbl_txt"].setText(captions.bet);
    close();
}

void BetButtons::open(Handles& hooks, const ForBetButtons<Task>& actions) const {
    hooks += hookWhileLit(buttons_.double_up, Event::press, actions.double_up);
    hooks += hookWhileLit(buttons_.clear, Event::press, actions.clear);
    hooks += hookWhileLit(buttons_.repeat, Event::click, actions.repeat);
    hooks += hookWhileLit(buttons_.bet, Event::click, actions.bet);
    // Must come before blackAndWhite_buttons(), which returns at once while the info button is
    // dark.
    info_btn_.setLit(true);
    blackAndWhite_buttons();
}

void BetButtons::close() const {
    for (const Object& button :
         {buttons_.double_up, buttons_.clear, buttons_.repeat, buttons_.bet, info_btn_})
        button.setLit(false);
}

void BetButtons::blackAndWhite_buttons() const {
    // The info button is lit exactly while betting is open.
    if (!info_btn_.lit() || sfs_global_.time_remaining <= looks_freeze_at)
        return;
    const bool staked = sfs_global_.total_bet > 0;
    // Doubling costs the present total once more: with 30 staked, a credit of 30 lights the button
    // and a credit of 20 does not.
    buttons_.double_up.setLit(staked && sfs_global_.total_bet <= sfs_global_.player_credit);
    buttons_.clear.setLit(staked);
    buttons_.bet.setLit(staked);
    buttons_.repeat.setLit(board_.canRepeat());
}

} // namespace tozaro
