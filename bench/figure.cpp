/*
 * Registers each figure as a benchmark that takes its measurement once, and turns the results into
 * one printed row each. The registered lambda leaves the verdict in the "met" counter and the
 * row's text in the label; the reporter reads both back, so the two must agree on that name. The
 * percentile helpers condense repeated timings before a figure is made of them.
 */
#include "figure.h"

#include <algorithm>
#include <cmath>

namespace tozaro::bench {

void addFigure(const QString& name, double reach, const QString& unit,
               std::function<Measurement()> measure) {
    const auto run = [reach, unit, measure = std::move(measure)](benchmark::State& state) {
        for ([[maybe_unused]] const auto once : state) {
            try {
                const Measurement found = measure();
                const bool met = found.value <= reach;
                state.counters = {{"value", found.value}, {"reach", reach}, {"met", met ? 1 : 0}};
                state.SetLabel(QString("%1 %2 reach %3  %4  %5")
                                   .arg(found.value, 7, 'f', 2)
                                   .arg(unit, -7)
                                   .arg(reach, 3)
                                   .arg(met ? "met   " : "MISSED", found.note)
                                   .toStdString());
            } catch (const std::exception& fault) {
                state.SkipWithError(fault.what());
            }
        }
    };
    benchmark::RegisterBenchmark(qPrintable(name), run)->Iterations(1);
}

Timing percentile(std::vector<Timing> timings, double share) {
    // Nearest rank, counted from 1: a share of 0.5 of 21 timings gives ceil(10.5) = 11, so element
    // 10 once sorted. With no timings the index wraps round and at() throws.
    const double rank = std::ceil(share * static_cast<double>(timings.size()));
    const auto ranked = [&](double Timing::*kind) {
        std::ranges::sort(timings, {}, kind);
        return timings.at(static_cast<std::size_t>(rank) - 1).*kind;
    };
    return {ranked(&Timing::passed), ranked(&Timing::processor)};
}

Timing medianOf(int runs, const std::function<Timing()>& run) {
    std::vector<Timing> timings(runs);
    std::ranges::generate(timings, run);
    return percentile(timings, 0.5);
}

Measurement inMilliseconds(const Timing& timing) {
    return {timing.passed, QString::asprintf("processor %.1f ms", timing.processor)};
}

bool FigureTable::ReportContext(const Context& context) {
    PrintBasicContext(&GetErrorStream(), context);
    return true;
}

void FigureTable::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        if (run.run_type != Run::RT_Iteration)
            continue;
        // A run that failed has no "met" counter, so the error must be tested before at(), which
        // would throw. One miss keeps the flag false for good.
        all_met_ = all_met_ && !run.error_occurred && run.counters.at("met").value > 0;
        GetOutputStream()
            << QString::fromStdString(run.run_name.function_name).leftJustified(36).toStdString()
            << (run.error_occurred ? "FAILED: " + run.error_message : run.report_label)
            << std::endl;
    }
}

} // namespace tozaro::bench
