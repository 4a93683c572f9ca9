#pragma once

#include "support/known_games.h"

namespace tozaro::test {

/// A game with a hundred-cell grid as its tests see it: its row of the known games, and the
/// names of its objects.
struct GridGameCase : KnownGame, GridFacts {
    explicit GridGameCase(const KnownGame& game)
        : KnownGame(game), GridFacts(game.grid_facts.value()) {}

    [[nodiscard]] int rings() const { return static_cast<int>(digit_wheels.size()); }
    [[nodiscard]] QString wheel(int ring) const { return digit_wheels.at(ring); }
    [[nodiscard]] QString chipWorth(int value) const {
        return stem + "_fun_coin_" + QString::number(value);
    }
    [[nodiscard]] QString units(int digit) const { return units_cell + QString::number(digit); }
    [[nodiscard]] QString row(int digit) const {
        return "double_window." + stem + "_row_" + QString::number(digit);
    }
    [[nodiscard]] QString column(int digit) const {
        return "double_window." + stem + "_column_" + QString::number(digit);
    }
};

/// The known games that have a hundred-cell grid.
inline std::vector<KnownGame> gridGames() {
    std::vector<KnownGame> games;
    std::ranges::copy_if(knownGames(), std::back_inserter(games),
                         [](const KnownGame& game) { return game.grid_facts.has_value(); });
    return games;
}

class GridGames : public testing::TestWithParam<KnownGame> {
protected:
    const GridGameCase game{GetParam()};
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
