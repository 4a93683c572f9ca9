/*
 * Gathers the figures of a game's row under the keys that the rules page reads, so that both work
 * from the same values.
 */
#include "games/rule_figures.h"

#include <algorithm>

namespace tozaro {

QVariantMap ruleFigures(const GameRow& row) {
    QVariantList chips;
    for (const ChipButton& chip : row.chips.chips)
        chips += chip.coin_value;
    QVariantMap figures{
        {"title", row.descriptor.title},    {"chips", chips},
        {"least_chip", row.leastChip()},    {"least_ticket", row.purchase.minimum},
        {"closes_at", row.cycle.closes_at}, {"unbought_until_result", row.unbought_until_result}};
    // Without this refund the key is absent, not zero.
    if (row.refund_at_fetch)
        figures.insert("refunds_at", DrawCycle::fetches_at);
    return figures;
}

} // namespace tozaro
