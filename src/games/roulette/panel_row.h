/*
 * Offers the panel settings for roulette as a new row.
 */
#pragma once

#include "panel/panel_row.h"

namespace tozaro::roulette {

PanelRow panelRow();

} // namespace tozaro::roulette
