#include "shell/standing.h"

#include <algorithm>
#include <cmath>

namespace tozaro {

std::optional<Standing> readStanding(const Record& reply, const StandingMembers& members,
                                     const GameDescriptor& game) {
    const std::optional<Money> balance = reply["balance"].money();
    if (!balance)
        return std::nullopt;
    Standing standing{
        .balance = *balance,
        .result = reply[members.result].number().value_or(NAN),
        .bonus = reply[members.bonus].number().value_or(1),
        .play_count = reply["play_count"].number().value_or(0),
        .next_draw_time = reply[members.next_draw_time].text(),
    };
    // The card games take a null or empty result for their first card.
    if (!game.highest_result && reply[members.result].text().isEmpty())
        standing.result = 0;

    std::vector<HistorySource> sources = game.histories;
    sources.push_back({"history_time", &global::history_time});
    sources.push_back({"history_bonus", &global::history_bonus});
    // A history fills its strip as far as it goes, so one that is no list fills none of it.
    for (const auto& [member, list] : sources)
        standing.histories.emplace_back(list, reply.list(member).value_or(Values()));
    return standing;
}

void storeResult(const Standing& standing, const GameDescriptor& game, global& sfs_global) {
    sfs_global.game_count = standing.play_count;
    sfs_global.next_draw_time = standing.next_draw_time;
    for (const auto& [list, entries] : standing.histories)
        sfs_global.*list = entries;
    sfs_global.winNo = standing.result;
    if (!game.highest_result)
        return;
    int rest = wholeUpTo(standing.result, *game.highest_result).value_or(0);
    sfs_global.winNo = rest;
    for (auto digit = game.digits.rbegin(); digit != game.digits.rend(); ++digit, rest /= 10)
        sfs_global.** digit = rest % 10;
}

int secondsLeft(double period, double game_counter) {
    constexpr double beyond_any_period = 1e9;
    return static_cast<int>(
        std::clamp(std::floor(period - game_counter), -beyond_any_period, beyond_any_period));
}

} // namespace tozaro
