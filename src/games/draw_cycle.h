#pragma once

#include "shell/root.h"
#include "shell/standing.h"

namespace tozaro {

/// Betting opens only with at least this many seconds left.
inline constexpr int opens_from = 11;
/// The countdown is heard while fewer seconds than this are left.
inline constexpr int ticks_below = 10;

/// The seconds at which a game's period differs from the others'.
struct CycleRules {
    /// Otherwise the countdown's figure is empty until the first tick.
    bool counts_from_entry = true;
    int closes_at = 10;
    std::optional<int> last_chance_at = 20;
    std::vector<int> syncs_at{25};
    /// A time sync restarts the countdown also when the server agrees with it.
    bool sync_restarts_when_equal = false;
    /// A restart by the time sync sets `time_remaining` at once, not at the next tick.
    bool sync_sets_time_remaining = false;
    /// The game closes when the server has this many seconds more left than we have, or more.
    int sync_closes_from = 11;
};

/// What a game does at the moments of the draw cycle, in the order of a period.
class DrawSteps {
public:
    /// Writes the figure: on entry, and each tick unless it is standing still for a late result.
    virtual void showCountdown(int seconds) = 0;
    /// Moves what runs along with the figure, such as a bar. Not on entry.
    virtual void showElapsed(int /*seconds_left*/) {}
    /// Each tick, after those two and before the step of that second.
    virtual void showTick(int /*seconds*/) {}
    /// 40 seconds into the period.
    virtual void resetWin() {}
    virtual void announceLastChance() = 0;
    /// `again` when betting had reopened after this period's first closing.
    virtual void closeBetting(bool again) = 0;
    /// 5 seconds before the draw, just before the result is asked for.
    virtual void prepareDraw() = 0;
    /// The draw time. `draw_completed` tells whether the result is known.
    virtual void StartSpin() = 0;
    /// `late` when the wheel is turning already.
    virtual void takeResult(const Standing& standing, Money won, bool late) = 0;
    virtual void close_game_fn() = 0;

protected:
    ~DrawSteps() = default;
};

/// Counts down to each draw, keeps time with the server and fetches the result.
class DrawCycle {
public:
    /// The second before the draw at which the result is asked for.
    static constexpr int fetches_at = 5;

    DrawCycle(Root& root, const GameDescriptor& game, const CycleRules& rules, DrawSteps& steps);
    DrawCycle(const DrawCycle&) = delete;
    DrawCycle& operator=(const DrawCycle&) = delete;
    ~DrawCycle();

    /// Counts down from `time_left`, and asks for the result at once if its second has passed.
    void start();
    /// Betting has opened, so it must be closed before the draw whatever the second.
    void noteBettingOpened() { closing_due_ = true; }
    /// From the draw time until the game has shown the result.
    [[nodiscard]] bool isShowingDraw() const { return showing_ || spin_overdue_; }
    void noteDrawShown();
    /// What lasts until the result of the coming draw is asked for.
    Handles& untilFetch() { return until_fetch_; }

private:
    void restartCountdown(int seconds);
    void gameTimer_fn(int ticks);
    void gameTimerComplete_fn();
    void showCountdown();
    void closeBetting();
    void startFetch();
    void fetchAnew();
    void startSpin();

    void game_counter_update_fn();
    void completed_game_counter_update_fn(const Reply& reply, bool outdated);
    void runSkippedSteps(int from, int to);

    void accessWinValue_fn();
    void completeWinValue_fn(const Reply& reply);
    void retryFetch();

    Root& root_;
    global& sfs_global_;
    const GameDescriptor& game_;
    const CycleRules& rules_;
    DrawSteps& steps_;
    Handle sync_request_;
    Handle draw_request_;
    Handle catching_up_;
    Handles until_fetch_;
    /// How many draw times have passed during this stay.
    int draws_passed_ = 0;
    bool closing_due_ = false;
    bool closed_this_period_ = false;
    bool fetch_started_ = false;
    bool showing_ = false;
    // A very late result, or a very short period, can leave one draw on show when the next falls
    // due. The next one then waits, so that it cannot overwrite the figures being shown.
    bool fetch_overdue_ = false;
    bool spin_overdue_ = false;
};

} // namespace tozaro
