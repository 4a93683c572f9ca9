/*
 * Builds the numbered cards of a game and the ring angles for each. A card's number is its place
 * in keys_, so the order of the loops in inLines and inGrid fixes the numbering that wincard_name
 * and lines() rely on.
 */
#include "model/cards/deck.h"

#include "model/value.h"

namespace tozaro::cards {

Deck Deck::inLines(const QStringList& ranks, const std::vector<double>& angles,
                   const QString& fallback) {
    Deck deck(Layout::line, ranks, fallback);
    for (int rank = 0; rank < ranks.size(); ++rank) {
        for (int suit = 0; suit < suits.size(); ++suit) {
            // size() is read before add, so it is the number that the new card is about to get.
            const double angle = angles.at(deck.size());
            deck.add(suit, rank, {angle, angle});
        }
    }
    return deck;
}

Deck Deck::inGrid(const QStringList& ranks, const std::vector<double>& by_rank,
                  const std::array<double, 4>& by_suit, const QString& fallback) {
    Deck deck(Layout::grid, ranks, fallback);
    for (int suit = 0; suit < suits.size(); ++suit) {
        // Cards of one rank share the outer angle, and cards of one suit the inner.
        for (int rank = 0; rank < ranks.size(); ++rank)
            deck.add(suit, rank, {by_rank.at(rank), by_suit.at(suit)});
    }
    return deck;
}

void Deck::add(int suit, int rank, RingAngles angles) {
    keys_ += suits[suit] + '_' + ranks_[rank];
    spinObj_.insert(keys_.last(), angles);
}

QString Deck::wincard_name(double number) const {
    const std::optional<int> card = wholeUpTo(number, size() - 1);
    return card ? keys_[*card] : fallback_;
}

std::vector<std::vector<int>> Deck::lines() const {
    std::vector<std::vector<int>> lines(suits.size() + ranks_.size());
    for (int card = 0; card < size(); ++card) {
        lines[suits.indexOf(suitOf(keys_[card]))].push_back(card);
        lines[suits.size() + ranks_.indexOf(rankOf(keys_[card]))].push_back(card);
    }
    return lines;
}

} // namespace tozaro::cards
