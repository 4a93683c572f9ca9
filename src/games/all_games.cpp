#include "games/all_games.h"

#include "games/numbers/single_game.h"

namespace tozaro {

std::vector<GameDescriptor> allGames(PrintHooks& printer) {
    std::vector<GameDescriptor> games;
    games.push_back(describe<SingleGame>(singleRow(), printer));
    return games;
}

} // namespace tozaro
