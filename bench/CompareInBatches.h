#pragma once
// Times our operation and a reference doing the same work in alternating batches, so
// that both meet the same load of the machine (several builds share it), and neither
// always runs first on a warmer cache.

#include <benchmark/benchmark.h>

#include <chrono>

namespace kokit::bench {

struct TBatchTimes {
    double OursSeconds = 0, ReferenceSeconds = 0;
    long Calls = 0;
    /// Our time over the reference's: 1.1 means 10 % slower.
    double TimeRatio() const { return ReferenceSeconds > 0 ? OursSeconds / ReferenceSeconds : 0; }
};

/// Runs batch calls of each per benchmark iteration; each operation takes the call number.
template <typename Ours, typename Reference>
TBatchTimes CompareInBatches(benchmark::State& state, int batch, Ours ours, Reference reference) {
    using Clock = std::chrono::steady_clock;
    Clock::duration oursTime{}, referenceTime{};
    long call = 0;
    const auto timeBatch = [&call, batch](auto& operation) {
        const auto start = Clock::now();
        for (int i = 0; i < batch; ++i) operation(call + i);
        return Clock::now() - start;
    };
    for (auto _ : state) {
        const bool oursFirst = call / batch % 2 == 0;
        if (oursFirst) oursTime += timeBatch(ours);
        referenceTime += timeBatch(reference);
        if (!oursFirst) oursTime += timeBatch(ours);
        call += batch;
    }
    const auto seconds = [](Clock::duration d) { return std::chrono::duration<double>(d).count(); };
    return {seconds(oursTime), seconds(referenceTime), call};
}

} // namespace kokit::bench
