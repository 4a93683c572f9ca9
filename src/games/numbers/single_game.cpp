/*
 * Runs the one-digit game from the countdown through the spin to the result. A frame loop turns
 * the wheel; once the draw is known, the wheel is sent to its digit, and its stop brings up the
 * result. The end of the closing sound then leads to the reset, at once or after the win popup. A
 * result can be there before the spin starts or come during it, and both ways meet in
 * startFinalSpin().
 */
#include "games/numbers/single_game.h"

#include <algorithm>

namespace tozaro::numbers {
namespace {

/// Where the time bar's mask stands as a period begins, and how far it moves each second.
constexpr double mask_start = 1007.95;
constexpr double maskposinc = 1.6;

} // namespace

SingleGame::SingleGame(Root& owner, const SingleRow& game_row, PrintHooks& printer)
    : Game(owner, game_row, printer), board_(sfs_global, game_row.maxVal),
      board_view_(root, scene, board_, messages, [this] { showMoney(); }),
      result_view_(scene, sfs_global), mono_wheel(scene["mono_wheel"]),
      mono_time_txt(scene["mono_time_txt"]), mono_timer_masktop(scene["mono_timer_masktop"]) {}

void SingleGame::Inital_Scene() {
    sfs_global.clearReport();
    result_view_.displayhistory_fn();
    wheel_.restOn(drawnDigit());
    mono_wheel.setRotation(wheel_.rotation());

    const Object bar = scene["mono_timer_mask"];
    bar.set("maskStart", mask_start);
    bar.set("maskStep", maskposinc);
    bar.set("period", sfs_global.game_total_counter);
    // A negative time left counts as 0, which puts the mask at the end of its way.
    showTimeBar(std::max(sfs_global.time_remaining, 0));
}

void SingleGame::openBoard(Handles& hooks) {
    board_view_.open(hooks, [this] { PurchaseTicket_fn(); });
}

// Closing also drops the win, so whatever still needs the amount must have taken a copy before.
void SingleGame::closeBoard() {
    board_view_.close();
    result_view_.hideCentre();
    result_view_.clearWinText();
    forgetWin();
}

void SingleGame::showEmptyBoard() {
    board_view_.show();
}

void SingleGame::onChipChosen() {
    root.sounds.play(sounds::mono_coin_select_snd);
}

// 75 seconds are shown as "01 : 15". The fixed "0" in front fits minutes from 0 to 9.
void SingleGame::showCountdown(int seconds) {
    mono_time_txt.setText("0" + QString::number(seconds / 60) + " : " + padded(seconds % 60, 2));
}

void SingleGame::showTick(int seconds) {
    if (seconds < ticks_below) {
        root.sounds.play(sounds::tripple_snd);
        messages.showInLine("NO MORE PLAY");
    }
    showTimeBar(seconds);
}

// With a period of 60 and 45 seconds left, 15 have passed and the mask stands at 1007.95 + 1.6 *
// 15 = 1031.95.
void SingleGame::showTimeBar(int seconds) const {
    const int elapsed = sfs_global.game_total_counter - seconds;
    mono_timer_masktop.setPosition({mask_start + maskposinc * elapsed, 0});
}

void SingleGame::StartSpin() {
    if (sfs_global.draw_completed)
        startFinalSpin();
    else
        root.sounds.playAlone(sounds::mono_whl_rotation_snd);
    // The same loop serves both cases: a late result changes how the wheel advances, not what
    // drives it.
    spin_ = root.scheduler.eachFrame([this] { rotate_wheel_fn(); });
    result_view_.showSpinning();
}

void SingleGame::startFinalSpin() {
    wheel_.slowDownTo(drawnDigit());
    mono_wheel.setRotation(wheel_.rotation());
    root.sounds.playAlone(sounds::mono_wheel_rotation_snd);
}

void SingleGame::rotate_wheel_fn() {
    const bool stopped = wheel_.advance();
    mono_wheel.setRotation(wheel_.rotation());
    if (stopped) {
        // The loop is dropped before the result is shown, so one spin gives one result.
        spin_.reset();
        showResult();
    }
}

void SingleGame::showResult() {
    showNextDraw();
    result_view_.showResult(drawnDigit());
    // Without this the next StartSpin() would take the old draw for a finished new one and head
    // for its digit.
    sfs_global.draw_completed = false;
    // Has to come before the closing sound is started, or it would cut that one off too.
    root.sounds.stopAll();
    // The win is taken along: in a short period, betting closes and forgets it during the sound.
    s1Channel =
        root.sounds.playChannel(sounds::mono_wheel_complete_snd, 1,
                                [this, won = sfs_global.win_amount] { audioComplete(won); });
}

void SingleGame::audioComplete(Money won) {
    if (won <= 0) {
        reset_values_fn();
        return;
    }
    result_view_.showWinPopup(won);
    messages.showLabel("you_win");
    sfs_global.winpop_timer =
        root.scheduler.after(WinPopup::shown_for, [this] { reset_values_fn(); });
}

// Both the losing and the winning path end here. The display, the win and the bets are cleared
// before endResultDisplay() is called.
void SingleGame::reset_values_fn() {
    result_view_.endDisplay();
    forgetWin();
    clear_all_bet_position();
    endResultDisplay();
    // The line still says that there is no more play.
    if (isBettingOpen())
        messages.showInLine("");
}

} // namespace tozaro::numbers
