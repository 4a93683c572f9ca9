#pragma once

#include "figure.h"
#include "support/known_games.h"

#include <QSize>

namespace tozaro::bench {

/// A window size at which every figure is measured, and the reaches that hold there.
struct WindowSize {
    QSize window;
    /// Put after a figure's name; none at the stage's own size.
    QString suffix;
    double spin_frame_p99;
    double spin_frame_worst;
    double spin_p99_to_floor = 3;
    double double_1110_stakes;
    double test::KnownGame::*first_entry;
    /// The game's own where this is empty.
    std::optional<double> later_entry;

    /// As in "spin_frame_p99@1920x1080/Cards52".
    [[nodiscard]] QString name(const QString& figure, const QString& game = {}) const {
        return figure + suffix + (game.isEmpty() ? "" : '/' + game);
    }
    [[nodiscard]] double laterEntry(const test::KnownGame& game) const {
        return later_entry.value_or(game.later_entry_reach);
    }
};

/// The stage's own size, for which the art is made, and the screen that players have most.
inline const std::vector<WindowSize>& windowSizes() {
    static const std::vector<WindowSize> sizes{
        {.window = Stage::size,
         .spin_frame_p99 = 6,
         .spin_frame_worst = 16,
         .double_1110_stakes = 12,
         .first_entry = &test::KnownGame::first_entry_reach},
        {.window = {1920, 1080},
         .suffix = "@1920x1080",
         .spin_frame_p99 = 16,
         .spin_frame_worst = 33,
         .double_1110_stakes = 16,
         .first_entry = &test::KnownGame::first_entry_reach_1920,
         .later_entry = 100},
    };
    return sizes;
}

/// Adds a figure of the same reach at each size.
inline void addAtEachSize(const QString& name, double reach, const QString& unit,
                          const std::function<Measurement(QSize window)>& measure) {
    for (const WindowSize& size : windowSizes())
        addFigure(size.name(name), reach, unit, [&size, measure] { return measure(size.window); });
}

} // namespace tozaro::bench
