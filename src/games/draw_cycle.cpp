/*
 * Hangs the steps of a period on the ticks of one countdown; when it runs out, the spin starts and
 * a full period is counted anew. The result comes through its own chain of requests and may arrive
 * before or after the draw time, which `draw_completed` and `draw_wait` in the shared
 * `sfs_global_` record. The game must call noteDrawShown() after showing a draw, or the next fetch
 * and spin stay held back.
 */
#include "games/draw_cycle.h"

#include <algorithm>

namespace tozaro {
namespace {

constexpr int requests_per_fetch = 5;
constexpr int win_shown_for = 40;

std::optional<Standing> readDraw(const Record& reply, const GameDescriptor& game) {
    auto standing = readStanding(reply, {"win_number", "bonus", "next_coupon_time"}, game);
    // A result that is not a whole number within the game's range counts as unreadable, and
    // completeWinValue_fn then closes the game.
    if (standing && game.highest_result && !wholeUpTo(standing->result, *game.highest_result))
        return std::nullopt;
    return standing;
}

} // namespace

DrawCycle::DrawCycle(Root& root, const GameDescriptor& game, const CycleRules& rules,
                     DrawSteps& steps)
    : root_(root), sfs_global_(root.sfs_global), game_(game), rules_(rules), steps_(steps) {}

// Both timers live in the shared `sfs_global_` but call back into this object, so they must end
// with it.
DrawCycle::~DrawCycle() {
    sfs_global_.game_timer.reset();
    sfs_global_.winWaitTimer.reset();
}

void DrawCycle::start() {
    restartCountdown(sfs_global_.time_left);
    if (rules_.counts_from_entry)
        steps_.showCountdown(std::max(sfs_global_.time_remaining, 0));
    // This late entry goes straight to the request, without prepareDraw().
    if (sfs_global_.time_remaining <= fetches_at)
        fetchAnew();
}

void DrawCycle::restartCountdown(int seconds) {
    // gameTimer_fn subtracts the ticks from this base: 90 at the start and 3 ticks leave 87.
    sfs_global_.time_left = seconds;
    sfs_global_.game_timer = root_.scheduler.timer(
        1s, seconds, [this](int ticks) { gameTimer_fn(ticks); },
        [this] { gameTimerComplete_fn(); });
}

void DrawCycle::gameTimer_fn(int ticks) {
    const int seconds = sfs_global_.time_remaining = sfs_global_.time_left - ticks;
    showCountdown();
    steps_.showTick(seconds);
    if (seconds == sfs_global_.game_total_counter - win_shown_for)
        steps_.resetWin();
    if (seconds == rules_.last_chance_at)
        steps_.announceLastChance();
    // The second condition catches betting that opened after its closing second: with `closes_at`
    // 15, betting opened at 13 is closed at the tick for 12.
    if (seconds == rules_.closes_at || (seconds < rules_.closes_at && closing_due_))
        closeBetting();
    if (seconds == fetches_at)
        startFetch();
    if (std::ranges::count(rules_.syncs_at, seconds) > 0)
        game_counter_update_fn();
}

void DrawCycle::gameTimerComplete_fn() {
    // Marks time syncs still on their way as outdated, since their seconds belong to the period
    // that has just ended.
    ++draws_passed_;
    closed_this_period_ = false;
    startSpin();
    restartCountdown(sfs_global_.game_total_counter);
}

void DrawCycle::showCountdown() {
    if (sfs_global_.draw_wait || sfs_global_.time_remaining >= sfs_global_.game_total_counter)
        return;
    steps_.showCountdown(sfs_global_.time_remaining);
    steps_.showElapsed(sfs_global_.time_remaining);
}

void DrawCycle::closeBetting() {
    closing_due_ = false;
    steps_.closeBetting(std::exchange(closed_this_period_, true));
}

void DrawCycle::startFetch() {
    // While a draw is on show the fetch is only noted, and noteDrawShown() makes up for it.
    // `fetch_started_` keeps a second call in the same period from asking twice.
    fetch_overdue_ = showing_;
    if (showing_ || fetch_started_)
        return;
    until_fetch_.clear();
    steps_.prepareDraw();
    fetchAnew();
}

void DrawCycle::fetchAnew() {
    fetch_started_ = true;
    sfs_global_.draw_access_counter = requests_per_fetch;
    accessWinValue_fn();
}

void DrawCycle::startSpin() {
    spin_overdue_ = showing_;
    if (showing_)
        return;
    // A period may be too short to have the second at which the result is asked for.
    startFetch();
    fetch_started_ = false;
    // Set only after startFetch(), which would put the fetch off if a draw were already on show.
    showing_ = true;
    sfs_global_.draw_wait = !sfs_global_.draw_completed;
    steps_.StartSpin();
}

void DrawCycle::noteDrawShown() {
    showing_ = false;
    catching_up_ = root_.scheduler.next([this] {
        // The spin goes first because startSpin() also starts a fetch that has not begun.
        if (spin_overdue_)
            startSpin();
        else if (fetch_overdue_)
            startFetch();
    });
}

void DrawCycle::game_counter_update_fn() {
    sync_request_ = root_.server.post(
        sfs_global_.sfs_time_adj, {{"game_code", game_.game_code}},
        [this, sent_after = draws_passed_](const Reply& reply) {
            completed_game_counter_update_fn(reply, sent_after != draws_passed_);
        },
        [this](Failure failure) {
            if (failure == Failure::transport)
                steps_.close_game_fn();
        });
}

/// A reply is `outdated` when the period whose seconds it tells has ended while it was on its way.
void DrawCycle::completed_game_counter_update_fn(const Reply& reply, bool outdated) {
    root_.server.trace("time sync ", reply);
    if (!reply.accepted()) {
        steps_.close_game_fn();
        return;
    }
    const std::optional<double> elapsed = reply["game_counter"].number();
    if (!elapsed || outdated)
        return;
    const int ours = sfs_global_.time_remaining;
    const int theirs = secondsLeft(sfs_global_.game_total_counter, *elapsed);
    // With a limit of 11 and 20 seconds left here, 31 on the server closes the game, 30 changes
    // nothing, and 12 restarts the countdown at 12.
    if (theirs - ours >= rules_.sync_closes_from) {
        steps_.close_game_fn();
    } else if (ours > theirs || (ours == theirs && rules_.sync_restarts_when_equal)) {
        restartCountdown(theirs);
        runSkippedSteps(ours, std::max(theirs, 0));
    }
}

/// The countdown has jumped, and no tick will come for the seconds below `from` down to `to`.
void DrawCycle::runSkippedSteps(int from, int to) {
    // `from` is left out because its tick has run, and `to` is included. With `closes_at` 10, a
    // jump from 20 to 8 closes betting; a jump to 4 also starts the fetch.
    const auto isSkipped = [&](int second) { return from > second && second >= to; };
    if (rules_.sync_sets_time_remaining || to <= rules_.closes_at)
        sfs_global_.time_remaining = to;
    if (isSkipped(rules_.closes_at)) {
        showCountdown();
        closeBetting();
    }
    if (isSkipped(fetches_at))
        startFetch();
}

void DrawCycle::accessWinValue_fn() {
    draw_request_ = root_.server.post(
        sfs_global_.sfs_room_win, {{"game_code", game_.game_code}},
        [this](const Reply& reply) { completeWinValue_fn(reply); },
        [this](Failure) { retryFetch(); });
}

void DrawCycle::completeWinValue_fn(const Reply& reply) {
    root_.server.trace("draw result ", reply);
    // A held result is asked for again after a second, and that uses up one of the tries.
    if (reply["success"].text() == "OnHold") {
        sfs_global_.winWaitTimer = root_.scheduler.after(1s, [this] { retryFetch(); });
        return;
    }
    const std::optional<Standing> standing =
        reply.accepted() ? readDraw(reply, game_) : std::nullopt;
    if (!standing) {
        steps_.close_game_fn();
        return;
    }
    sfs_global_.draw_completed = true;
    // Clearing `draw_wait` lets the countdown's figure move again, and its old value tells the
    // game whether the result is late.
    steps_.takeResult(*standing, reply["total_coupon_amount"].money().value_or(0),
                      std::exchange(sfs_global_.draw_wait, false));
}

void DrawCycle::retryFetch() {
    // Counted down before the test, so 5 allows the first request and four more; the fifth failure
    // closes the game.
    if (--sfs_global_.draw_access_counter > 0)
        accessWinValue_fn();
    else
        steps_.close_game_fn();
}

} // namespace tozaro
