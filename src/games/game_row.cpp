/*
 * Puts parts of a game's constant row into the form that the screen and its messages take: chip
 * values as a list for QML, and the minimum filled into its text.
 */
#include "games/game_row.h"

#include <algorithm>

namespace tozaro {

QVariantMap GameRow::artProperties() const {
    QVariantList values;
    for (const ChipButton& chip : chips.chips)
        values += chip.coin_value;
    QVariantMap properties = art_properties;
    properties.insert("chipValues", values);
    return properties;
}

QString GameRow::minimumText() const {
    return purchase.minimum_text.arg(purchase.minimum_names_least_chip ? leastChip()
                                                                       : purchase.minimum);
}

int GameRow::leastChip() const {
    // The row must hold at least one chip, since the minimum of an empty range is undefined.
    return std::ranges::min(chips.chips, {}, &ChipButton::coin_value).coin_value;
}

} // namespace tozaro
