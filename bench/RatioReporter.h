#pragma once
// A console reporter for benchmarks that compare candidates with a reference measured in
// the same run: after the usual table it prints, for each pair, both medians (CPU time,
// which other work on a shared machine disturbs less than wall time) and their ratio
// against a goal.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace kokit::bench {

class TRatioReporter : public benchmark::ConsoleReporter {
public:
    struct TPair {
        std::string Candidate; ///< benchmark name (before any "/" arguments)
        std::string Reference;
        double Goal; ///< the ratio the candidate should stay under
    };

    /// Colours only on a terminal, so that saved reports stay plain text.
    explicit TRatioReporter(std::vector<TPair> pairs)
        : ConsoleReporter(isatty(STDOUT_FILENO) ? OO_Defaults : OO_Tabular),
          FPairs(std::move(pairs)) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Single runs, or the medians when only aggregates are reported.
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if ((run.run_type != Run::RT_Iteration || run.iterations == 0) && !median) continue;
            FTimes[run.run_name.function_name].push_back(run.GetAdjustedCPUTime());
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const TPair& pair : FPairs) {
            const auto candidate = FTimes.find(pair.Candidate);
            const auto reference = FTimes.find(pair.Reference);
            if (candidate == FTimes.end() || reference == FTimes.end()) continue;
            const double c = Median(candidate->second), r = Median(reference->second);
            GetOutputStream() << pair.Candidate << " " << c << " vs " << pair.Reference << " "
                              << r << ": ratio " << c / r << " (goal <= " << pair.Goal << ")"
                              << (c / r <= pair.Goal ? "" : "  MISSED") << "\n";
        }
    }

private:
    static double Median(std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    }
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
