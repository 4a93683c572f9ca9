#include "games/all_games.h"

#include "games/game.h"

namespace tozaro {

std::vector<GameDescriptor> allGames([[maybe_unused]] PrintHooks& printer) {
    std::vector<GameDescriptor> games;
    return games;
}

} // namespace tozaro
