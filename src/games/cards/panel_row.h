#pragma once

#include "model/cards/deck.h"
#include "panel/panel_row.h"

namespace tozaro::cards {

/// The info panel of a card game, as far as it follows from the deck.
PanelRow panelRow(const Deck& deck, int rules_page);

} // namespace tozaro::cards
