#pragma once

#include "panel/print_hooks.h"
#include "shell/game_descriptor.h"

namespace tozaro {

/// The games of the terminal. `printer` must outlive them.
std::vector<GameDescriptor> allGames(PrintHooks& printer);

} // namespace tozaro
