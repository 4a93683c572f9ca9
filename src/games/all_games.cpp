/*
 * Builds the list of games by pairing each game class with its row of settings and the shared
 * print hooks, in the order in which the vector returns them.
 */
#include "games/all_games.h"

#include "games/cards/card_game.h"
#include "games/game.h"
#include "games/numbers/double_game.h"
#include "games/numbers/grid_rows.h"
#include "games/numbers/single_game.h"
#include "games/numbers/single_row.h"
#include "games/numbers/triple_game.h"
#include "games/roulette/roulette_game.h"
#include "games/roulette/roulette_row.h"

namespace tozaro {

std::vector<GameDescriptor> allGames(PrintHooks& printer) {
    std::vector<GameDescriptor> games;
    games.push_back(describe<numbers::SingleGame>(numbers::singleRow(), printer));
    games.push_back(describe<numbers::DoubleGame>(numbers::doubleRow(), printer));
    games.push_back(describe<numbers::TripleGame>(numbers::tripleRow(), printer));
    games.push_back(describe<roulette::RouletteGame>(roulette::rouletteRow(), printer));
    // Every card game is the same CardGame class, so a row added to cardRows() becomes a game here
    // with no other change.
    for (const cards::CardRow& row : cards::cardRows())
        games.push_back(describe<cards::CardGame>(row, printer));
    return games;
}

} // namespace tozaro
