/*
 * Drives a terminal inside this process and times its frames for entries, spins, stakes and long
 * lists. A measurement builds its own Terminal, brings it untimed to the moment of interest, draws
 * what is pending, and then starts the watch. The frames of a spin are recorded once and kept; the
 * three spin figures are different readings of that record, set against the floor for the same
 * wheel width and window. Registration at the end measures nothing yet: the work is done when the
 * benchmarks run.
 */
#include "figure.h"
#include "figures.h"
#include "floor.h"
#include "sizes.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <map>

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
    // Started at delivery, so the server's delay is left out. The handler refers to a local, so it
    // is replaced before this function returns.
    t.server.on_delivery = [&](const test::Sent& request, const HttpResult&) {
        if (request.operation == operation)
            watch.emplace();
    };
    t.wait(10ms);
    t.draw();
    t.server.on_delivery = [](auto&&, auto&&) {};
    // Throws if no reply to this operation was delivered.
    return watch.value().read();
}

/// Between two entries the player has been in another game, as he may well have.
Measurement laterEntry(const KnownGame& game, QSize window) {
    // The game before it in the table, or the last one before the first.
    const std::vector<KnownGame>& games = test::knownGames();
    // Compares addresses and steps back by one, so the game must be an element of the table
    // itself, not a copy.
    const KnownGame& other = &game == &games.front() ? games.back() : *(&game - 1);
    Terminal t({.window = window});
    const auto visit = [&t](const KnownGame& visited) {
        const Timing timing = replyToFrame(t, "game_start", [&] { t.enter(visited.code); });
        t.tap(visited.close_btn);
        return timing;
    };
    // Takes the cost of the first entry out of the timings below.
    visit(game);
    return inMilliseconds(medianOf(5, [&] {
        visit(other);
        return visit(game);
    }));
}

/// The width on the stage of the game's wheel: its largest dressed wheel, or the picture that it
/// names.
int wheelWidth(Terminal& t, const KnownGame& game) {
    double widest = 0;
    const std::function<void(const QQuickItem&)> visit = [&](const QQuickItem& item) {
        // Items that are hidden, or have no such property, do not count, but their children are
        // still searched.
        if (const QVariant diameter = item.property("diameter");
            diameter.isValid() && item.isVisible())
            widest = std::max(widest, diameter.toDouble());
        for (const QQuickItem* child : item.childItems())
            visit(*child);
    };
    visit(*t.window().contentItem());
    // A width of 0 means that no item matched; then the picture named in the table is measured
    // instead.
    if (widest == 0 && !game.wheel_picture.isEmpty())
        widest = t.bounds(game.wheel_picture).width();
    // Whole stage units: 412.7 becomes 412. Anything below 1 is refused, as the floor needs a
    // picture of some size.
    const auto width = static_cast<int>(widest);
    if (width <= 0)
        throw std::runtime_error("the game's wheel has no width");
    return width;
}

struct SpinFrames {
    std::vector<Timing> frames;
    int wheel_width = 0;
    QSize window;
};

/// Whether the win is still on show: its popup, or the coins that a bonus brings. A game may open
/// betting again while they are.
bool winShows(Terminal& t, const KnownGame& game) {
    const Object coins = t.root().stage.root().find("coin_animation");
    return t.shown(game.win_popup) || (coins && coins.frame() > 1);
}

/// Every frame from the start of the wheel until betting is open again and the win, with its
/// bonus, has been shown.
SpinFrames playSpin(const KnownGame& game, QSize window) {
    Terminal t({.window = window});
    t.enter(game.code, 20);
    // Arranged ahead of the bet so that the stake wins and the win's display is among the frames;
    // the check at the end confirms it.
    t.server.casino.arrangeNextDraw(game.code, game.winner, 3);
    t.tap(game.spot, 5);
    t.tap(game.bet_btn);
    t.waitUntilLeft(1);
    t.draw();

    bool drawn = false;
    // Made after `drawn` and so destroyed before it, which cuts the connection while the flag
    // still exists.
    const QObject listener;
    QObject::connect(&t.window(), &QQuickWindow::frameSwapped, &listener, [&] { drawn = true; });
    SpinFrames found{.wheel_width = wheelWidth(t, game), .window = window};
    // Stops after 60 seconds' worth of frames even if the win still shows; the frames found so far
    // are then used.
    for (int count = 0; count < 60 * frames_per_second && (!isBettingOpen(t) || winShows(t, game));
         ++count) {
        const Stopwatch watch;
        t.waitFrames(1);
        t.draw();
        // Steps in which nothing was drawn are left out, since their short times would pull the
        // percentiles down.
        if (std::exchange(drawn, false))
            found.frames.push_back(watch.read());
    }
    if (t.server.casino.tickets().at(0).win <= 0)
        throw std::runtime_error("the ticket did not win");
    return found;
}

