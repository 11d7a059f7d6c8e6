#pragma once
// The time source of the whole framework. Timers, animations and worker threads read
// and wait on it, so a test can swap in a manual clock and run minutes of behaviour in
// no real time: TManualClock::Advance wakes every sleeper whose deadline has come.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

namespace kokit::fw {

/// Milliseconds on a monotonic time line.
using TTimeMs = std::int64_t;

class TClock {
public:
    virtual ~TClock() = default;
    virtual TTimeMs Now() const = 0;
    /// Blocks the calling thread until Now() >= deadline or cancel becomes true (checked
    /// whenever the clock is interrupted). Returns false when cancelled.
    virtual bool SleepUntil(TTimeMs deadline, const std::atomic<bool>* cancel = nullptr) = 0;
    /// Wakes every sleeper so that it re-checks its cancel flag.
    virtual void Interrupt() = 0;

    bool SleepFor(TTimeMs ms, const std::atomic<bool>* cancel = nullptr) {
        return SleepUntil(Now() + ms, cancel);
    }
};

/// Steady wall-clock time.
class TSystemClock final : public TClock {
public:
    TTimeMs Now() const override;
    bool SleepUntil(TTimeMs deadline, const std::atomic<bool>* cancel) override;
    void Interrupt() override;

private:
    std::mutex FMutex;
    std::condition_variable FWake;
    std::uint64_t FInterrupts = 0;
};

/// Time that moves only when told to; for tests and the headless backend.
class TManualClock final : public TClock {
public:
    TTimeMs Now() const override;
    bool SleepUntil(TTimeMs deadline, const std::atomic<bool>* cancel) override;
    void Interrupt() override;
    /// Moves time forward and wakes the sleepers whose deadline has come.
    void Advance(TTimeMs ms);
    /// Number of threads blocked in SleepUntil right now (lets tests wait until a worker
    /// has reached its sleep before advancing time).
    int Sleepers() const;

private:
    mutable std::mutex FMutex;
    std::condition_variable FWake;
    TTimeMs FNow = 0;
    int FSleepers = 0;
    std::uint64_t FInterrupts = 0;
};

/// The clock in use; a TSystemClock unless a test or the headless backend set another.
TClock& Clock();
/// Installs a clock for the process (not owned); nullptr restores the system clock.
void SetClock(TClock* clock);

} // namespace kokit::fw
