#pragma once

#include "games/cards/card_row.h"

namespace tozaro::cards {

/// A rank picture and a suit picture that together show one card.
struct CardPicture {
    Object rank;
    Object suit;

    void show(const QString& key, RankFrames frames) const;
    void hide() const;
};

} // namespace tozaro::cards
