#pragma once

#include "model/numbers/grid_board.h"
#include "panel/panel_row.h"

namespace tozaro::numbers {

PanelRow singlePanelRow();
PanelRow doublePanelRow(const std::vector<CellKind>& cells);
PanelRow triplePanelRow(const std::vector<CellKind>& cells);

/// For the rules page: the lowest and the highest result, as the lists write them.
QVariantMap resultRange(const Notation& notation);

} // namespace tozaro::numbers
