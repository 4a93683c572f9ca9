/*
 * Turns pointer events on the felt into calls with a position's index, and shows a Board's stakes
 * there. The constructor looks up one object for each entry of positions(), and that index then
 * serves the objects, the board and the callbacks alike, so the board must list its positions in
 * the same order. Stakes are redrawn only when showAllStakes is called, while the glow follows the
 * pointer by itself.
 */
#include "games/roulette/table_view.h"

#include "model/roulette/layout.h"

#include <algorithm>

namespace tozaro::roulette {
namespace {

constexpr double parked_x = -500;

/// A stake looks like the largest chip that it holds.
void coin_clr_fn(const Object& coin, int stake) {
    // upper_bound counts the chips no larger than the stake, which needs chip_values in ascending
    // order. Were they 1, 5 and 10, a stake of 7 would give frame 2.
    const auto chips_held = std::ranges::upper_bound(chip_values, stake) - chip_values.begin();
    coin.gotoAndStop(static_cast<int>(chips_held));
}

} // namespace

TableView::TableView(const Object& screen, const Board& board)
    : board_(board), screen_(screen), win_tip_(screen["amr_win_tip"]),
      highlight_pos_array_(screen["glow_mc"].numbered("pt", number_count)) {
    const Object bet_mc = screen["bet_mc"];
    for (const Position& position : positions()) {
        bet_positions_array_.push_back(bet_mc[position.object]);
        // The hook captures `this`, so the view must stay where it was built for as long as the
        // hook lives.
        leave_hooks_ += bet_positions_array_.back().on(Event::out, [this] { hide_glow_fn(); });
    }
    parkMarker();
}

void TableView::open(Handles& hooks, const OnPosition& place, const OnPosition& takeBack) const {
    for (int index = 0; index < board_.size(); ++index) {
        const Object& position = bet_positions_array_[index];
        hooks += position.on(Event::press, [place, index] { place(index); });
        hooks += position.on(Event::right_press, [takeBack, index] { takeBack(index); });
        hooks += position.on(Event::over, [this, index] { display_glow_fn(index); });
    }
}

void TableView::display_coins_fn(int index) const {
    const Object& position = bet_positions_array_[index];
    const int stake = board_.stakeOn(index);
    // An empty position goes unlit and returns early, so its coin keeps the old picture and text
    // until a stake comes back.
    position.setLit(stake > 0);
    if (stake == 0)
        return;
    const Object coin = position["amr_coin"];
    coin_clr_fn(coin, stake);
    coin["txt"].setText(QString::number(stake));
}

void TableView::showAllStakes() const {
    for (int index = 0; index < board_.size(); ++index)
        display_coins_fn(index);
}

void TableView::markNumber(int number) const {
    const Object straight_up = screen_["bet_mc.pt" + QString::number(number)];
    // The pocket's spot lies inside bet_mc, so its box is taken in the screen's coordinates, in
    // which the marker is placed.
    win_tip_.setPosition(straight_up.boundsIn(screen_).center());
    win_tip_.show();
}

void TableView::parkMarker() const {
    win_tip_.hide();
    win_tip_.setPosition({parked_x, win_tip_.position().y()});
}

void TableView::display_glow_fn(int index) const {
    for (const int number : positions()[index].numbers)
        highlight_pos_array_[number].show();
}

void TableView::hide_glow_fn() const {
    for (const Object& glow : highlight_pos_array_)
        glow.hide();
}

} // namespace tozaro::roulette
