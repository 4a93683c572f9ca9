#include "support/known_games.h"

#include "games/game.h"

namespace tozaro::test {

const std::vector<KnownGame>& knownGames() {
    static const std::vector<KnownGame> games{
        {.name = "DodeveDuvura",
         .code = "G-1",
         .screen = 3,
         .prefix = "mono",
         .spot = "mono_bet3",
         .winner = 3,
         .chip = 1,
         .close_btn = "mono_close_btn",
         .balance_txt = "mono_balance_txt",
         .total_txt = "mono_total_bet_txt"},
        {.name = "ZivizaVeduve",
         .code = "G-3",
         .screen = 6,
         .prefix = "double",
         .spot = "double_window.point_42",
         .winner = 42,
         .chip = 2,
         .bet_btn = "double_buy_btn",
         .close_btn = "double_closeGame",
         .balance_txt = "double_balance_txt",
         .total_txt = "double_total_bet_txt",
         .win_popup = "doublewin_popup",
         .closes_at = 11},
        {.name = "DuriziDuruza",
         .code = "G-4",
         .screen = 7,
         .prefix = "triple",
         .spot = "tripple_window_0.point_42",
         .winner = 42,
         .chip = 1,
         .bet_btn = "triple_buy_btn",
         .repeat_btn = "tripple_previous_btn",
         .close_btn = "tripple_closeGame",
         .balance_txt = "tripple_balance_txt",
         .total_txt = "tripple_total_bet_txt",
         .message_txt = "tpl_msgMc.txt",
         .win_popup = "triplewin_popup",
         .closes_at = 11},
        {"ZerivIzezu", "G-5", 4, "card12", "spade_12", 5, 2},
        {"Cards16", "G-6", 5, "card16", "spade_14", 13, 2},
        {"Cards52", "G-7", 8, "card52", "bet32", 32, 1},
        {"Cards20", "G-17", 9, "card20", "bet7", 7, 1},
        {.name = "Cards24",
         .code = "G-18",
         .screen = 11,
         .prefix = "card24",
         .spot = "bet7",
         .winner = 7,
         .chip = 1,
         .panel = "card24_info_panel"},
        {.name = "Roulette",
         .code = "G-12",
         .screen = 10,
         .prefix = "amr",
         .spot = "bet_mc.pt17",
         .winner = 17,
         .chip = 1,
         .panel = "amr_info_panel"},
    };
    return games;
}

const KnownGame& knownGame(const QString& code) {
    return *std::ranges::find(knownGames(), code, &KnownGame::code);
}

void PrintTo(const KnownGame& game, std::ostream* out) {
    *out << game.name.toStdString();
}

const KnownGame* shownGame(const Terminal& terminal) {
    const auto game = std::ranges::find(knownGames(), terminal.screen(), &KnownGame::screen);
    return game == knownGames().end() ? nullptr : &*game;
}

bool isBettingOpen(Terminal& terminal) {
    const auto* game = dynamic_cast<const Game*>(&terminal.root().shown());
    return game != nullptr && game->isBettingOpen();
}

} // namespace tozaro::test
