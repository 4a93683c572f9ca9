/*
 * Runs the screen of a three-digit draw: stakes on single, double and triple cells, random picks,
 * hover glow, the countdown and the steps that show a result. When a ring stops, its digit lights
 * up after a short delay, and the last ring leads on to the final result. A timer then clears the
 * bets and ends the display. Steps still waiting are held in result_steps_, which hideResult
 * empties first.
 */
#include "games/numbers/triple_game.h"

#include "games/bonus.h"
#include "games/numbers/grid_history.h"
#include "games/numbers/open_buttons.h"

namespace tozaro::numbers {
namespace {

constexpr int glow_rest_frame = 20;
constexpr int blinks_from = 15;
// Counted from the lighting of the last digit, which itself comes 100 ms after its ring stops, so
// the final result follows that stop by 1600 ms.
constexpr Duration final_result_delay = 1500ms;
constexpr Duration pause_without_win = 1s;

/// What lights up over a ring's digit, and how long after the ring has stopped.
struct Highlight {
    const char* clip;
    const char* text;
    Duration delay;
};

constexpr std::array<Highlight, 3> highlights{{{"blue_top", "blue_triple", 500ms},
                                               {"blue_mid", "blue_double", 500ms},
                                               {"blue_bottom", "blue_single", 100ms}}};

// Red from 10 seconds down, amber from 15 to 11, yellow from 16 up.
QColor clockColor(int seconds) {
    return seconds < 11 ? 0xFA2A05 : seconds < 16 ? 0xEABA53 : 0xFFCC00;
}

} // namespace

// The members are set in the order of their declaration, so the singles are added first, then the
// doubles, then the ten windows. References to the grids are kept, so a grid must stay where it is
// while others are added.
TripleGame::TripleGame(Root& owner, const GridRow& game_row, PrintHooks& printer)
    : GridGame(owner, game_row, printer), singles_(addDigitCells("single_")),
      doubles_(addGrid(scene["double_window"])),
      windows_(scene, [this](const Object& window) -> HundredGrid& { return addGrid(window); }),
      insufficient_tooltip_(scene["insufficient_tooltip"]),
      inner_wheel_(scene["inner_rotating_wheel"]), centre_(scene["mid_wheel_holder"]) {}

void TripleGame::Inital_Scene() {
    GridGame::Inital_Scene();
    tripple_displayHistory_fn(scene["history_mc"], sfs_global);
}

void TripleGame::openBoard(Handles& hooks) {
    windows_.select(0);
    GridGame::openBoard(hooks);
    // The selected window is looked up at the press, so the pick goes to the window chosen by
    // then. The doubles below have just the one grid.
    openPicks(hooks, scene, "tripRand_", {5, 10, 15, 20, 25, 50, 100}, Event::press,
              [this](int count) { pickAnew(windows_.selectedGrid(), count); });
    openPicks(hooks, scene, "dblRand_", {5, 10, 15, 20, 25, 50, 75}, Event::press,
              [this](int count) { pickAnew(doubles_, count); });
}

void TripleGame::closeBoard() {
    GridGame::closeBoard();
    hideTooltips();
}

void TripleGame::showEmptyBoard() {
    GridGame::showEmptyBoard();
    // With the board empty, no selector may go on showing its window as staked.
    windows_.resetSelectors();
}

void TripleGame::openCell(Handles& hooks, int index) {
    const Object& cell = cells_[index];
    hooks += cell.on(Event::press, [this, index] { addCoins_fn(index); });
    hooks += cell.on(Event::over, [this, index] { mouseOverGlow_fn(index); });
    hooks += cell.on(Event::out, [this, index] {
        playGlow(index, "rollout_mc", "rollover_mc");
        hideTooltips();
    });
}

void TripleGame::addCoins_fn(int index) {
    // A refusal for lack of credit is the one outcome that brings up the second tooltip. The chip
    // sound below plays whatever the outcome.
    const bool uncovered = placeChip(index) == Placing::no_credit;
    if (uncovered)
        showAtPointer(insufficient_tooltip_);
    soundChip();
    // showTooltip has to stand first: after a true `uncovered`, || would skip it and the cell's
    // own tooltip would not appear.
    if (showTooltip(index) || uncovered)
        tidyOnLeaving(index);
}

void TripleGame::betRemoving_fn(int index) {
    if (board_.takeBackNewest(index) > 0)
        cells_.redraw(index);
}

void TripleGame::mouseOverGlow_fn(int index) {
    if (showTooltip(index))
        tidyOnLeaving(index);
    playGlow(index, "rollover_mc", "rollout_mc");
}

// The two glow clips take turns: the resting one is parked on its frame while the other plays from
// its start. A cell that does not look plain keeps its look.
void TripleGame::playGlow(int index, const QString& playing, const QString& resting) {
    const Object& cell = cells_[index];
    // The cells of a hidden window have no art.
    if (!cells_.looksPlain(index) || !cell.visible())
        return;
    cell.set("hasGlow", true);
    cell[resting].gotoAndStop(glow_rest_frame);
    cell[playing].gotoAndPlay(1);
}

void TripleGame::tidyOnLeaving(int index) {
    // Kept by cell and not in the betting hooks, so a cell entered before betting closed is still
    // tidied when the pointer leaves it. A new entry replaces the cell's old one, so there is one
    // handle to a cell.
    leaving_[index] = cells_[index].on(Event::out, [this, index] {
        if (!cells_.isStaked(index))
            cells_.redraw(index);
        hideTooltips();
    });
}

void TripleGame::hideTooltips() {
    tooltip_.hide();
    insufficient_tooltip_.hide();
}

void TripleGame::pickAnew(const HundredGrid& grid, int count) {
    grid.darkenSelectors();
    pickRandomly(grid, count);
}

void TripleGame::showCountdown(int seconds) {
    const Object clock = scene["tripple_clock"];
    // The zero in front is fixed, so this suits times below ten minutes: 75 seconds reads 01 and
    // 15.
    clock["tripple_min_txt"].setText("0" + QString::number(seconds / 60));
    clock["tripple_sec_txt"].setText(padded(seconds % 60, 2));
    for (const char* name : {"tripple_min_txt", "tripple_dot_txt", "tripple_sec_txt"})
        clock[name].setColor(clockColor(seconds));
}

void TripleGame::showTick(int seconds) {
    if (seconds < ticks_below && !isSpinning()) {
        root.sounds.play(sounds::tripple_snd);
        messages.say(row.no_more_text);
    }
    const Object time_blink = scene["time_blink"];
    // The blink runs from 15 seconds down to one above the close. If closes_at were 10, it would
    // run from 15 to 11 and rest from 10 on.
    if (seconds <= blinks_from && seconds > row.cycle.closes_at)
        time_blink.play();
    else
        time_blink.gotoAndStop(1);
}

void TripleGame::hideResult() {
    // Emptied before the lights are hidden, or a waiting step could light a digit of the old
    // result again.
    result_steps_.clear();
    for (const Highlight& highlight : highlights)
        scene[highlight.clip].hide();
    scene["winGlow"].hide();
    resetWin();
    inner_wheel_.showAndPlay();
    centre_.gotoAndPlay(1);
    showBonus(centre_["bonus"], 1);
    centre_.hide();
}

// The ring counts from 0 and picks both the highlight and the character of the result text. at()
// throws if either has no such place.
void TripleGame::onRingStopped(int ring) {
    const Highlight& highlight = highlights.at(ring);
    const Object clip = scene[highlight.clip];
    const bool last = ring + 1 == std::ssize(highlights);
    clip[highlight.text].setText(resultText().at(ring));
    // A later step joins the same list from inside this one, so one clear() drops whichever of
    // them is waiting.
    result_steps_ += root.scheduler.after(highlight.delay, [this, clip, last] {
        clip.show();
        // The last ring had its sound when it stopped.
        if (last)
            result_steps_ +=
                root.scheduler.after(final_result_delay, [this] { show_final_result(); });
        else
            root.sounds.play(rules.wheel_end_sound);
    });
}

void TripleGame::showResult() {
    scene["winGlow"].show();
    DisplyWin_no();
    tripple_displayHistory_fn(scene["history_mc"], sfs_global);
    win_txt_.setText(sfs_global.win_amount.plain());
    if (sfs_global.win_amount > 0)
        scene["triple_coin_fly"].gotoAndPlay(2);
}

void TripleGame::DisplyWin_no() {
    // For the digits 4, 0 and 7 the ending is 7: the lights go to single 7, to cell 7 of the
    // doubles and to cell 7 of window 4.
    const int ending = 10 * sfs_global.tripple_pos_2 + sfs_global.tripple_pos_3;
    cells_.showResultLight(singles_ + sfs_global.tripple_pos_3);
    cells_.showResultLight(doubles_.cell(ending));
    cells_.showResultLight(windows_.grid(sfs_global.tripple_pos_1).cell(ending));
    // Unlike select, this leaves the selected window as it was.
    windows_.reveal(sfs_global.tripple_pos_1);
    inner_wheel_.hideAndRewind();
    centre_.showFromStart();
    centre_["win_no_mc.txt"].setText(resultText());
    showBonus(centre_["bonus"], sfs_global.bonus);
}

void TripleGame::show_final_result() {
    const bool won = sfs_global.win_amount > 0;
    if (won)
        showWinPopup();
    // Held in the shared state and not in result_steps_, so hideResult does not clear it. Without
    // a win the wait is one second.
    sfs_global.winpop_timer = root.scheduler.after(won ? WinPopup::shown_for : pause_without_win,
                                                   [this] { winpop_timercomplete_fn(); });
}

void TripleGame::winpop_timercomplete_fn() {
    hideWinPopup();
    clear_all_bet_position();
    endResultDisplay();
}

} // namespace tozaro::numbers
