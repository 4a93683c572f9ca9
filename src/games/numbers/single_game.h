/*
 * Declares the one-digit game, which fills in the steps of the Game base class and shares the work
 * among a board, a wheel and two views. The overrides are the way in; the other private methods
 * carry a spin on to its result and reset.
 */
#pragma once

#include "games/game.h"
#include "games/numbers/single_board_view.h"
#include "games/numbers/single_result_view.h"
#include "games/numbers/single_row.h"
#include "model/numbers/single_wheel.h"

namespace tozaro::numbers {

/// Dodeve Duvura: one digit is drawn, with a bonus multiplier.
class SingleGame : public Game {
public:
    SingleGame(Root& owner, const SingleRow& game_row, PrintHooks& printer);

    Board& board() override { return board_; }

private:
    void Inital_Scene() override;
    void openBoard(Handles& hooks) override;
    void closeBoard() override;
    void showEmptyBoard() override;
    void onChipChosen() override;

    void showCountdown(int seconds) override;
    void showTick(int seconds) override;
    void showTimeBar(int seconds) const;
    // Clears the shown amount alone; the win itself is dropped by forgetWin() elsewhere.
    void resetWin() override { result_view_.clearWinText(); }

    void StartSpin() override;
    // The frame loop from StartSpin() is already running, so the wheel just needs its target.
    void onLateResult() override { startFinalSpin(); }
    void startFinalSpin();
    void rotate_wheel_fn();
    void showResult();
    void audioComplete(Money won);
    void reset_values_fn();
    [[nodiscard]] int drawnDigit() const { return static_cast<int>(sfs_global.winNo); }

    // Must stay above board_view_, whose constructor asks the board for its size.
    SingleBoard board_;
    SingleWheel wheel_;
    SingleBoardView board_view_;
    SingleResultView result_view_;
    Object mono_wheel;
    Object mono_time_txt;
    Object mono_timer_masktop;
    Handle spin_;
    Handle s1Channel;
};

} // namespace tozaro::numbers
