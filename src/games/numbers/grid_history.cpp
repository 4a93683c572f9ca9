/*
 * Writes past draws from the shared state into the text clips of two history strips. Each strip
 * walks a fixed number of slots and reads its parallel history lists at the same index, so the
 * entries of one draw must stand at one place in all of them. Clip names are built from a stem and
 * the slot number, starting at 0.
 */
#include "games/numbers/grid_history.h"

namespace tozaro::numbers {
namespace {

constexpr int double_slots = 10;
constexpr int triple_slots = 6;

/// An entry that is no result of the game is shown as it came.
QString withDigits(const Value& entry, int digits) {
    // The test asks whether there is a number, not whether it is above zero, so a drawn 0 is still
    // padded to its full width.
    const std::optional<int> number = entry.wholeUpTo(999);
    return number ? padded(*number, digits) : entry.text();
}

/// A multiplier above 1; none for an entry that has no bonus.
std::optional<double> bonusOf(const Value& entry) {
    const double bonus = entry.number().value_or(1);
    return bonus > 1 ? std::optional(bonus) : std::nullopt;
}

// An absent entry gives empty text, a present one without a bonus gives a bare "K", and a
// multiplier stands before the "K".
QString bonusText(const Value& entry) {
    if (!entry.present())
        return {};
    const std::optional<double> bonus = bonusOf(entry);
    return bonus ? plainNumber(*bonus) + "K" : "K";
}

} // namespace

void double_history_fn(const Object& strip, const global& sfs_global) {
    for (int slot = 0; slot < double_slots; ++slot) {
        const auto write = [&](const char* stem, const QString& text) {
            strip[stem + QString::number(slot)].setText(text);
        };
        write("Asingle_hst_", entryOf(sfs_global.history_andar, slot).text());
        write("Bsingle_hst_", entryOf(sfs_global.history_bahar, slot).text());
        write("double_hst_", withDigits(entryOf(sfs_global.history_winNo, slot), 2));
        const Value bonus = entryOf(sfs_global.history_bonus, slot);
        write("bonus_hst_", bonusText(bonus));
        strip["bonus_hst_" + QString::number(slot)].set("hasBonus", bonusOf(bonus).has_value());
    }
}

void tripple_displayHistory_fn(const Object& strip, const global& sfs_global) {
    for (int slot = 0; slot < triple_slots; ++slot) {
        const Object clip = strip["mc_" + QString::number(slot)];
        // The singles list decides for the whole slot: without an entry there, the clip is hidden
        // and all three texts are emptied, whatever the other two lists hold.
        const bool filled = entryOf(sfs_global.history_singles, slot).present();
        const auto write = [&](const char* name, const Values& list, int digits) {
            clip[name].setText(filled ? withDigits(entryOf(list, slot), digits) : QString());
        };
        clip.setVisible(filled);
        write("txt_1", sfs_global.history_tripples, 3);
        write("txt_2", sfs_global.history_doubles, 2);
        write("txt_3", sfs_global.history_singles, 1);
    }
}

} // namespace tozaro::numbers
