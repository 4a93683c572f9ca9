/*
 * Turns pointer events on the row and column selectors of a ten by ten board into bets on ten
 * cells at once. The constructor adds the cells to a shared view and works out which cells each
 * selector covers; open() then hooks the selectors. Presses and take-backs go on to LineBets,
 * while hovering shows the line's stakes until the pointer leaves.
 */
#include "games/numbers/hundred_grid.h"

#include <algorithm>

namespace tozaro::numbers {

HundredGrid::HundredGrid(const Object& window, const QString& prefix, CellView& cells,
                         LineBets& bets)
    : cells_(cells), bets_(bets), first_(cells.add(window.numbered("point_", grid_cells))) {
    addSelectors(window.numbered(prefix + "_row_", grid_side), grid_side, 1);
    addSelectors(window.numbered(prefix + "_column_", grid_side), 1, grid_side);
}

// The cell number is digit * line_step + place * cell_step. Row 3, with steps 10 and 1, covers 30
// to 39; column 3, with steps 1 and 10, covers 3, 13 and so on up to 93.
void HundredGrid::addSelectors(const std::vector<Object>& clips, int line_step, int cell_step) {
    for (int digit = 0; digit < grid_side; ++digit) {
        Selector& selector = selectors_.emplace_back();
        selector.clip = clips[digit];
        for (int place = 0; place < grid_side; ++place)
            selector.line[place] = cell(digit * line_step + place * cell_step);
    }
}

bool HundredGrid::holdsStake() const {
    for (int number = 0; number < grid_cells; ++number) {
        if (cells_.isStaked(cell(number)))
            return true;
    }
    return false;
}

// The handlers refer to their selector inside selectors_, so nothing may be added to that vector
// once they are hooked: growing it could move the elements.
void HundredGrid::open(Handles& hooks) {
    for (Selector& selector : selectors_) {
        hooks += selector.clip.on(Event::press, [this, &selector] { press(selector); });
        hooks += selector.clip.on(Event::right_press, [this, &selector] { takeBack(selector); });
        hooks += selector.clip.on(Event::over, [this, &selector] { enter(selector); });
        for (const Event event : {Event::release, Event::release_outside, Event::out})
            hooks += selector.clip.on(event, [this] { bets_.endHold(); });
    }
}

void HundredGrid::redrawCells() const {
    for (int number = 0; number < grid_cells; ++number)
        cells_.redraw(cell(number));
}

void HundredGrid::darkenSelectors() const {
    for (const Selector& selector : selectors_)
        selector.clip.setLit(false);
}

void HundredGrid::press(const Selector& selector) {
    if (bets_.holdLine(selector.line))
        selector.clip.setLit(true);
}

void HundredGrid::takeBack(Selector& selector) {
    selector.clip.setLit(false);
    bets_.takeBackLine(selector.line);
    // A selector that was lit already took no hover, and its emptied cells would stay at "0".
    redrawOnLeaving(selector);
}

// An empty cell shows a "0" while the pointer is over its line, and leave() takes that away again.
void HundredGrid::enter(Selector& selector) {
    if (selector.clip.lit())
        return;
    selector.clip.setLit(true);
    for (const int index : selector.line)
        cells_.showStake(index);
    redrawOnLeaving(selector);
}

void HundredGrid::redrawOnLeaving(Selector& selector) {
    selector.leaving = selector.clip.on(Event::out, [this, &selector] { leave(selector); });
}

void HundredGrid::leave(Selector& selector) {
    for (const int index : selector.line) {
        if (!cells_.isStaked(index))
            cells_.redraw(index);
    }
    // The light stays on just for a line that is staked in full; with nine of its ten cells staked
    // it goes out.
    if (!std::ranges::all_of(selector.line, [this](int index) { return cells_.isStaked(index); }))
        selector.clip.setLit(false);
    // Comes last because it lets go of the handler that is running.
    selector.leaving.reset();
}

} // namespace tozaro::numbers
