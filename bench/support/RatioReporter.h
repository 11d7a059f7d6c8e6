#pragma once
// The one reporter every benchmark here uses: Google Benchmark's table (coloured only on
// a terminal, so saved reports stay plain text), then, after the runs, each comparison
// of a measured benchmark with its reference in the same run, as a ratio of medians.

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kokit::bench {

/// One figure of one benchmark: CPU time per iteration (Counter empty; CPU time, which
/// other work on a shared machine disturbs less than wall time) or one of its counters.
struct TMeasure {
    std::string Run;     // the run's name: function name and arguments, "BM_Fill/100"
    std::string Counter; // empty: CPU time per iteration, in the run's time unit
};

/// Which side of its goal a ratio must stay on.
enum class TGoal { None, AtMost, AtLeast };

/// Measured over Reference, both the median of their runs (a single run is its own
/// median). Without a Reference only the measured figure is printed.
struct TComparison {
    std::string Label;
    TMeasure Measured;
    std::optional<TMeasure> Reference;
    TGoal GoalKind = TGoal::None;
    double Goal = 0;
};

class TRatioReporter : public benchmark::ConsoleReporter {
public:
    explicit TRatioReporter(std::vector<TComparison> comparisons);

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

    /// The median of a figure over the runs seen so far; nothing when it never ran.
    std::optional<double> Median(const TMeasure& measure) const;

private:
    struct TFigures {
        std::vector<double> Values; // one per single run
        std::optional<double> Median; // the "median" aggregate, when repetitions gave one
        std::string Unit;
    };
    void PrintComparison(const TComparison& comparison);
    std::string Unit(const TMeasure& measure) const;

    std::vector<TComparison> FComparisons;
    std::map<std::string, TFigures> FFigures; // by run name, then "/counter"
};

/// Initialises Google Benchmark from the command line, runs the benchmarks chosen there
/// through the reporter and shuts it down; the process's exit code.
int RunBenchmarks(int argc, char** argv, TRatioReporter& reporter);

} // namespace kokit::bench
