/*
 * Declares one screen class that serves all the card games, each object being shaped by the
 * CardRow it is given. The overrides are private because Game calls them, some to open and close
 * betting and others to take a draw through countdown, spin and result. The board, its views, the
 * buttons and the wheel are members that live as long as the game.
 */
#pragma once

#include "games/cards/board_view.h"
#include "games/cards/history_strip.h"
#include "games/cards/result_display.h"
#include "games/cards/wall_clock.h"
#include "games/cards/wheel_view.h"
#include "games/game.h"

namespace tozaro::cards {

/// The screen of any of the five card games.
class CardGame final : public Game {
public:
    // `card_row` is kept by reference and must outlive the game.
    CardGame(Root& owner, const CardRow& card_row, PrintHooks& printer);

    Board& board() override { return board_; }

private:
    void Inital_Scene() override;
    void reset_game_scene();
    void Play_Sound(const Sound& sound) override;
    void Toggle_Sound();

    // Betting
    void openBoard(Handles& hooks) override;
    void closeBoard() override;
    void onChipChosen() override;
    void bettingStarts(int card);
    void row_column_fn(int line);
    void random_clicked(int count);
    void double_bet_clicked();
    void repeat_bet_clicked();
    void clear_all_bet() override;
    void showChip(Outcome outcome);
    void showRefusal(Outcome outcome);
    /// Unless `text` is empty.
    void sayInLine(const QString& text) const;
    void showTakenBack(int chips);
    void showStakes();
    void showEmptyBoard() override;

    // The draw
    void showCountdown(int seconds) override;
    void showElapsed(int seconds_left) override;
    void showTick(int seconds) override;
    void resetWin() override;
    // Wipes the previous result from the screen and refreshes the money before a new result is
    // fetched.
    void beforeFetch() override { reset_game_scene(); }
    void onResult() override;
    void StartSpin() override;
    void show_Result();
    void fnOnSetWheelWin();
    void announceWin();
    void winpop_timercomplete_fn();
    /// The key of the card that was drawn last.
    [[nodiscard]] QString winCard() const { return row_.deck.wincard_name(sfs_global.winNo); }

    const CardRow& row_;
    // Members are built in the order they are declared. The board needs row_ for its deck and
    // limits, and the view and buttons below take a reference to the board, so keep this order.
    CardBoard board_;
    BoardView board_view_;
    BetButtons buttons_;
    WheelView wheel_;
    ResultDisplay result_;
    HistoryStrip history_;
    // Empty unless the row has a clock; Inital_Scene() fills it.
    std::optional<WallClock> clock_;
    bool mute_ = false;
    Handle sfx_channel_;
    Handle Delay_interval_;
};

} // namespace tozaro::cards
