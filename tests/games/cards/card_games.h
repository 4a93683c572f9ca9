#pragma once

#include "support/drawn.h"
#include "support/known_games.h"

namespace tozaro::test {

/// A card game as its tests see it: its row of the known games, and the names of its objects.
struct CardGameFacts : KnownGame, CardFacts {
    explicit CardGameFacts(const KnownGame& game)
        : KnownGame(game), CardFacts(game.card_facts.value()) {}

    [[nodiscard]] QString own(const QString& ending) const { return prefix + ending; }
    [[nodiscard]] QString position(int card) const {
        return in_lines ? suit(card) + QString("_%1").arg(11 + rankIndex(card))
                        : QString("bet%1").arg(card);
    }
    [[nodiscard]] QString suitLine(int card) const {
        return in_lines ? "suite_" + suit(card) : QString("row%1").arg(suitIndex(card));
    }
    [[nodiscard]] QString rankLine(int card) const {
        return in_lines ? QString("street_%1").arg(11 + rankIndex(card))
                        : QString("col%1").arg(rankIndex(card));
    }
    [[nodiscard]] QString chipWorth(int value) const {
        const auto place = QList{1, 2, 5, 10, 50, 100, 500}.indexOf(value);
        return QString("chip_%1").arg(in_lines ? place - 1 : place);
    }
};

/// The known games that are card games.
std::vector<KnownGame> cardGames();

/// Runs a test on each card game.
class EachCardGame : public testing::TestWithParam<KnownGame> {
protected:
    const CardGameFacts game{GetParam()};
};

inline Setup withBalance(double balance) {
    return {.casino = {.balance = balance}};
}

/// The stake that each card shows, by number.
std::vector<int> shownStakes(Terminal& t, const CardGameFacts& game);
/// The message line, or in a grid the banner's label or free text.
QString shownMessage(Terminal& t, const CardGameFacts& game);
bool isMarkedAsWinner(Terminal& t, const CardGameFacts& game, int card);
void waitForResult(Terminal& t);

} // namespace tozaro::test