/// Each game's spin is played once at each size, for all the figures drawn from it.
const SpinFrames& spinOf(const KnownGame& game, QSize window) {
    // The references handed out stay valid, since adding to a std::map moves no entry. A width
    // stands for its window here, which holds while no two sizes share one.
    static std::map<std::pair<QString, int>, SpinFrames> played;
    const std::pair key(game.code, window.width());
    if (!played.contains(key))
        played.emplace(key, playSpin(game, window));
    return played.at(key);
}

Timing floorOf(const SpinFrames& spin) {
    return floorFrame(spin.wheel_width, spin.window);
}

/// How many times the floor of its wheel one frame of a spin took.
double timesTheFloor(const SpinFrames& spin, const Timing& frame) {
    return frame.passed / floorOf(spin).passed;
}

QString describeSpin(const SpinFrames& spin) {
    const Timing floor = floorOf(spin);
    const auto ofFloor = [&spin](const Timing& timing) {
        return QString::asprintf("%.1f ms, %.1f times the floor", timing.passed,
                                 timesTheFloor(spin, timing));
    };
    return QString("of %1 frames: median %2; 99th percentile %3; worst %4. The floor, a %5-pixel "
                   "picture turning: %6 ms, processor %7 ms")
        .arg(spin.frames.size())
        .arg(ofFloor(percentile(spin.frames, 0.5)), ofFloor(percentile(spin.frames, 0.99)),
             ofFloor(percentile(spin.frames, 1)))
        .arg(spin.wheel_width)
        .arg(floor.passed, 0, 'f', 1)
        .arg(floor.processor, 0, 'f', 1);
}

Measurement spinPercentile(const SpinFrames& spin) {
    // Passed and processor time are ranked apart, so the two may come from different frames.
    Measurement found = inMilliseconds(percentile(spin.frames, 0.99));
    found.note += "; " + describeSpin(spin);
    return found;
}

Measurement spinToFloor(const SpinFrames& spin) {
    const Timing p99 = percentile(spin.frames, 0.99);
    const Timing floor = floorOf(spin);
    return {timesTheFloor(spin, p99),
            QString::asprintf("%.1f ms against %.1f ms; processor %.1f ms against %.1f ms",
                              p99.passed, floor.passed, p99.processor, floor.processor)};
}

Measurement worstSpinFrame(const SpinFrames& spin) {
    // A share of 1 puts the rank at the last element, the slowest frame.
    const Timing worst = percentile(spin.frames, 1);
    Measurement found = inMilliseconds(worst);
    found.note += QString::asprintf(", %.1f times the floor", timesTheFloor(spin, worst));
    return found;
}

void expectTotal(Terminal& t, int total) {
    if (t.root().sfs_global.total_bet != total)
        throw std::runtime_error("the board does not hold the stakes that were laid");
}

