#pragma once

#include <QStringList>

namespace tozaro {

/// How one game's info panel differs from the others'.
struct PanelRow {
    /// The members of `coupon_details` that hold the stakes. None: it is the one list itself.
    QStringList stake_lists;
};

} // namespace tozaro
