#pragma once

#include "support/terminal.h"

namespace tozaro::test {

/// The names and figures by which a test plays either game with a hundred-cell grid.
struct GridGameCase {
    const char* name;
    QString code;
    /// Begins the names of the buy, clear and x2 buttons, the switches and the win popup.
    QString prefix;
    /// Begins the names of the selectors, chips, money texts, wheels and the repeat button.
    QString stem;
    QString units_cell;
    QString grid_picks;
    QString grid_field;
    QString tooltip;
    QString banner;
    Duration hold_period;
    int rings;

    [[nodiscard]] QString chip(int value) const {
        return stem + "_fun_coin_" + QString::number(value);
    }
    [[nodiscard]] QString units(int digit) const { return units_cell + QString::number(digit); }
    [[nodiscard]] QString row(int digit) const {
        return "double_window." + stem + "_row_" + QString::number(digit);
    }
    [[nodiscard]] QString column(int digit) const {
        return "double_window." + stem + "_column_" + QString::number(digit);
    }
    [[nodiscard]] QString balance() const { return stem + "_balance_txt"; }
    [[nodiscard]] QString total() const { return stem + "_total_bet_txt"; }
    [[nodiscard]] QString win() const { return stem + "_total_win_txt"; }
    [[nodiscard]] QString buy() const { return prefix + "_buy_btn"; }
    [[nodiscard]] QString message() const { return banner + ".txt"; }
    [[nodiscard]] QString wheel(int ring) const {
        return stem + "_wheel" + QString::number(ring + 1);
    }

    friend void PrintTo(const GridGameCase& game, std::ostream* out) { *out << game.name; }
};

inline const GridGameCase ziviza_veduve{
    "ZivizaVeduve",   "G-3",           "double", "double", "Asingle_", "doublRand_", "doublebet",
    "double_tooltip", "status_bar_mc", 100ms,    2};
inline const GridGameCase durizi_duruza{
    "DuriziDuruza", "G-4",     "triple",    "tripple", "single_", "dblRand_",
    "double_bet",   "tooltip", "tpl_msgMc", 80ms,      3};

class GridGames : public testing::TestWithParam<GridGameCase> {
protected:
    const GridGameCase& game = GetParam();
};

/// A cell of the two-digit grid.
inline QString gridCell(int number) {
    return "double_window.point_" + QString::number(number);
}

/// The stake that a cell shows; -1 when it shows none.
inline int stakeShown(Terminal& t, const QString& cell) {
    return t.shown(cell + ".value_txt") ? t.text(cell + ".value_txt").toInt() : -1;
}

/// The cells of a grid that show a stake, "0" included, by their numbers.
inline std::map<int, int> stakesShown(Terminal& t, const QString& grid = "double_window") {
    std::map<int, int> stakes;
    for (int number = 0; number < 100; ++number) {
        const int stake = stakeShown(t, grid + ".point_" + QString::number(number));
        if (stake >= 0)
            stakes[number] = stake;
    }
    return stakes;
}

/// `size` stakes, all 0 but those given.
inline std::vector<int> stakeList(int size, const std::map<int, int>& stakes) {
    std::vector<int> list(size);
    for (const auto& [index, stake] : stakes)
        list.at(index) = stake;
    return list;
}

} // namespace tozaro::test