/// Lays a chip of 1 on each of the 1,110 cells of Durizi Duruza.
void stakeEveryCell(Terminal& t) {
    // One tap on a row stakes its ten cells, so a grid holds 100. With 10 single digits and 11
    // grids this makes 10 + 1100 = 1110, which expectTotal() checks.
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

Measurement doubleEveryStake(QSize window) {
    Terminal t({.casino = {.balance = 1e6}, .window = window});
    stakeEveryCell(t);
    // Worked out ahead, so that the search for the button is not timed.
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
    // Five doublings take 1110 to 2220, 4440, 8880, 17760 and 35520; a tap that was missed would
    // leave the total short. The balance of 1e6 covers it.
    expectTotal(t, 1110 << doublings);
    return inMilliseconds(timing);
}

/// Only the rows in view are made, so the length of the whole list tells how many it holds.
void expectRows(const Object& view, int rows, int row_height) {
    // 1440 rows of 53, for example, must be 76320 high.
    if (view["scrlpane.Item_List"].get("height") != rows * row_height)
        throw std::runtime_error("the list does not hold the rows that were asked for");
}

Timing listYesterdaysResults(QSize window) {
    Terminal t({.window = window});
    const KnownGame& game = test::knownGames().front();
    t.enter(game.code);
    t.tap(game.prefix + "_info_btn");
    t.tap("result_btn");
    t.tap("rsltCalendar.icon");
    const int yesterday = t.clock.dateTime().date().day() - 1;
    const std::vector<Object> cells = t["info_result.c_holder.calendar1"].numbered("cell_", 42);
    const auto cell = std::ranges::find_if(
        cells, [yesterday](const Object& each) { return each.get("day") == yesterday; });
    t.tapAt(cell->boundsIn(t.root().stage.root()).center());
    t.tap("info_result.apply");
    // The steps up to here lead to the list and are not timed.
    const Timing timing = replyToFrame(t, "winning_pos", [&t] { t.tap("info_result.btn_view"); });
    expectRows(t["info_result"], 1440, 53);
    return timing;
}

Timing listDetailsOfAFullTicket(QSize window) {
    Terminal t({.window = window});
    stakeEveryCell(t);
    t.tap("triple_buy_btn");
    t.tap("triple_info_btn");
    t.tap("info_gamehistory.txt_ticket_id");
    const Timing timing = replyToFrame(t, "coupon_details", [&t] { t.tap("btn_details"); });
    expectRows(t["betdetails_window"], 1110, 50);
    return timing;
}

} // namespace

void addRigFigures() {
    const std::vector<WindowSize>& sizes = windowSizes();
    const auto eachGame = [&sizes](const QString& figure, const auto& add) {
        for (const KnownGame& game : test::knownGames()) {
            for (const WindowSize& size : sizes)
                add(size.name(figure, game.name), game, size);
        }
    };
    const auto spinFigure = [&eachGame](const QString& figure, const QString& unit,
                                        double WindowSize::*reach,
                                        Measurement (*measure)(const SpinFrames&)) {
        // This lambda runs at once, the inner one when the benchmark does. By then the arguments
        // of `spinFigure` are gone, so the inner one holds `measure` by value and refers just to
        // entries of the two tables, which must outlive registration.
        eachGame(figure, [=](const QString& name, const KnownGame& game, const WindowSize& size) {
            addFigure(name, size.*reach, unit,
                      [&game, &size, measure] { return measure(spinOf(game, size.window)); });
        });
    };
    eachGame("later_entry", [](const QString& name, const KnownGame& game, const WindowSize& size) {
        addFigure(name, size.laterEntry(game), "ms",
                  [&game, &size] { return laterEntry(game, size.window); });
    });
    // Whichever of the three runs first plays the spin for a game and size; the others reuse it.
    spinFigure("spin_frame_p99", "ms", &WindowSize::spin_frame_p99, spinPercentile);
    spinFigure("spin_p99_to_floor", "times", &WindowSize::spin_p99_to_floor, spinToFloor);
    spinFigure("spin_frame_worst", "ms", &WindowSize::spin_frame_worst, worstSpinFrame);
    for (const WindowSize& size : sizes)
        addFigure(size.name("double_1110_stakes"), size.double_1110_stakes, "ms",
                  [&size] { return doubleEveryStake(size.window); });
    addAtEachSize("list_1440_results", 50, "ms", [](QSize window) {
        // Each run builds a new terminal, so it does not find the list already open from the run
        // before.
        return inMilliseconds(medianOf(3, [window] { return listYesterdaysResults(window); }));
    });
    addAtEachSize("list_1110_details", 50, "ms", [](QSize window) {
        return inMilliseconds(medianOf(3, [window] { return listDetailsOfAFullTicket(window); }));
    });
}

} // namespace tozaro::bench
