#include "games/game.h"

namespace tozaro {

Game::Game(Root& owner, const GameRow& game_row, PrintHooks& printer)
    : Screen(owner, game_row.art, game_row.artProperties()), row(game_row),
      messages(scene, row.furniture.messages), balance_txt_(scene[row.furniture.balance_txt]),
      total_txt_(scene[row.furniture.total_txt]),
      chips_(scene, row.chips, sfs_global, root.stage.pointer()),
      cycle_(root, row.descriptor, row.cycle, *this),
      purchase_(root.requests, root.server, sfs_global, row.descriptor.game_code),
      panel_(root, scene, row.descriptor, row.panel, *this, printer) {}

Game::~Game() {
    sfs_global.winpop_timer.reset();
    sfs_global.buy_send = false;
}

void Game::screen_setup_fn() {
    sfs_global.total_bet = sfs_global.previous_total = sfs_global.win_amount = 0;
    sfs_global.draw_wait = sfs_global.buy_send = sfs_global.draw_completed = false;
    scene["player_txt"].setText("Welcome, " + sfs_global.player_name);
    showNextDraw();
    showMoney();
    Inital_Scene();
    if (canOpenBetting(opens_from))
        invitePlayer();
    else
        disableBetting_fn();
    cycle_.start();
    panel_.info_panel_setup_fn();
    for (const QString& name : row.furniture.close_buttons)
        close_hooks_ += scene[name].on(Event::press, [this] { close_game_fn(); });
}

void Game::programEnding() {
    const bool bought_nothing = panel_.actions().isAwaited();
    // Betting looks as it does once it has closed, and says so where it said "place your chips",
    // also while a purchase has it closed.
    if (isBettingOpen() || sfs_global.buy_send)
        sayNoMorePlay();
    disableBetting_fn();
    if (bought_nothing)
        messages.say(row.purchase.unbought_text);
}

void Game::close_game_fn() {
    if (&root.shown() != this)
        return;
    if (row.refund_at_close)
        board().refund();
    root.sounds.stopAll();
    root.show(lobby_screen);
}

bool Game::canOpenBetting(int from) const {
    return sfs_global.time_remaining >= from && !sfs_global.buy_send && !cycle_.isShowingDraw() &&
           !root.isEnding();
}

void Game::invitePlayer() {
    enableBetting_fn();
    if (messages.hasLabels())
        messages.showLabel("place_chip");
    else
        messages.say("PLACE YOUR CHIPS");
    announce(sounds::place_your_bets);
}

void Game::enableBetting_fn() {
    betting_hooks_.clear();
    chips_.open(betting_hooks_, [this] { onChipChosen(); });
    panel_.hookBettingControls(betting_hooks_);
    openBoard(betting_hooks_);
    scene.set("bettingOpen", true);
    cycle_.noteBettingOpened();
}

void Game::disableBetting_fn() {
    // A purchase that BET left waiting goes only while betting is open. Its closing makes one of
    // its own where it buys the board.
    betting_hooks_.clear();
    chips_.close();
    closeBoard();
    scene.set("bettingOpen", false);
}

void Game::announceLastChance() {
    if (messages.hasLabels())
        messages.showLabel("last_chance");
    else
        messages.showInBanner("Last Chance");
    Play_Sound(sounds::mono_lastChance_snd);
}

void Game::closeBetting(bool again) {
    // Before the close only BET's purchase can be waiting, and it goes with betting.
    const bool bet_waited = panel_.actions().isAwaited();
    disableBetting_fn();
    panel_.hide();
    sayNoMorePlay();
    if (!again)
        Play_Sound(row.no_more_sound);
    // While an earlier draw is still on show, what lies on the board was not meant for this one.
    const bool has_ticket = sfs_global.total_bet >= row.purchase.minimum && !cycle_.isShowingDraw();
    // A purchase that waits still goes before the result is asked for.
    if (!sfs_global.print_enabled && has_ticket)
        buyBoard(cycle_.untilFetch());
    else if (bet_waited)
        messages.say(row.purchase.unbought_text);
}

void Game::sayNoMorePlay() const {
    if (!row.no_more_text.isEmpty())
        messages.say(row.no_more_text);
    messages.showLabel("no_more");
}

void Game::prepareDraw() {
    if (row.refund_at_fetch && !sfs_global.buy_send)
        clear_all_bet();
    beforeFetch();
}

void Game::takeResult(const Standing& standing, Money won, bool late) {
    board().takeDrawBalance(standing.balance);
    storeResult(standing, row.descriptor, sfs_global);
    sfs_global.bonus = standing.bonus;
    sfs_global.win_amount = won;
    onResult();
    if (late)
        onLateResult();
}

void Game::endResultDisplay() {
    cycle_.noteDrawShown();
    if (canOpenBetting(opens_from))
        invitePlayer();
}

void Game::PurchaseTicket_fn() {
    buyBoard(betting_hooks_);
}

void Game::buyBoard(Handles& waits) {
    if (sfs_global.buy_send || root.isEnding())
        return;
    // What BET tells, it tells when it is touched, so that what the answers that a purchase waits
    // for tell stays in view.
    if (sfs_global.total_bet < row.purchase.minimum) {
        messages.say(row.minimumText());
        return;
    }
    messages.showInLine("");
    if (row.purchase.clears_banner)
        messages.clearBanner();
    // Sent beside a claim or a cancel, the ticket may or may not be counted in its balance,
    // whichever the server took first. Sent after its answer, it never is.
    if (panel_.actions().isSettling())
        waits += panel_.actions().whenSettled([this] { buyWaited(); });
    else
        sendBoard();
}

void Game::buyWaited() {
    // The answer may have closed the game. A player who took the stakes back meanwhile has bought
    // nothing.
    if (&root.shown() == this && !root.isEnding() && !sfs_global.buy_send &&
        sfs_global.total_bet >= row.purchase.minimum)
        sendBoard();
}

void Game::sendBoard() {
    disableBetting_fn();
    // Remembered now: a result display may empty the board before a slow acceptance comes, and any
    // other answer closes the game.
    board().rebet_setting_fn();
    purchase_.send(
        board(), [this](const Reply& reply) { completed_betok(reply); },
        [this] { close_game_fn(); });
}

void Game::completed_betok(const Reply& reply) {
    const QString coupon_code = reply["coupon_code"].text();
    announce(sounds::got_my_ticket);
    messages.say(row.purchase.accepted_text + coupon_code);
    messages.showAccepted(coupon_code);
    clear_all_bet_position();
    if (canOpenBetting(row.purchase.reopens_from))
        enableBetting_fn();
    if (sfs_global.print_enabled)
        panel_.printPurchase(reply);
}

void Game::clear_all_bet() {
    board().refund();
    showEmptyBoard();
    showMoney();
}

void Game::clear_all_bet_position() {
    board().reset();
    showEmptyBoard();
    showMoney();
}

void Game::forgetWin() {
    if (!sfs_global.draw_completed)
        sfs_global.win_amount = 0;
}

void Game::Play_Sound(const Sound& sound) {
    announce(sound);
}

void Game::announce(const Sound& sound) {
    if (!sfs_global.snd_mute)
        root.sounds.play(sound);
}

void Game::showMoney() {
    balance_txt_.setText(sfs_global.player_credit.twoDecimals());
    showTotal();
}

void Game::showTotal() {
    const Money total = sfs_global.total_bet;
    total_txt_.setText(row.furniture.plain_total ? total.plain() : total.twoDecimals());
}

void Game::showServerBalance(Money balance) {
    board().takeTicketBalance(balance);
    balance_txt_.setText(sfs_global.player_credit.twoDecimals());
}

void Game::showNextDraw() {
    scene[row.furniture.next_draw_txt].setText(sfs_global.next_draw_time);
    for (const QString& name : row.furniture.draw_count_txts)
        scene[name].setText(row.furniture.draw_count_label + plainNumber(sfs_global.game_count));
}

} // namespace tozaro
