#pragma once

#include "model/board.h"
#include "scene/object.h"

namespace tozaro::roulette {

/// The felt: the stake on each position, the glow of the numbers it covers, and the marker.
class TableView {
public:
    using OnPosition = std::function<void(int index)>;

    TableView(const Object& screen, const Board& board);

    void open(Handles& hooks, const OnPosition& place, const OnPosition& takeBack) const;
    void showAllStakes() const;

    void markNumber(int number) const;
    void parkMarker() const;

private:
    void display_coins_fn(int index) const;
    void display_glow_fn(int index) const;
    void hide_glow_fn() const;

    const Board& board_;
    Object screen_;
    Object win_tip_;
    std::vector<Object> bet_positions_array_;
    std::vector<Object> highlight_pos_array_;
    /// These outlast betting, so that a glow goes out even if betting closes under the pointer.
    Handles leave_hooks_;
};

} // namespace tozaro::roulette
