#include "games/rule_figures.h"

#include <algorithm>

namespace tozaro {

QVariantMap ruleFigures(const GameRow& row) {
    QVariantList chips;
    for (const ChipButton& chip : row.chips.chips)
        chips += chip.coin_value;
    const auto least = std::ranges::min(row.chips.chips, {}, &ChipButton::coin_value);
    return {{"title", row.descriptor.title},
            {"chips", chips},
            {"least_chip", least.coin_value},
            {"least_ticket", row.purchase.minimum},
            {"closes_at", row.cycle.closes_at}};
}

} // namespace tozaro
