/*
 * Keeps the chosen chip's value in the shared `sfs_global_.coinValue` and lights the chips by
 * comparing them with it. Removing is a second state, shown on the button and passed to the
 * pointer together. Clicks are heard only through the hooks that open() adds to the caller's
 * handles.
 */
#include "games/chip_selector.h"

namespace tozaro {

std::vector<ChipButton> chipsByPlace(std::initializer_list<int> values) {
    std::vector<ChipButton> chips;
    // The number in the name is the count of chips so far: values 10 and 50 become `chip_0` and
    // `chip_1`.
    for (const int value : values)
        chips.push_back({"chip_" + QString::number(chips.size()), value});
    return chips;
}

std::vector<ChipButton> chipsByValue(const QString& stem, std::initializer_list<int> values) {
    std::vector<ChipButton> chips;
    for (const int value : values)
        chips.push_back({stem + QString::number(value), value});
    return chips;
}

ChipSelector::ChipSelector(const Object& screen, const ChipRules& rules, global& sfs_global,
                           Pointer& pointer)
    : rules_(rules), sfs_global_(sfs_global), pointer_(pointer), remove_btn_(screen["remove_btn"]) {
    for (const auto& [name, coin_value] : rules.chips)
        chips_.emplace_back(screen[name], coin_value);
    coin_select_fn(rules.first_value);
}

// The pointer is held by reference and outlives the selector, so removing must not stay switched
// on in it.
ChipSelector::~ChipSelector() {
    pointer_.setRemoving(false);
}

void ChipSelector::open(Handles& hooks, const Task& chosen) {
    showSelection(true);
    for (const auto& [chip, coin_value] : chips_) {
        hooks += chip.on(Event::click, [this, value = coin_value, chosen] {
            // The value is stored before `chosen` runs, so that `chosen` already finds the new
            // `coinValue`.
            coin_select_fn(value);
            chosen();
        });
    }
    hooks += remove_btn_.on(Event::click, [this] { setRemoving(!remove_btn_.lit()); });
}

void ChipSelector::close() {
    // `coinValue` itself is kept, and open() lights the same chip again.
    showSelection(!rules_.dark_when_closed);
    setRemoving(false);
}

void ChipSelector::coin_select_fn(int value) {
    sfs_global_.coinValue = value;
    showSelection(true);
    setRemoving(false);
}

void ChipSelector::showSelection(bool shown) {
    for (const auto& [chip, coin_value] : chips_)
        chip.setLit(shown && coin_value == sfs_global_.coinValue);
}

void ChipSelector::setRemoving(bool removing) {
    remove_btn_.setLit(removing);
    pointer_.setRemoving(removing);
}

} // namespace tozaro
