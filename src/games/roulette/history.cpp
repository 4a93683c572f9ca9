/*
 * Writes the panel of past roulette results and moves the close-up of the wheel. The panel is
 * filled straight from the shared history. The close-up is first given its numbers, then slides in
 * with its number shrunk to nothing, then grows that number, and later slides out again. Its moves
 * share one tween handle, so starting one replaces the one before.
 */
#include "games/roulette/history.h"

#include "model/roulette/layout.h"

namespace tozaro::roulette {
namespace {

constexpr int panel_rows = 8;
constexpr QPointF slid_out{149.3, 522.65};
constexpr QPointF slid_in{307.4, 400.45};

/// Black numbers are written in gold, since their ground is black.
QColor inkOf(int number) {
    switch (colourOf(number)) {
    case Colour::green:
        return 0x009900;
    case Colour::red:
        return 0xff0000;
    case Colour::black:
        break;
    }
    return 0xffcc33;
}

void writeNumber(const Object& text, int number) {
    text.setText(written(number));
    text.setColor(inkOf(number));
}

void assign_frameAndText(const Object& cell, int number) {
    cell["txt"].setText(written(number));
    cell.gotoAndStop(colourName(number));
}

} // namespace

void lasthistory(const Object& panel, const global& sfs_global) {
    const std::vector<Object> times = panel.numbered("his_time", panel_rows);
    const std::vector<Object> numbers = panel.numbered("his_pos", panel_rows);
    for (int row = 0; row < panel_rows; ++row) {
        const Value entry = entryOf(sfs_global.history_winNo, row);
        // The time depends on the entry being there, not on its being readable: an entry that is
        // no whole number up to double_zero leaves a time beside an empty number.
        times[row].setText(entry.present() ? entryOf(sfs_global.history_time, row).text() : "");
        // Each text is set once, so that it is laid out once, or not at all if it keeps its text.
        if (const std::optional<int> number = entry.wholeUpTo(double_zero))
            writeNumber(numbers[row], *number);
        else
            numbers[row].setText("");
    }
}

HistoryWheel::HistoryWheel(const Object& his_wheel)
    : his_wheel_(his_wheel), win_num_mc_(his_wheel["win_num_mc"]) {}

void HistoryWheel::hist_wheel_Pos(int number) const {
    writeNumber(win_num_mc_["txt_number"], number);
    const Object strip = his_wheel_["wheel"];
    // Seven cells take the steps -3 to 3, so "main" gets step 0, the number itself. The names
    // below must stay in this order.
    int steps = -3;
    for (const char* cell : {"before2", "before1", "before", "main", "after", "after1", "after2"})
        assign_frameAndText(strip[cell], neighbour(number, steps++));
}

// `done` is called once the one-second slide is over, which lets the caller chain growNumber to
// it.
void HistoryWheel::slideIn(Task done) {
    // The number stays out of sight during the slide, until growNumber brings it to full size.
    win_num_mc_.setScale(0);
    his_wheel_.setPosition(slid_out);
    his_wheel_.show();
    tween_ = his_wheel_.moveTo(slid_in, 1s, std::move(done));
}

void HistoryWheel::growNumber(Task done) {
    tween_ = win_num_mc_.scaleTo(1, 500ms, std::move(done));
}

void HistoryWheel::hide_his_wheel() {
    win_num_mc_.setScale(0);
    win_num_mc_["txt_number"].setText("");
    // Hidden at the end of the slide, since hiding it at once would cut the movement short.
    tween_ = his_wheel_.moveTo(slid_out, 1s, [this] { his_wheel_.hide(); });
}

} // namespace tozaro::roulette
