/*
 * Runs the roulette screen from the bets to the end of a draw. Changes to the stakes go through
 * the board and are then shown on the table, the money texts and the buttons. A spin ends in a
 * chain in which one step starts the next: the ball's drop, the close-up sliding in, its number
 * growing, the voices for number and colour, the win, and the clearing of the board.
 */
#include "games/roulette/roulette_game.h"

namespace tozaro::roulette {
namespace {

const Sound am_sd_wheel{"am_snd_wheel"};
const Sound am_sd_wheelstop{"am_snd_wheelStop"};
const Sound am_sd_win{"am_snd_win"};
constexpr int rolling_loops = 5;

Sound numberVoice(int number) {
    return {"am_snd_" + QString::number(number)};
}

Sound colourVoice(int number) {
    return {"am_snd_" + colourName(number)};
}

} // namespace

// The table and the buttons take the board, so it is made before them.
RouletteGame::RouletteGame(Root& owner, const RouletteRow& game_row, PrintHooks& printer)
    : Game(owner, game_row, printer), board_(sfs_global, game_row.stake_limit),
      table_(scene, board_), buttons_(scene, row.descriptor.prefix,
                                      {"DOUBLE UP", "CLEAR", "REPEAT", "BET"}, board_, sfs_global),
      clock_(scene["timer_mc"], sfs_global.game_total_counter),
      wheel_(scene["mainWheel"], root.scheduler, [this] { onJumpAnimationCompleted(); }),
      his_wheel_(scene["amr_his_wheel"]), win_popup_(scene, "amr_win_popup") {}

void RouletteGame::Inital_Scene() {
    // Roulette has no bonus, so the shared factor is set to 1.
    sfs_global.bonus = 1;
    showWin();
    lasthistory(scene["amr_his_panel"], sfs_global);
    his_wheel_.hist_wheel_Pos(winNo());
}

void RouletteGame::openBoard(Handles& hooks) {
    table_.open(
        hooks, [this](int index) { add_coin_fn(index); },
        [this](int index) { right_click_coin_fn(index); });
    buttons_.open(hooks, {.double_up = [this] { double_bet_clicked(); },
                          .clear = [this] { clear_all_bet_clicked(); },
                          .repeat = [this] { repeat_bet_clicked(); },
                          .bet = [this] { PurchaseTicket_fn(); }});
}

void RouletteGame::add_coin_fn(int index) {
    // A coin that is not placed changes nothing on the screen and makes no sound.
    if (board_.addCoin(index) == Placing::placed)
        showStakesChanged(sounds::mono_chipplace);
}

void RouletteGame::right_click_coin_fn(int index) {
    if (board_.takeBackNewest(index) > 0)
        showStakesChanged(sounds::click_sound);
    else
        buttons_.blackAndWhite_buttons();
}

void RouletteGame::double_bet_clicked() {
    if (board_.double_bet())
        showStakesChanged(sounds::mono_chipplace);
}

void RouletteGame::repeat_bet_clicked() {
    if (board_.repeat_bet())
        showStakesChanged(sounds::click_sound);
}

void RouletteGame::clear_all_bet_clicked() {
    Play_Sound(sounds::click_sound);
    clear_all_bet();
}

// The win text and the buttons are renewed after the base has cleared, so that they show the state
// it leaves.
void RouletteGame::clear_all_bet() {
    Game::clear_all_bet();
    showWin();
    buttons_.blackAndWhite_buttons();
}

void RouletteGame::showStakesChanged(const Sound& sound) {
    table_.showAllStakes();
    showMoney();
    buttons_.blackAndWhite_buttons();
    Play_Sound(sound);
}

void RouletteGame::showTick(int seconds) {
    if (seconds <= row.cycle.closes_at)
        messages.showInLine(row.no_more_text);
}

void RouletteGame::StartSpin() {
    clock_.showDrawTime();
    wheel_.ballAnimation();
    if (!sfs_global.snd_mute)
        root.sounds.play(am_sd_wheel, rolling_loops);
    // The ball rolls for at least three seconds, even when the result is there already.
    Delay_interval_ = root.scheduler.after(3s, [this] { check_Result(); });
}

// Reached from the three-second timer and from onLateResult. Without a completed draw it does
// nothing and the wheel rolls on until the late result calls it again.
void RouletteGame::check_Result() {
    if (sfs_global.draw_completed)
        wheel_.stopWheel(winNo());
}

void RouletteGame::onJumpAnimationCompleted() {
    // Filled before the slide starts, so that the close-up does not come in with the numbers of
    // the last draw.
    his_wheel_.hist_wheel_Pos(winNo());
    his_wheel_.slideIn([this] { show_his_winNum(); });
    // Ends the looping wheel sound. It has to come before the stop sound, or it would silence that
    // too.
    root.sounds.stopAll();
    Play_Sound(am_sd_wheelstop);
}

void RouletteGame::show_his_winNum() {
    table_.markNumber(winNo());
    his_wheel_.growNumber([this] { winNumber_sound(); });
}

// The steps go by the clock, not by the ends of the voices: one that cannot play stops nothing.
void RouletteGame::winNumber_sound() {
    Play_Sound(numberVoice(winNo()));
    // One handle serves both voice steps, since the second is set when the first has run: the
    // colour comes 1200 ms after the number, and the win 700 ms after that.
    clrSound_interval_ = root.scheduler.after(1200ms, [this] { Color_Sound(); });
}

void RouletteGame::Color_Sound() {
    Play_Sound(colourVoice(winNo()));
    clrSound_interval_ = root.scheduler.after(700ms, [this] { show_win_pops(); });
}

void RouletteGame::show_win_pops() {
    showNextDraw();
    showWin();
    showMoney();
    lasthistory(scene["amr_his_panel"], sfs_global);
    // The draw is over for this screen, so a later check_Result does not stop the wheel on this
    // result again.
    sfs_global.draw_wait = sfs_global.draw_completed = false;
    const bool won = sfs_global.win_amount > 0;
    if (won) {
        Play_Sound(am_sd_win);
        win_popup_.show(sfs_global.win_amount);
    }
    // The popup's own time sets the wait after a win; without one the result stays for 2 seconds.
    sfs_global.winpop_timer =
        root.scheduler.after(won ? WinPopup::shown_for : 2s, [this] { winpop_timercomplete_fn(); });
}

void RouletteGame::winpop_timercomplete_fn() {
    win_popup_.hide();
    // Goes before clear_all_bet, which writes the win text anew from the shared amount.
    forgetWin();
    table_.parkMarker();
    clear_all_bet();
    endResultDisplay();
}

void RouletteGame::showWin() const {
    scene["win_txt"].setText(sfs_global.win_amount.twoDecimals());
}

} // namespace tozaro::roulette
