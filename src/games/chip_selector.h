#pragma once

#include "scene/stage.h"
#include "shell/global.h"

namespace tozaro {

struct ChipButton {
    QString name;
    int coin_value;
};

/// `chip_0`, `chip_1`, and so on.
std::vector<ChipButton> chipsByPlace(std::initializer_list<int> values);
/// `stem` followed by the value.
std::vector<ChipButton> chipsByValue(const QString& stem, std::initializer_list<int> values);

struct ChipRules {
    std::vector<ChipButton> chips;
    /// The value that is selected on entry.
    int first_value = 1;
    /// No chip looks selected while betting is closed.
    bool dark_when_closed = false;
};

/// The row of chips, and the REMOVE toggle that stands in for the right button on a touch screen.
class ChipSelector {
public:
    ChipSelector(const Object& screen, const ChipRules& rules, global& sfs_global,
                 Pointer& pointer);
    ChipSelector(const ChipSelector&) = delete;
    ChipSelector& operator=(const ChipSelector&) = delete;
    ~ChipSelector();

    /// `chosen` runs after the player has selected a chip.
    void open(Handles& hooks, const Task& chosen);
    void close();

private:
    void coin_select_fn(int value);
    void showSelection(bool shown);
    void setRemoving(bool removing);

    const ChipRules& rules_;
    global& sfs_global_;
    Pointer& pointer_;
    std::vector<std::pair<Object, int>> chips_;
    Object remove_btn_;
};

} // namespace tozaro
