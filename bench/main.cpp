// Measures the terminal's speed and memory at the stage's own 1366 x 768 and at 1920 x 1080, and
// prints each figure beside the one it should reach; those at 1920 x 1080 end in "@1920x1080".
// Run it on a quiet machine. --benchmark_filter=spin picks figures by name.
#include "figure.h"
#include "figures.h"

#include <QGuiApplication>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    benchmark::Initialize(&argc, argv);
    const QGuiApplication app(argc, argv);
    tozaro::Stage::chooseRenderer();

    tozaro::bench::addProcessFigures();
    tozaro::bench::addRigFigures();
    tozaro::bench::addLongTextFigures();
    tozaro::bench::FigureTable table;
    benchmark::RunSpecifiedBenchmarks(&table);
    // The rig reports a control that it cannot reach as a failed test does.
    return table.allMet() && !testing::UnitTest::GetInstance()->Failed() ? 0 : 1;
}
