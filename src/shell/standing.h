#pragma once

#include "shell/game_descriptor.h"
#include "shell/reply.h"

namespace tozaro {

/// How a game stands after its last draw. The game start and the draw result both tell it.
struct Standing {
    Money balance;
    /// Not a number when the server sent something else.
    double result = 0;
    double bonus = 1;
    double play_count = 0;
    QString next_draw_time;
    std::vector<std::pair<Values global::*, Values>> histories;
};

/// The members that the two replies name differently.
struct StandingMembers {
    const char* result;
    const char* bonus;
    const char* next_draw_time;
};

/// Nothing when the balance is no number. A history that is no list is empty.
std::optional<Standing> readStanding(const Record& reply, const StandingMembers& members,
                                     const GameDescriptor& game);

/// Puts all but the balance and the bonus into `global`. A result outside the game's range
/// counts as 0.
void storeResult(const Standing& standing, const GameDescriptor& game, global& sfs_global);

/// The whole seconds left of a period, rounded down.
int secondsLeft(double period, double game_counter);

} // namespace tozaro
