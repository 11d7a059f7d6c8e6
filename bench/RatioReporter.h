#pragma once
// The console reporter of the benchmarks that hold a figure against a reference measured
// in the same run: after the usual table it prints each chosen ratio of two runs' CPU
// times (which other work on a shared machine disturbs less than wall time) beside its
// goal. A run counts with its single result, or with its median when the benchmark asks
// for repetitions and only aggregates are reported.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace kokit::bench {

/// "Label: measured M us, reference R us: ratio M/R (goal <= MaxRatio)".
struct TRatioGoal {
    std::string Label;
    std::string Measured;  ///< benchmark and arguments, such as "BM_Scroll/100000"
    std::string Reference; ///< the same for the reference
    double MaxRatio;
};

class TRatioReporter : public benchmark::ConsoleReporter {
public:
    /// Colours only on a terminal, so that saved reports stay plain text.
    explicit TRatioReporter(std::vector<TRatioGoal> goals)
        : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular),
          FGoals(std::move(goals)) {}

    /// Extra lines printed after the ratios.
    std::function<void(std::ostream& out, const TRatioReporter& reporter)> OnSummary;

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if ((run.run_type != Run::RT_Iteration || run.iterations == 0) && !median) continue;
            FTimes[Key(run.run_name)].push_back(run.GetAdjustedCPUTime());
        }
    }

    void Finalize() override {
        ConsoleReporter::Finalize();
        std::ostream& out = GetOutputStream();
        for (const TRatioGoal& goal : FGoals) {
            const std::optional<double> measured = Median(goal.Measured),
                                        reference = Median(goal.Reference);
            if (!measured || !reference) continue;
            const double ratio = *measured / *reference;
            out << goal.Label << ": " << *measured << " vs " << *reference << " ("
                << goal.Measured << " vs " << goal.Reference << "): ratio " << ratio
                << " (goal <= " << goal.MaxRatio << ")" << (ratio <= goal.MaxRatio ? "" : " MISSED")
                << "\n";
        }
        if (OnSummary) OnSummary(out, *this);
    }

    /// The median time per iteration of a run, in the run's own unit; empty if it did not run.
    std::optional<double> Median(const std::string& runName) const {
        const auto it = FTimes.find(runName);
        if (it == FTimes.end() || it->second.empty()) return std::nullopt;
        std::vector<double> v = it->second;
        std::nth_element(v.begin(), v.begin() + std::ptrdiff_t(v.size() / 2), v.end());
        return v[v.size() / 2];
    }

private:
    /// "BM_Name/arguments", without the repetition and timing settings.
    static std::string Key(const benchmark::BenchmarkName& name) {
        return name.args.empty() ? name.function_name : name.function_name + "/" + name.args;
    }

    std::vector<TRatioGoal> FGoals;
    std::map<std::string, std::vector<double>> FTimes;
};

} // namespace kokit::bench
