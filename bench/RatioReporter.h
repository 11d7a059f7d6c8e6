#pragma once
// A console reporter for benchmarks that compare candidates with a reference measured in
// the same run: after the usual table it prints, for each pair, both medians (CPU time,
// which other work on a shared machine disturbs less than wall time) and their ratio
// against a goal. A run counts with its single result, or with its median when the
// benchmark asks for repetitions and only aggregates are reported.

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

class TRatioReporter : public benchmark::ConsoleReporter {
public:
    struct TPair {
        /// Benchmark name, alone or with its arguments ("BM_Scroll" or "BM_Scroll/100000").
        std::string Candidate;
        std::string Reference;
        double Goal; ///< the ratio the candidate should stay under
    };

    /// Colours only on a terminal, so that saved reports stay plain text.
    explicit TRatioReporter(std::vector<TPair> pairs)
        : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular),
          FPairs(std::move(pairs)) {}

    /// Extra lines printed after the ratios.
    std::function<void(std::ostream& out, const TRatioReporter& reporter)> OnSummary;

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Single runs, or the medians when only aggregates are reported.
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if ((run.run_type != Run::RT_Iteration || run.iterations == 0) && !median) continue;
            const benchmark::BenchmarkName& name = run.run_name;
            FTimes[name.function_name].push_back(run.GetAdjustedCPUTime());
            if (!name.args.empty())
                FTimes[name.function_name + "/" + name.args].push_back(run.GetAdjustedCPUTime());
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::ostream& out = GetOutputStream();
        for (const TPair& pair : FPairs) {
            const std::optional<double> c = Median(pair.Candidate), r = Median(pair.Reference);
            if (!c || !r) continue;
            out << pair.Candidate << " " << *c << " vs " << pair.Reference << " " << *r
                << ": ratio " << *c / *r << " (goal <= " << pair.Goal << ")"
                << (*c / *r <= pair.Goal ? "" : "  MISSED") << "\n";
        }
        if (OnSummary) OnSummary(out, *this);
    }

    /// The median time per iteration of a benchmark (name as in TPair), in its own unit;
    /// empty when it did not run.
    std::optional<double> Median(const std::string& name) const {
        const auto it = FTimes.find(name);
        if (it == FTimes.end() || it->second.empty()) return std::nullopt;
        std::vector<double> v = it->second;
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    }

private:
    std::vector<TPair> FPairs;
    std::map<std::string, std::vector<double>> FTimes;
};

/// Runs the registered benchmarks with a TRatioReporter; the body of a bench's main.
inline int RunWithRatios(int argc, char** argv, std::vector<TRatioReporter::TPair> pairs) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    TRatioReporter reporter(std::move(pairs));
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}

} // namespace kokit::bench
