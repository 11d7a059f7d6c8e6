/*
 * Collects each benchmark's CPU time and counters as Google Benchmark reports them, keyed by run
 * name and counter, then, once all runs are done, prints one line per comparison with the measured
 * median, the reference median, their ratio and whether the goal held. ReportRuns must see the
 * runs before Finalize prints, because Median reads only what has been gathered so far. A figure
 * holds either the library's "median" aggregate or the plain per-run values, and the aggregate
 * wins when both exist. RunBenchmarks drives the whole sequence through one reporter.
 */
#include "RatioReporter.h"

#include <unistd.h>

#include <algorithm>
#include <iomanip>
#include <ostream>
#include <utility>

namespace kokit::bench {

namespace {

// CPU time is stored under the bare run name and each counter under "run|counter", e.g.
// "BM_Fill/100|items_per_second", so one map holds both kinds without clashing.
std::string Key(const std::string& run, const std::string& counter) {
    return counter.empty() ? run : run + "|" + counter;
}

// Only the "median" aggregate row is kept; mean, stddev and custom statistics such as "p95" are
// skipped.
bool IsMedianAggregate(const benchmark::BenchmarkReporter::Run& run) {
    return run.run_type == benchmark::BenchmarkReporter::Run::RT_Aggregate &&
           run.aggregate_name == "median";
}

// Per-repetition rows that ran at least one iteration without error count; aggregate rows never
// pass this test.
bool IsSingleRun(const benchmark::BenchmarkReporter::Run& run) {
    return run.run_type == benchmark::BenchmarkReporter::Run::RT_Iteration &&
           run.iterations > 0 && !run.error_occurred;
}

// The symbol printed beside a goal; None has none and falls through to the empty string.
const char* GoalText(TGoal kind) {
    switch (kind) {
    case TGoal::AtMost:
        return "<=";
    case TGoal::AtLeast:
        return ">=";
    case TGoal::None:
        break;
    }
    return "";
}

} // namespace

// On a terminal the console's default options, colour included, are used; otherwise plain tabular
// output.
TRatioReporter::TRatioReporter(std::vector<TComparison> comparisons)
    : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular),
      FComparisons(std::move(comparisons)) {}

void TRatioReporter::ReportRuns(const std::vector<Run>& runs) {
    // The table is printed first, so the figures below are gathered after the library has shown
    // the row.
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        const bool median = IsMedianAggregate(run);
        if (!median && !IsSingleRun(run)) continue;
        const std::string name = run.run_name.str();
        // Each call overwrites the unit, so the last row seen for a key decides it; a counter's
        // unit is its own name.
        const auto keep = [&](const std::string& key, double value, std::string unit) {
            TFigures& figures = FFigures[key];
            if (median)
                figures.Median = value;
            else
                figures.Values.push_back(value);
            figures.Unit = std::move(unit);
        };
        keep(Key(name, {}), run.GetAdjustedCPUTime(), benchmark::GetTimeUnitString(run.time_unit));
        for (const auto& [counter, value] : run.counters) keep(Key(name, counter), value.value, counter);
    }
}

// Prefers the aggregate; otherwise nth_element on a copy picks the middle, the upper one for an
// even count: 4 values give index 2, the third smallest.
std::optional<double> TRatioReporter::Median(const TMeasure& measure) const {
    const auto it = FFigures.find(Key(measure.Run, measure.Counter));
    if (it == FFigures.end()) return std::nullopt;
    const TFigures& figures = it->second;
    if (figures.Median) return figures.Median;
    if (figures.Values.empty()) return std::nullopt;
    std::vector<double> values = figures.Values;
    const auto middle = values.begin() + std::ptrdiff_t(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

std::string TRatioReporter::Unit(const TMeasure& measure) const {
    const auto it = FFigures.find(Key(measure.Run, measure.Counter));
    return it == FFigures.end() ? std::string() : it->second.Unit;
}

void TRatioReporter::Finalize() {
    ConsoleReporter::Finalize();
    if (!FComparisons.empty()) GetOutputStream() << "\n";
    for (const TComparison& comparison : FComparisons) PrintComparison(comparison);
}

void TRatioReporter::PrintComparison(const TComparison& comparison) {
    std::ostream& out = GetOutputStream();
    const std::optional<double> measured = Median(comparison.Measured);
    if (!measured) return; // filtered out on the command line
    out << comparison.Label << ": " << std::setprecision(4) << *measured << " "
        << Unit(comparison.Measured);
    if (!comparison.Reference) {
        out << "\n";
        return;
    }
    const std::optional<double> reference = Median(*comparison.Reference);
    // A zero reference would divide by zero, so it is reported like a missing one.
    if (!reference || *reference == 0) {
        out << " (no reference figure)\n";
        return;
    }
    // E.g. 3.0 ms measured over 2.0 ms reference gives 1.5, which meets an AtMost goal of 2.0 and
    // prints "ok".
    const double ratio = *measured / *reference;
    out << " against " << *reference << " " << Unit(*comparison.Reference) << ": ratio "
        << std::setprecision(3) << ratio;
    if (comparison.GoalKind != TGoal::None) {
        const bool met = comparison.GoalKind == TGoal::AtMost ? ratio <= comparison.Goal
                                                              : ratio >= comparison.Goal;
        out << " (goal " << GoalText(comparison.GoalKind) << " " << comparison.Goal << ": "
            << (met ? "ok" : "MISSED") << ")";
    }
    out << "\n";
}

int RunBenchmarks(int argc, char** argv, TRatioReporter& reporter) {
    benchmark::Initialize(&argc, argv);
    // Leftover arguments stop the program with exit code 1 before any benchmark runs.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

} // namespace kokit::bench
