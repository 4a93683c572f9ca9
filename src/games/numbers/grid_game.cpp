/*
 * Carries a round from the first chip to the result on the wheel. Controls change `board_`, and
 * then the cells and the money are drawn from it. `StartSpin` begins a task for each frame; the
 * rings turn freely until the result is known, then slow down to its digits. When the last one
 * stops, `endSpin` ends the task and hands over to the game's `showResult`.
 */
#include "games/numbers/grid_game.h"

#include "games/numbers/open_buttons.h"

namespace tozaro::numbers {

// `rules` is declared before the members that are built from it. `resultDigits` reads nothing else
// of this object, so it can be called while `spin_` is being made, and the rings start at the
// digits now in `sfs_global`.
GridGame::GridGame(Root& owner, const GridRow& game_row, PrintHooks& printer)
    : Game(owner, game_row, printer), rules(game_row), board_(sfs_global, rules.cells),
      tooltip_(scene[rules.tooltip]), win_txt_(scene[rules.win_txt]),
      win_popup_(scene, rules.win_popup), spin_(rules.spin, resultDigits()) {
    for (const RingRules& ring : rules.spin.rings)
        rings_.push_back(scene[ring.name]);
}

int GridGame::addDigitCells(const QString& stem) {
    return cells_.add(scene.numbered(stem, grid_side));
}

HundredGrid& GridGame::addGrid(const Object& window) {
    // Games keep the returned reference. It stays valid as more grids are added, because a deque
    // does not move its elements when it grows at the end.
    return grids_.emplace_back(window, rules.selector_prefix, cells_,
                               static_cast<LineBets&>(*this));
}

void GridGame::Inital_Scene() {
    showRings();
    if (sfs_global.time_remaining < opens_from)
        messages.say(rules.late_entry_text);
}

void GridGame::openBoard(Handles& hooks) {
    for (int index = 0; index < board_.size(); ++index) {
        openCell(hooks, index);
        // `showMoney` is called here and not in `betRemoving_fn`, so that `takeBackLine` can clear
        // many cells and write the money once.
        hooks += cells_[index].on(Event::right_press, [this, index] {
            betRemoving_fn(index);
            showMoney();
        });
    }
    for (HundredGrid& grid : grids_)
        grid.open(hooks);
    openButton(hooks, scene[rules.buy_btn], Event::press, [this] { PurchaseTicket_fn(); });
    openButton(hooks, scene[rules.previous_btn], Event::click, [this] { previousBet_fn(); });
    openButton(hooks, scene[rules.clear_btn], Event::press, [this] { clear_all_bet(); });
    for (const auto& [name, factor] : rules.multiply_btns)
        openButton(hooks, scene[name], Event::press, [this, by = factor] { multiplyBets(by); });
}

void GridGame::closeBoard() {
    hideWinPopup();
    // The release hooks are gone by now, so a hold left running would go on staking after the
    // close.
    endHold();
    tooltip_.hide();
}

void GridGame::showEmptyBoard() {
    cells_.redrawAll();
    for (const HundredGrid& grid : grids_)
        grid.darkenSelectors();
}

Placing GridGame::placeChip(int index) {
    const Placing outcome = board_.addCoin(index);
    // Any other outcome leaves the cell, the money and the win text as they were.
    if (outcome == Placing::placed) {
        cells_.showStake(index);
        showMoney();
        onStaked();
    }
    return outcome;
}

void GridGame::soundChip() {
    if (sfs_global.player_credit >= sfs_global.coinValue)
        root.sounds.play(sounds::tripple_coin_snd);
}

void GridGame::hold(const Task& step) {
    // The first step runs at once, the next after a full period. With a period of 200 ms, a press
    // of 500 ms stakes three times: at 0, 200 and 400.
    step();
    hold_ = root.scheduler.every(rules.hold_period, step);
}

bool GridGame::holdLine(const Line& line) {
    if (sfs_global.player_credit <= sfs_global.coinValue)
        return false;
    // The line is copied into the task, since the repeats run after this call has returned.
    hold([this, line] {
        soundChip();
        for (const int index : line)
            placeChip(index);
    });
    return true;
}

void GridGame::takeBackLine(const Line& line) {
    for (const int index : line)
        betRemoving_fn(index);
    showMoney();
}

void GridGame::pickRandomly(const HundredGrid& grid, int count) {
    // `cell(0)` is the board's index of the grid's first cell, so the picks fall in this grid and
    // not among the digit cells.
    board_.pickRandomly(grid.cell(0), count, root.platform.random);
    grid.redrawCells();
    showMoney();
    onStaked();
}

void GridGame::previousBet_fn() {
    if (!board_.repeat_bet())
        return;
    // Betting can reopen while the result lights are still on. Redrawing just the staked cells
    // keeps them.
    cells_.redrawStaked();
    showMoney();
    onStaked();
}

void GridGame::multiplyBets(int factor) {
    board_.multiplyAll(factor);
    cells_.redrawStaked();
    showMoney();
}

bool GridGame::showTooltip(int index) {
    if (!cells_.isStaked(index))
        return false;
    tooltip_["tool_no"].setText(board_.string_no(index));
    tooltip_["tool_play"].setText(QString::number(board_.stakeOn(index)));
    tooltip_["tool_win"].setText(QString::number(board_.prospectiveWin(index)));
    showAtPointer(tooltip_);
    return true;
}

void GridGame::showAtPointer(const Object& tip) {
    tip.setPosition(root.stage.pointer().position());
    tip.show();
}

void GridGame::StartSpin() {
    // `draw_completed` tells that the result is in already. Otherwise the rings have no target
    // until `onLateResult` gives them one.
    if (sfs_global.draw_completed)
        spin_.slowDownTo(resultDigits());
    else
        spin_.turnFreely();
    turning_ = root.scheduler.eachFrame([this] { rotate_wheel_fn(); });
    hideResult();
    messages.say(rules.spin_text);
    root.sounds.playAlone(rules.drum);
}

void GridGame::onLateResult() {
    // `takeResult` stores the result before it calls this, so the digits read here are the new
    // ones.
    spin_.slowDownTo(resultDigits());
}

std::vector<int> GridGame::resultDigits() const {
    std::vector<int> digits;
    // The row lists pointers to members of the global state; their order is the order in which the
    // digits go to the spin.
    for (const auto digit : rules.descriptor.digits)
        digits.push_back(sfs_global.*digit);
    return digits;
}

QString GridGame::resultText() const {
    return padded(static_cast<int>(sfs_global.winNo), static_cast<int>(rings_.size()));
}

void GridGame::rotate_wheel_fn() {
    // `advance` moves the rings by one frame and tells which of them stopped in it.
    for (const int ring : spin_.advance())
        onRingStopped(ring);
    showRings();
    // Comes last, so that the final angles are drawn before the result is shown.
    if (!spin_.isTurning())
        endSpin();
}

void GridGame::showRings() {
    for (int ring = 0; ring < std::ssize(rings_); ++ring)
        rings_[ring].setRotation(spin_.angle(ring));
}

void GridGame::endSpin() {
    turning_.reset();
    sfs_global.game_count += 1;
    // From here on the win counts as shown: `forgetWin` spares it while this flag is set, and the
    // next `hideWinPopup` now sets it to 0.
    sfs_global.draw_completed = false;
    // Follows the change of `game_count`, which it writes on the screen.
    showNextDraw();
    root.sounds.playAlone(rules.wheel_end_sound);
    showResult();
}

void GridGame::hideWinPopup() {
    win_popup_.hide();
    forgetWin();
}

} // namespace tozaro::numbers
