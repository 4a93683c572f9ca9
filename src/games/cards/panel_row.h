#pragma once

#include "model/cards/deck.h"
#include "panel/panel_row.h"

namespace tozaro::cards {

/// The info panel of a card game, as far as it follows from the deck.
PanelRow panelRow(const Deck& deck, int rules_page);

/// The deck's ranks in its order, as the lists write them in a card's name: "A", "10", "J".
QStringList rankNames(const Deck& deck);

} // namespace tozaro::cards
