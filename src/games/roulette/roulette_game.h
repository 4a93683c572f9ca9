/*
 * Declares the roulette screen, which joins a board, its table, buttons, clock and wheel to the
 * Game base. The base's calls are passed on to these parts, and the steps of a result run in the
 * order in which they are declared here.
 */
#pragma once

#include "games/bet_buttons.h"
#include "games/game.h"
#include "games/roulette/history.h"
#include "games/roulette/ring_clock.h"
#include "games/roulette/roulette_row.h"
#include "games/roulette/table_view.h"
#include "games/roulette/wheel_view.h"
#include "games/win_popup.h"
#include "model/roulette/roulette_board.h"

namespace tozaro::roulette {

/// The screen of American Roulette.
class RouletteGame : public Game {
public:
    RouletteGame(Root& owner, const RouletteRow& game_row, PrintHooks& printer);

    Board& board() override { return board_; }

private:
    void Inital_Scene() override;

    // Betting
    void openBoard(Handles& hooks) override;
    void closeBoard() override { buttons_.close(); }
    void showEmptyBoard() override { table_.showAllStakes(); }
    void onChipChosen() override { Play_Sound(sounds::coin_clickSnd); }
    // Overridden so that a clearing begun by the base also renews the win text and the buttons.
    void clear_all_bet() override;
    void add_coin_fn(int index);
    void right_click_coin_fn(int index);
    void double_bet_clicked();
    void clear_all_bet_clicked();
    void repeat_bet_clicked();
    void showStakesChanged(const Sound& sound);

    // The draw
    void showCountdown(int seconds) override { clock_.writeFigure(seconds); }
    void showElapsed(int seconds_left) override { clock_.turnRings(seconds_left); }
    void showTick(int seconds) override;
    // The last draw's close-up slides away before the new result is asked for.
    void beforeFetch() override { his_wheel_.hide_his_wheel(); }
    void StartSpin() override;
    void onLateResult() override { check_Result(); }
    void check_Result();

    // The result, step by step from the ball's drop
    void onJumpAnimationCompleted();
    void show_his_winNum();
    void winNumber_sound();
    void Color_Sound();
    void show_win_pops();
    void winpop_timercomplete_fn();

    void showWin() const;
    [[nodiscard]] int winNo() const { return static_cast<int>(sfs_global.winNo); }

    // Stays ahead of table_ and buttons_, which are built with it: members are made in this order
    // and destroyed in reverse.
    RouletteBoard board_;
    TableView table_;
    BetButtons buttons_;
    RingClock clock_;
    WheelView wheel_;
    HistoryWheel his_wheel_;
    WinPopup win_popup_;
    // The wait between the start of a spin and the first look at the result.
    Handle Delay_interval_;
    Handle clrSound_interval_;
};

} // namespace tozaro::roulette
