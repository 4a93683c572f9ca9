#pragma once

#include "gauges.h"

#include <QString>
#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

namespace tozaro::bench {

struct Measurement {
    double value = 0;
    /// What else a reader needs to judge the value.
    QString note;
};

/// Adds a figure that is met when `measure` gives no more than `reach`.
void addFigure(const QString& name, double reach, const QString& unit,
               std::function<Measurement()> measure);

/// The timing that this share of them does not exceed, each kind of time ranked by itself.
Timing percentile(std::vector<Timing> timings, double share);
/// The median of `runs` timings.
Timing medianOf(int runs, const std::function<Timing()>& run);
Measurement inMilliseconds(const Timing& timing);

/// Prints each figure beside its reach.
class FigureTable : public benchmark::BenchmarkReporter {
public:
    bool ReportContext(const Context& context) override;
    void ReportRuns(const std::vector<Run>& runs) override;
    [[nodiscard]] bool allMet() const { return all_met_; }

private:
    bool all_met_ = true;
};

} // namespace tozaro::bench
