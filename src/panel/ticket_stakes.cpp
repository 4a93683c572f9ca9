/*
 * Reads the stakes of a ticket out of a details reply and turns them into named positions with
 * what each has won. A row either has `coupon_details` as its one list or names several lists
 * inside it; both shapes become one sequence, in which list i belongs to block i of the row. The
 * strict path gives up on the whole reply at the first list it cannot read, while the readable one
 * puts an empty list in its place.
 */
#include "panel/ticket_stakes.h"

#include <algorithm>

namespace tozaro {
namespace {

/// The object that holds a ticket's lists of stakes, and their names in it.
struct StakeSource {
    StakeSource(const Record& reply, const PanelRow& row)
        : holder(row.stake_lists.isEmpty() ? reply : reply.record("coupon_details")),
          members(row.stake_lists.isEmpty() ? QStringList{"coupon_details"} : row.stake_lists) {}

    // Stricter than reading the lists: a member that is absent fails here, though `stakeListsOf`
    // takes it as empty.
    [[nodiscard]] bool isComplete() const {
        return holder && std::ranges::all_of(members, [this](const QString& member) {
                   return (*holder)[member].present();
               });
    }

    std::optional<Record> holder;
    QStringList members;
};

// A block without `win_member` takes `win_amount` itself. Otherwise the amount is looked up inside
// it, and nothing comes back when no record can be had there.
std::optional<Value> winOf(const StakeBlock& block, const Record& reply) {
    if (block.win_member.isEmpty())
        return reply["win_amount"];
    const std::optional<Record> wins = reply.record("win_amount");
    return wins ? std::optional((*wins)[block.win_member]) : std::nullopt;
}

// Text that is no number still counts as a stake, because an empty optional differs from 0.
bool isStake(const Value& stake) {
    return !stake.text().isEmpty() && stake.number() != 0;
}

// With a factor of 9, a stake of 2 gives 18. Without factors each winning position shows the full
// win.
QString shareOf(const Value& win, const StakeBlock& block, int position, const Value& stake) {
    return block.factorOf ? plainNumber(stake.number().value_or(0) * block.factorOf(position))
                          : win.text();
}

void addPositions(std::vector<StakedPosition>& staked, const StakeBlock& block,
                  const Values& stakes, const Value& win, std::optional<int> drawn) {
    for (int position = 0; position < block.positions; ++position) {
        const Value stake = entryOf(stakes, position);
        if (!isStake(stake))
            continue;
        // Without a drawn number nothing has won, but the stakes are still listed.
        const bool has_won = drawn && win.number() > 0 && block.wins(position, *drawn);
        staked.push_back({.name = block.nameOf(position),
                          .stake = stake.text(),
                          .won = has_won ? shareOf(win, block, position, stake) : QString()});
    }
}

/// Each list, or nothing for one that cannot be read.
std::vector<std::optional<Values>> listsOf(const Record& reply, const PanelRow& row) {
    const StakeSource source(reply, row);
    std::vector<std::optional<Values>> lists;
    for (const QString& member : source.members)
        lists.push_back(source.holder ? source.holder->list(member) : std::nullopt);
    return lists;
}

} // namespace

std::optional<std::vector<Values>> stakeListsOf(const Record& reply, const PanelRow& row) {
    std::vector<Values> lists;
    for (std::optional<Values>& stakes : listsOf(reply, row)) {
        if (!stakes)
            return std::nullopt;
        lists.push_back(std::move(*stakes));
    }
    return lists;
}

std::vector<Values> readableStakeListsOf(const Record& reply, const PanelRow& row) {
    std::vector<Values> lists;
    for (std::optional<Values>& stakes : listsOf(reply, row))
        lists.push_back(std::move(stakes).value_or(Values()));
    return lists;
}

std::optional<std::vector<StakedPosition>> stakedPositionsOf(const Record& reply,
                                                             const PanelRow& row) {
    const std::optional<std::vector<Values>> lists = stakeListsOf(reply, row);
    if (!lists || !StakeSource(reply, row).isComplete())
        return std::nullopt;
    const std::optional<int> drawn = reply["win_number"].wholeUpTo(row.notation.highest);
    std::vector<StakedPosition> staked;
    // Blocks and lists pair up by index, so a row needs a stake list for each block; `at` throws
    // otherwise.
    for (std::size_t list = 0; list < row.blocks.size(); ++list) {
        const std::optional<Value> win = winOf(row.blocks[list], reply);
        if (!win)
            return std::nullopt;
        addPositions(staked, row.blocks[list], lists->at(list), *win, drawn);
    }
    return staked;
}

} // namespace tozaro
