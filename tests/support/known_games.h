#pragma once

#include "support/terminal.h"

namespace tozaro::test {

/// What a player knows of a game. It is written out here, apart from the terminal's own rows,
/// so that a mistake in those shows.
struct KnownGame {
    QString name;
    QString code;
    int screen;
    QString prefix;
    /// A spot of the board, the one result on which it wins, and the chip selected on entry.
    QString spot;
    int winner;
    int chip;
    QString bet_btn = prefix + "_bet_btn";
    QString repeat_btn = prefix + "_previous_btn";
    QString close_btn = prefix + "_btn_Close";
    QString balance_txt = "balance_txt";
    QString total_txt = "totalBet_txt";
    QString message_txt = prefix + "_info_txt";
    QString win_popup = prefix + "_win_popup";
    QString panel = prefix + "_info_page";
    int closes_at = 10;
};

const std::vector<KnownGame>& knownGames();
const KnownGame& knownGame(const QString& code);
void PrintTo(const KnownGame& game, std::ostream* out);

/// The game that the terminal shows, if it shows one.
const KnownGame* shownGame(const Terminal& terminal);
/// True while a game is shown whose board takes chips.
bool isBettingOpen(Terminal& terminal);

} // namespace tozaro::test
