#pragma once
// The one reporter every benchmark here uses: Google Benchmark's table (coloured only on
// a terminal, so saved reports stay plain text), then, after the runs, each comparison
// of a measured benchmark with its reference from the same run, as the ratio of their
// medians against a goal.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <iomanip>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace kokit::bench {

/// One figure of one benchmark: its CPU time per iteration (which other work on a shared
/// machine disturbs less than wall time), or one of its counters.
struct TMeasure {
    std::string Run;     ///< the run's name with its arguments, "BM_FillRows/10000"
    std::string Counter; ///< empty: CPU time per iteration, in the run's time unit
};

/// Which side of its goal a ratio must stay on.
enum class TGoal { None, AtMost, AtLeast };

/// Measured over Reference, each the median of its runs (a single run is its own
/// median). Without a Reference only the measured figure is printed.
struct TComparison {
    std::string Label;
    TMeasure Measured;
    std::optional<TMeasure> Reference;
    TGoal GoalKind = TGoal::None;
    double Goal = 0;
};

/// The usual comparison: a candidate's CPU time over a reference's, to stay under goal.
inline TComparison CpuTimeRatio(const std::string& candidate, const std::string& reference,
                                double goal) {
    return {candidate + " over " + reference, {candidate, {}}, TMeasure{reference, {}},
            TGoal::AtMost, goal};
}

class TRatioReporter : public benchmark::ConsoleReporter {
public:
    explicit TRatioReporter(std::vector<TComparison> comparisons)
        : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular),
          FComparisons(std::move(comparisons)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Single runs, or the medians when repetitions report them.
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            const bool single =
                run.run_type == Run::RT_Iteration && run.iterations > 0 && !run.error_occurred;
            if (!median && !single) continue;
            const std::string name = run.run_name.str();
            Keep(Key(name, {}), median, run.GetAdjustedCPUTime(),
                 benchmark::GetTimeUnitString(run.time_unit));
            for (const auto& [counter, value] : run.counters)
                Keep(Key(name, counter), median, value.value, counter);
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        if (!FComparisons.empty()) GetOutputStream() << "\n";
        for (const TComparison& comparison : FComparisons) Print(comparison);
    }

    /// The median of a figure over the runs so far; nothing when it never ran.
    std::optional<double> Median(const TMeasure& measure) const {
        const auto it = FFigures.find(Key(measure.Run, measure.Counter));
        if (it == FFigures.end()) return std::nullopt;
        if (it->second.Median) return it->second.Median;
        std::vector<double> values = it->second.Values;
        if (values.empty()) return std::nullopt;
        const auto middle = values.begin() + std::ptrdiff_t(values.size() / 2);
        std::nth_element(values.begin(), middle, values.end());
        return *middle;
    }

private:
    struct TFigures {
        std::vector<double> Values;   // one per single run
        std::optional<double> Median; // the "median" aggregate of repetitions
        std::string Unit;
    };

    static std::string Key(const std::string& run, const std::string& counter) {
        return counter.empty() ? run : run + "|" + counter;
    }
    void Keep(const std::string& key, bool median, double value, std::string unit) {
        TFigures& figures = FFigures[key];
        if (median)
            figures.Median = value;
        else
            figures.Values.push_back(value);
        figures.Unit = std::move(unit);
    }
    std::string Unit(const TMeasure& measure) const {
        const auto it = FFigures.find(Key(measure.Run, measure.Counter));
        return it == FFigures.end() ? std::string() : it->second.Unit;
    }

    void Print(const TComparison& comparison) {
        std::ostream& out = GetOutputStream();
        const std::optional<double> measured = Median(comparison.Measured);
        if (!measured) return; // left out by a filter on the command line
        out << comparison.Label << ": " << std::setprecision(4) << *measured << " "
            << Unit(comparison.Measured);
        const std::optional<double> reference =
            comparison.Reference ? Median(*comparison.Reference) : std::nullopt;
        if (!comparison.Reference || !reference || *reference == 0) {
            out << (comparison.Reference ? " (no reference figure)\n" : "\n");
            return;
        }
        const double ratio = *measured / *reference;
        out << " against " << *reference << " " << Unit(*comparison.Reference) << ": ratio "
            << std::setprecision(3) << ratio;
        if (comparison.GoalKind != TGoal::None) {
            const bool atMost = comparison.GoalKind == TGoal::AtMost;
            const bool met = atMost ? ratio <= comparison.Goal : ratio >= comparison.Goal;
            out << " (goal " << (atMost ? "<= " : ">= ") << comparison.Goal << ")"
                << (met ? "" : "  MISSED");
        }
        out << "\n";
    }

    std::vector<TComparison> FComparisons;
    std::map<std::string, TFigures> FFigures;
};

/// Runs the benchmarks chosen on the command line through a TRatioReporter; the body of
/// a bench's main.
inline int RunWithRatios(int argc, char** argv, std::vector<TComparison> comparisons) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    TRatioReporter reporter(std::move(comparisons));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

} // namespace kokit::bench
