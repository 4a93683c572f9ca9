/*
 * Runs the cells, countdown and result display of a two-digit game on top of `GridGame`. While
 * betting is open, the pointer lights cells and a held press keeps staking. At the draw,
 * `hideResult` clears the wheel's centre, and once the rings stand still `showResult` empties the
 * board, shows the win and lights the winning cells. The order inside `showResult` matters,
 * because emptying the board also resets the win text and the cell looks.
 */
#include "games/numbers/double_game.h"

#include "games/bonus.h"
#include "games/numbers/grid_history.h"
#include "games/numbers/open_buttons.h"

namespace tozaro::numbers {
namespace {

constexpr int yellow_from = 20;
constexpr int red_from = 10;
constexpr Duration arrow_delay = 500ms;

} // namespace

DoubleGame::DoubleGame(Root& owner, const GridRow& game_row, PrintHooks& printer)
    : GridGame(owner, game_row, printer), andar_(addDigitCells("Asingle_")),
      bahar_(addDigitCells("Bsingle_")), grid_(addGrid(scene["double_window"])),
      timer_slide_(scene["timer_slide"]), wheel_arrow_(scene["wheel_arrow"]),
      centre_(scene["doubleCenter"]), glow_(scene["win_glow_rotation_mc"]) {}

void DoubleGame::Inital_Scene() {
    GridGame::Inital_Scene();
    timer_slide_.set("period", sfs_global.game_total_counter);
    timer_slide_.gotoAndStop(sfs_global.game_total_counter);
    showBar("redMc");
    showNoWin();
    double_history_fn(scene["wheel_number_history"], sfs_global);
}

void DoubleGame::openBoard(Handles& hooks) {
    GridGame::openBoard(hooks);
    openPicks(hooks, scene, "doublRand_", {5, 10, 15, 20, 25, 50, 75}, Event::click,
              [this](int count) { pickRandomly(grid_, count); });
}

void DoubleGame::closeBoard() {
    GridGame::closeBoard();
    // The hooks are dropped before this runs, so no `out` will come for a cell under the pointer.
    // Redrawing all cells takes its hover light away, and the result lights too.
    cells_.redrawAll();
}

void DoubleGame::showEmptyBoard() {
    GridGame::showEmptyBoard();
    showNoWin();
}

void DoubleGame::openCell(Handles& hooks, int index) {
    const Object& cell = cells_[index];
    hooks += cell.on(Event::press, [this, index] { addCoins_fn(index); });
    // An empty cell lights up as well, with stake 0, but gets no tooltip. `out` makes it plain
    // again.
    hooks += cell.on(Event::over, [this, index] {
        cells_.showStake(index);
        showTooltip(index);
    });
    hooks += cell.on(Event::out, [this, index] {
        tooltip_.hide();
        cells_.redraw(index);
    });
    for (const Event event : {Event::release, Event::release_outside, Event::out})
        hooks += cell.on(event, [this] { endHold(); });
}

// The first chip is placed before the messages are cleared; the repeats of the hold leave the
// messages alone.
void DoubleGame::addCoins_fn(int index) {
    hold([this, index] {
        soundChip();
        placeChip(index);
        showTooltip(index);
    });
    messages.showInLine("");
    messages.clearBanner();
}

void DoubleGame::betRemoving_fn(int index) {
    // On a right press the pointer is still over the cell, so it stays lit with stake 0 until
    // `out` redraws it.
    if (board_.takeBackAll(index) > 0)
        cells_.showStake(index);
}

void DoubleGame::showNoWin() {
    win_txt_.setText("0");
}

void DoubleGame::showCountdown(int seconds) {
    timer_slide_["min_txt"].setText(QString::number(seconds));
}

void DoubleGame::showElapsed(int seconds_left) {
    if (seconds_left < ticks_below && !isSpinning())
        root.sounds.play(sounds::tripple_snd);
    // With `game_total_counter` at 60 and 45 seconds left, the slide stands at frame 15.
    timer_slide_.gotoAndStop(sfs_global.game_total_counter - seconds_left);
}

void DoubleGame::showTick(int seconds) {
    // Both limits belong to the more urgent colour: 10 is red, 11 to 20 yellow, 21 green.
    showBar(seconds <= red_from ? "redMc" : seconds <= yellow_from ? "yellowMc" : "greenMc");
}

void DoubleGame::showBar(const QString& lit_bar) {
    const Object bars = timer_slide_["timerBarMc.barContainerMc"];
    for (const char* name : {"greenMc", "yellowMc", "redMc"})
        bars[name].setVisible(name == lit_bar);
}

void DoubleGame::hideResult() {
    // Stops a delayed arrow that is still to come, which would otherwise appear after the hide.
    wheelArrow_timer.reset();
    wheel_arrow_.hide();
    centre_.gotoAndStop(1);
    showBonus(centre_["bonus"], 1);
}

void DoubleGame::showResult() {
    wheelArrow_timer = root.scheduler.after(arrow_delay, [this] { wheel_arrow_.show(); });
    wheel_arrow_["wheel_1_txt"].setText(QString::number(sfs_global.double_pos_1));
    wheel_arrow_["wheel_2_txt"].setText(QString::number(sfs_global.double_pos_2));
    centre_.gotoAndPlay(2);
    centre_["box.txt"].setText(resultText());
    showBonus(centre_["bonus"], sfs_global.bonus);
    double_history_fn(scene["wheel_number_history"], sfs_global);
    clear_all_bet_position();
    // Must follow `clear_all_bet_position`, which writes "0" here by way of `showEmptyBoard`.
    win_txt_.setText(sfs_global.win_amount.plain());
    if (sfs_global.win_amount > 0)
        celebrate();
    endResultDisplay();
    // Comes after the board was emptied, since that redraws every cell and would put these lights
    // out.
    DisplyWin_no();
}

void DoubleGame::celebrate() {
    showWinPopup();
    glow_.showFromStart();
    // The timer is kept in the global state, and `~Game` resets it, so it cannot fire on a screen
    // that is gone.
    sfs_global.winpop_timer =
        root.scheduler.after(WinPopup::shown_for, [this] { winpop_timercomplete_fn(); });
}

void DoubleGame::winpop_timercomplete_fn() {
    hideWinPopup();
    glow_.hideAndRewind();
    showNoWin();
}

void DoubleGame::DisplyWin_no() {
    // With `double_pos_1` 4 and `double_pos_2` 7, this lights Andar 7, Bahar 4 and the grid's cell
    // 47.
    cells_.showResultLight(andar_ + sfs_global.double_pos_2);
    cells_.showResultLight(bahar_ + sfs_global.double_pos_1);
    cells_.showResultLight(grid_.cell(10 * sfs_global.double_pos_1 + sfs_global.double_pos_2));
}

} // namespace tozaro::numbers
