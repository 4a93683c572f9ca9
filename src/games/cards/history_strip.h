#pragma once

#include "games/cards/card_picture.h"

namespace tozaro::cards {

/// The recent results, in the order in which the server sent them.
class HistoryStrip {
public:
    HistoryStrip(const Object& screen, const CardRow& row);

    /// Fills the slots for which `global` has a result, and empties the others.
    void lasthistory(const global& sfs_global) const;

private:
    struct Slot {
        CardPicture card;
        Object bonus;
        Object time;
    };

    const CardRow& row_;
    std::vector<Slot> slots_;
};

} // namespace tozaro::cards
