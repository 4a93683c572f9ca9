#pragma once

#include "panel/panel_row.h"
#include "shell/reply.h"

namespace tozaro {

/// The lists in a reply's `coupon_details`; a missing one is empty. Nothing when one is no list.
std::optional<std::vector<Values>> stakeListsOf(const Record& reply, const PanelRow& row);
/// As `stakeListsOf`, with each list that cannot be read taken as empty.
std::vector<Values> readableStakeListsOf(const Record& reply, const PanelRow& row);

/// A position of a ticket that carries a stake.
struct StakedPosition {
    QString name;
    QString stake;
    /// Empty unless it has won.
    QString won;
};

/// The positions of a ticket details reply. Nothing when the reply lacks what they need.
std::optional<std::vector<StakedPosition>> stakedPositionsOf(const Record& reply,
                                                             const PanelRow& row);

} // namespace tozaro
