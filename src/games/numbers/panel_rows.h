#pragma once

#include "model/numbers/grid_board.h"
#include "panel/panel_row.h"

namespace tozaro::numbers {

PanelRow singlePanelRow();
PanelRow doublePanelRow(const std::vector<CellKind>& cells);
PanelRow triplePanelRow(const std::vector<CellKind>& cells);

} // namespace tozaro::numbers
