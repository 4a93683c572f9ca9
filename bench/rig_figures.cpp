#include "figure.h"
#include "figures.h"

#include <QQuickWindow>

namespace tozaro::bench {
namespace {

using test::KnownGame;
using test::Terminal;

/// From the reply that `ask` brings about to the end of the frame that shows it.
Timing replyToFrame(Terminal& t, const QString& operation, const Task& ask) {
    // The reply is held back until all that the touch itself changed has been drawn.
    t.server.script(operation, {.delay = 10ms});
    ask();
    t.draw();
    std::optional<Stopwatch> watch;
    t.server.on_delivery = [&](const test::Sent& request, const HttpResult&) {
        if (request.operation == operation)
            watch.emplace();
    };
    t.wait(10ms);
    t.draw();
    t.server.on_delivery = [](auto&&, auto&&) {};
    return watch.value().read();
}

/// Between two entries the player has been in another game, as he may well have.
Measurement laterEntry(const KnownGame& game) {
    const KnownGame& other = test::knownGame(game.code == "G-1" ? "G-12" : "G-1");
    Terminal t;
    const auto visit = [&t](const KnownGame& visited) {
        const Timing timing = replyToFrame(t, "game_start", [&] { t.enter(visited.code); });
        t.tap(visited.close_btn);
        return timing;
    };
    visit(game);
    return inMilliseconds(medianOf(5, [&] {
        visit(other);
        return visit(game);
    }));
}

/// Every frame from the start of the wheel until betting opens again, with a win and a bonus.
Measurement spinFrames(const KnownGame& game) {
    Terminal t;
    t.enter(game.code, 20);
    t.server.casino.arrangeNextDraw(game.code, game.winner, 3);
    t.tap(game.spot, 5);
    t.tap(game.bet_btn);
    t.waitUntilLeft(1);
    t.draw();

    bool drawn = false;
    const QObject listener;
    QObject::connect(&t.window(), &QQuickWindow::frameSwapped, &listener, [&] { drawn = true; });
    std::vector<Timing> frames;
    for (int count = 0; count < 60 * frames_per_second && !isBettingOpen(t); ++count) {
        const Stopwatch watch;
        t.waitFrames(1);
        t.draw();
        if (std::exchange(drawn, false))
            frames.push_back(watch.read());
    }
    if (t.server.casino.tickets().at(0).win <= 0)
        throw std::runtime_error("the ticket did not win");
    Measurement found = inMilliseconds(percentile(frames, 0.99));
    found.note += QString::asprintf("; of %zu frames, median %.1f ms, worst %.1f ms", frames.size(),
                                    percentile(frames, 0.5).passed, percentile(frames, 1).passed);
    return found;
}

void expectTotal(Terminal& t, int total) {
    if (t.root().sfs_global.total_bet != total)
        throw std::runtime_error("the board does not hold the stakes that were laid");
}

/// Lays a chip of 1 on each of the 1,110 cells of Durizi Duruza.
void stakeEveryCell(Terminal& t) {
    const auto stakeGrid = [&t](const QString& grid) {
        for (int row = 0; row < 10; ++row)
            t.tap(grid + ".tripple_row_" + QString::number(row));
    };
    t.enter("G-4");
    stakeGrid("double_window");
    for (int digit = 0; digit < 10; ++digit) {
        t.tap("single_" + QString::number(digit));
        t.tap("tripple_select_" + QString::number(digit));
        stakeGrid("tripple_window_" + QString::number(digit));
    }
    expectTotal(t, 1110);
}

Measurement doubleEveryStake() {
    Terminal t({.casino = {.balance = 1e6}});
    stakeEveryCell(t);
    const QPointF button = t.inWindow(t.bounds("triple_double_btn").center());
    constexpr int doublings = 5;
    const Timing timing = medianOf(doublings, [&] {
        t.draw();
        const Stopwatch watch;
        t.hand.down(button);
        t.release();
        t.draw();
        return watch.read();
    });
    expectTotal(t, 1110 << doublings);
    return inMilliseconds(timing);
}

} // namespace

void addRigFigures() {
    for (const KnownGame& game : test::knownGames())
        addFigure("later_entry/" + game.name, entryReach(game), "ms",
                  [&game] { return laterEntry(game); });
    for (const KnownGame& game : test::knownGames())
        addFigure("spin_frame_p99/" + game.name, 8, "ms", [&game] { return spinFrames(game); });
    addFigure("double_1110_stakes", 16, "ms", doubleEveryStake);
}

} // namespace tozaro::bench
