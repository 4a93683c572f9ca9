#pragma once

#include "games/game.h"
#include "games/numbers/hundred_grid.h"
#include "games/win_popup.h"
#include "model/numbers/ring_spin.h"

#include <deque>

namespace tozaro::numbers {

/// What the two games with hundred-cell grids differ in, besides what all games do.
struct GridRow : GameRow {
    std::vector<CellKind> cells;
    /// What the names of the row and column selectors begin with.
    QString selector_prefix;
    /// A held control stakes again after this long.
    Duration hold_period{};
    QString buy_btn;
    QString previous_btn;
    QString clear_btn;
    /// The buttons that multiply every stake, with their factors.
    std::vector<std::pair<QString, int>> multiply_btns;
    QString tooltip;
    QString win_txt;
    QString win_popup;
    /// Said on an entry that is too late for betting.
    QString late_entry_text;
    /// Said, and played, at the draw time.
    QString spin_text;
    Sound drum;
    Sound wheel_end_sound;
    SpinRules spin;
};

/// What Ziviza Veduve and Durizi Duruza share: digit cells and grids that take one chip at a
/// time, the quick bets, the tooltip, and rings that spin to the result's digits.
class GridGame : public Game, private LineBets {
public:
    [[nodiscard]] Board& board() final { return board_; }

protected:
    GridGame(Root& owner, const GridRow& game_row, PrintHooks& printer);

    /// Hooks what the game does when the pointer enters, leaves or presses a cell.
    virtual void openCell(Handles& hooks, int index) = 0;
    /// What the right button does to one cell.
    virtual void betRemoving_fn(int index) = 0;
    /// After a chip, a pick or a repeat has put stakes on the board.
    virtual void onStaked() {}
    /// Takes the last result off the wheel at the draw time.
    virtual void hideResult() = 0;
    virtual void onRingStopped(int /*ring*/) {}
    /// The last ring has stopped.
    virtual void showResult() = 0;

    void Inital_Scene() override;
    void openBoard(Handles& hooks) override;
    void closeBoard() override;
    void showEmptyBoard() override;

    /// Digit cells and grids must be added in the order of the row's `cells`.
    int addDigitCells(const QString& stem);
    HundredGrid& addGrid(const Object& window);

    /// One chip on one cell.
    Placing placeChip(int index);
    /// The chip sound, if the balance covers a chip.
    void soundChip();
    /// Runs `step` now, and again and again until the hold ends.
    void hold(const Task& step);
    void endHold() final { hold_.reset(); }
    void pickRandomly(const HundredGrid& grid, int count);

    /// Shows the tooltip of a cell that holds a stake, and tells whether it did.
    bool showTooltip(int index);
    void showAtPointer(const Object& tip);

    [[nodiscard]] bool isSpinning() const { return spin_.isTurning(); }
    /// The result with all its digits, as in "07".
    [[nodiscard]] QString resultText() const;
    void showWinPopup() const { win_popup_.show(sfs_global.win_amount, sfs_global.bonus); }
    void hideWinPopup();

    const GridRow& rules;
    GridBoard board_;
    CellView cells_{board_};
    const Object tooltip_;
    const Object win_txt_;

private:
    bool holdLine(const Line& line) final;
    void takeBackLine(const Line& line) final;
    void previousBet_fn();
    void multiplyBets(int factor);

    void StartSpin() final;
    void onLateResult() final;
    [[nodiscard]] std::vector<int> resultDigits() const;
    void rotate_wheel_fn();
    void showRings();
    void endSpin();

    const WinPopup win_popup_;
    std::deque<HundredGrid> grids_;
    /// There is one pointer, so one hold serves cells, rows and columns alike.
    Handle hold_;
    std::vector<Object> rings_;
    RingSpin spin_;
    Handle turning_;
};

} // namespace tozaro::numbers
