#pragma once

#include "support/drawn.h"

namespace tozaro::test {

/// What the tests know of a card game.
struct CardGameFacts {
    QString code;
    QString prefix;
    /// The ranks as the cards show them, in the order of their numbers.
    QStringList ranks;
    bool in_lines;
    int history_slots = 10;

    [[nodiscard]] int cards() const { return 4 * rankCount(); }
    [[nodiscard]] int rankCount() const { return static_cast<int>(ranks.size()); }
    [[nodiscard]] int suitIndex(int card) const { return in_lines ? card % 4 : card / rankCount(); }
    [[nodiscard]] int rankIndex(int card) const { return in_lines ? card / 4 : card % rankCount(); }
    [[nodiscard]] QString suit(int card) const {
        return QStringList{"heart", "spade", "diamond", "club"}[suitIndex(card)];
    }
    /// As in "Q heart".
    [[nodiscard]] QString face(int card) const { return ranks[rankIndex(card)] + ' ' + suit(card); }

    // The names of objects.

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
    [[nodiscard]] QString chip(int value) const {
        const auto place = QList{1, 2, 5, 10, 50, 100, 500}.indexOf(value);
        return QString("chip_%1").arg(in_lines ? place - 1 : place);
    }
};

inline const CardGameFacts cards12{"G-5", "card12", {"J", "Q", "K"}, true};
inline const CardGameFacts cards16{"G-6", "card16", {"J", "Q", "K", "A"}, true};
inline const CardGameFacts cards52{
    "G-7", "card52", {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"}, false, 16};
inline const CardGameFacts cards20{"G-17", "card20", {"A", "K", "Q", "J", "10"}, false};
inline const CardGameFacts cards24{"G-18", "card24", {"A", "K", "Q", "J", "10", "9"}, false};

inline std::ostream& operator<<(std::ostream& out, const CardGameFacts& game) {
    return out << game.prefix.toStdString();
}

/// Runs a test on each of the five games.
class EachCardGame : public testing::TestWithParam<CardGameFacts> {
protected:
    const CardGameFacts& game = GetParam();

    [[nodiscard]] bool isOneOf(const QList<int>& sizes) const {
        return sizes.contains(game.cards());
    }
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
