/*
 * Turns the reply to a game start into checked values, then copies them into the shared record.
 * Reading does not write to that record, so a refused reply changes nothing there.
 */
#include "shell/game_start.h"

#include <algorithm>

namespace tozaro {

std::optional<GameStart> readGameStart(const Record& reply, const GameDescriptor& game) {
    auto standing = readStanding(reply, {"last_win_number", "last_bonus", "next_drawtime"}, game);
    // A missing period becomes 0 and is refused like a negative one. A `game_counter` of 0 is
    // accepted, a missing one is not.
    const double period = reply["game_total_counter"].number().value_or(0);
    const auto elapsed = reply["game_counter"].number();
    if (!standing || period <= 0 || !elapsed)
        return std::nullopt;
    // The total is at least 1, even if `secondsLeft` gives 0.
    return GameStart{.standing = std::move(*standing),
                     .game_total_counter = std::max(secondsLeft(period, 0), 1),
                     .time_left = secondsLeft(period, *elapsed)};
}

void seed(const GameStart& start, const GameDescriptor& game, global& sfs_global) {
    storeResult(start.standing, game, sfs_global);
    sfs_global.player_credit = start.standing.balance;
    if (game.starts_with_bonus)
        sfs_global.bonus = start.standing.bonus;
    sfs_global.game_total_counter = start.game_total_counter;
    sfs_global.time_left = sfs_global.time_remaining = start.time_left;
}

} // namespace tozaro
