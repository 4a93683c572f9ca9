#pragma once

#include "shell/standing.h"

namespace tozaro {

/// An accepted game start.
struct GameStart {
    Standing standing;
    int game_total_counter = 0;
    int time_left = 0;
};

/// Nothing when a member that the game cannot do without is unusable.
std::optional<GameStart> readGameStart(const Record& reply, const GameDescriptor& game);

/// Fills `global` for the game's screen, whose set-up starts the countdown from `time_left`.
void seed(const GameStart& start, const GameDescriptor& game, global& sfs_global);

} // namespace tozaro
