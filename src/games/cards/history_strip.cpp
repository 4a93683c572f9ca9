#include "games/cards/history_strip.h"

#include "games/bonus.h"

#include <cmath>

namespace tozaro::cards {
namespace {

/// An empty text counts as the first card, and any other that is no number as no card.
double cardNumber(const Value& entry) {
    return entry.text().isEmpty() ? 0 : entry.number().value_or(NAN);
}

} // namespace

HistoryStrip::HistoryStrip(const Object& screen, const CardRow& row) : row_(row) {
    const int count = row.history_slots;
    const auto ranks = screen.numbered("straight_", count);
    const auto pips = screen.numbered("suite_", count);
    const auto bonuses = screen.numbered("bonus_", count);
    const auto times = screen.numbered("time_", count);
    for (int slot = 0; slot < count; ++slot)
        slots_.push_back({{ranks[slot], pips[slot]}, bonuses[slot], times[slot]});
}

void HistoryStrip::lasthistory(const global& sfs_global) const {
    for (int index = 0; index < std::ssize(slots_); ++index) {
        const Slot& slot = slots_[index];
        const Value result = entryOf(sfs_global.history_winNo, index);
        slot.card.hide();
        slot.bonus.hideAndRewind();
        // Each time is set once, to what it ends as: a text set twice is laid out twice, and one
        // that keeps its text is not laid out at all.
        slot.time.setText(result.present() ? entryOf(sfs_global.history_time, index).text() : "");
        if (!result.present())
            continue;
        const double bonus = entryOf(sfs_global.history_bonus, index).number().value_or(1);
        slot.card.show(row_.deck.wincard_name(cardNumber(result)), row_.rank_frames);
        showBonus(slot.bonus, bonus);
        slot.bonus.setVisible(row_.strip_shows_plain_bonus || bonus > 1);
    }
}

} // namespace tozaro::cards
