/*
 * Shows a card by moving its rank and suit pictures to the frames its key calls for, and hides
 * both together.
 */
#include "games/cards/card_picture.h"

namespace tozaro::cards {
namespace {

// Rank 11 gives "J", 12 "Q", 13 "K" and 14 "A"; other ranks have no letter here.
QString fnOnGetStreetFrame(int rank) {
    constexpr int jack = 11;
    return QString("JQKA").at(rank - jack);
}

} // namespace

void CardPicture::show(const QString& key, RankFrames frames) const {
    const QString field = rankOf(key);
    switch (frames) {
    case RankFrames::court_letter:
        rank.gotoAndStop(fnOnGetStreetFrame(field.toInt()));
        break;
    case RankFrames::number:
        rank.gotoAndStop(field.toInt());
        break;
    case RankFrames::l_label:
        rank.gotoAndStop("L" + field);
        break;
    }
    suit.gotoAndStop(suitOf(key));
    rank.show();
    suit.show();
}

void CardPicture::hide() const {
    rank.hideAndRewind();
    suit.hideAndRewind();
}

} // namespace tozaro::cards
