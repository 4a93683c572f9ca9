/*
 * Takes figures from whole child processes: the terminal itself, an empty window as yardstick, and
 * a scripted visitor that plays against a practice server. The first two are timed by when their
 * log reports a frame; the visitor prints one line of numbers for each step, and these are read
 * back in the order of the steps. Registration comes first, and the processes start when a figure
 * is run.
 */
#include "figure.h"
#include "figures.h"
#include "program.h"
#include "sizes.h"

namespace tozaro::bench {
namespace {

constexpr auto frame_drawn = "Frame rendered";

/// A practice server, and a visitor who takes these steps in a terminal of his own on a screen of
/// `screen`.
class Visit {
public:
    Visit(QSize screen, const QStringList& steps)
        : visitor_(VISITOR, QStringList{server_.readLine("http").section(' ', -1)} + steps, screen),
          steps_(steps) {}

    /// The figures of the next step of this name.
    std::vector<double> figuresOf(const QString& step) {
        // Each step yields one line, so the lines of the steps passed over are read and dropped to
        // keep pace with the list. The step must still be ahead in the list; a second call for
        // "memory" finds the second such step.
        while (steps_.takeFirst() != step)
            visitor_.readLine();
        return visitor_.readNumbers();
    }

private:
    // Declared before the visitor because its address is needed to start him, and so also
    // destroyed after him.
    Program server_{PRACTICE_SERVER, {"--port", "0", "--period", "3600"}, Stage::size};
    Program visitor_;
    QStringList steps_;
};

/// The steps that enter one game after the other.
QStringList entries(std::size_t from, std::size_t to) {
    QStringList steps;
    for (std::size_t entry = from; entry < to; ++entry)
        steps += test::knownGames()[entry % test::knownGames().size()].code;
    return steps;
}

Timing timeToFirstFrame(const QString& path, QSize screen) {
    const Stopwatch watch;
    Program program(path, {}, screen, Program::Output::frame_log);
    program.readLine(frame_drawn);
    // The processor time is the child's own, so it is asked for while the child still exists; the
    // stopwatch's would be that of this process.
    return {watch.read().passed, program.processorTime()};
}

Measurement startUp(QSize screen) {
    // By turns, so that a busy spell of the machine falls on both.
    std::vector<Timing> ours;
    std::vector<Timing> empties;
    for (int run = 0; run < 21; ++run) {
        ours.push_back(timeToFirstFrame(TOZARO, screen));
        empties.push_back(timeToFirstFrame(EMPTY_WINDOW, screen));
    }
    const Timing our = percentile(ours, 0.5);
    const Timing empty = percentile(empties, 0.5);
    return {our.passed / empty.passed,
            QString::asprintf("%.0f ms against %.0f ms; processor %.0f ms against %.0f ms",
                              our.passed, empty.passed, our.processor, empty.processor)};
}

Measurement firstEntry(const test::KnownGame& game, QSize screen) {
    return inMilliseconds(medianOf(3, [&game, screen] {
        // A new server and visitor for each run make every timed entry the first in its process.
        const std::vector<double> figures = Visit(screen, {game.code}).figuresOf(game.code);
        return Timing{figures.at(0), figures.at(1)};
    }));
}

Measurement idleFrames(QSize screen) {
    return {Visit(screen, {"idle"}).figuresOf("idle").at(0)};
}

Measurement peakMemory(QSize screen) {
    Program empty_window(EMPTY_WINDOW, {}, screen, Program::Output::frame_log);
    empty_window.readLine(frame_drawn);
    const double empty = empty_window.peakMemory();
    Visit visit(screen, entries(0, test::knownGames().size()) << "memory");
    const double ours = visit.figuresOf("memory").at(1);
    return {ours / empty, QString::asprintf("%.0f MB against %.0f MB", ours, empty)};
}

Measurement memoryGrowth(QSize screen) {
    Visit visit(screen, entries(0, 50) << "memory" << entries(50, 500) << "memory");
    // Both calls take the resident size, first after 50 entries and then after 500, so their order
    // matters.
    const double early = visit.figuresOf("memory").at(0);
    const double late = visit.figuresOf("memory").at(0);
    return {late - early, QString::asprintf("%.1f MB, then %.1f MB", early, late)};
}

} // namespace

void addProcessFigures() {
    addAtEachSize("start_to_login", 2.5, "times", startUp);
    addAtEachSize("idle_lobby", 0, "frames", idleFrames);
    addAtEachSize("peak_memory", 3.5, "times", peakMemory);
    addAtEachSize("memory_growth", 2, "MB", memoryGrowth);
    for (const test::KnownGame& game : test::knownGames()) {
        for (const WindowSize& size : windowSizes())
            addFigure(size.name("first_entry", game.name), game.*size.first_entry, "ms",
                      [&game, &size] { return firstEntry(game, size.window); });
    }
}

} // namespace tozaro::bench
