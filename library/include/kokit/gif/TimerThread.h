#pragma once
// The GIF player's time source: a worker thread that only measures time and, whenever an
// interval has passed while it is enabled, runs the tick on the main thread and waits for
// it, so ticks never overlap and every frame change happens on the main thread.

#include <kokit/framework/Clock.h>
#include <kokit/framework/Component.h>
#include <kokit/framework/Thread.h>

#include <atomic>
#include <cstdint>
#include <functional>

namespace kokit {

class TTimerThread {
public:
    static constexpr std::uint32_t DefaultInterval = 1000;

    /// Starts at once, disabled. The thread polls as long as AOwner lives; the tick runs
    /// only while it does, and a tick that throws ends the thread.
    TTimerThread(fw::TComponent* AOwner, std::function<void()> OnTick);
    /// Ends the thread and waits for it; on the main thread the wait keeps serving a tick
    /// the thread is waiting on, so it cannot deadlock.
    ~TTimerThread();
    TTimerThread(const TTimerThread&) = delete;
    TTimerThread& operator=(const TTimerThread&) = delete;

    /// Milliseconds between ticks.
    std::uint32_t Interval() const { return FInterval.load(std::memory_order_relaxed); }
    void SetInterval(std::uint32_t ms) { FInterval.store(ms, std::memory_order_relaxed); }
    bool Enabled() const { return FEnabled.load(std::memory_order_relaxed); }
    void SetEnabled(bool value) { FEnabled.store(value, std::memory_order_relaxed); }
    bool Terminated() const { return FThread.Terminated(); }
    void Terminate() { FThread.Terminate(); }

    /// The framework-clock time of the thread's last completed poll (-1 before the first):
    /// once it has reached a time, every tick due by then has run.
    fw::TTimeMs LastPoll() const { return FLastPoll.load(std::memory_order_acquire); }

private:
    void Execute(fw::TThread& thread);
    void Tick();

    fw::TWeakRef<fw::TComponent> FOwner;
    std::function<void()> FOnTick;
    std::atomic<std::uint32_t> FInterval{DefaultInterval};
    std::atomic<bool> FEnabled{false};
    std::atomic<fw::TTimeMs> FLastPoll{-1};
    /// When the last tick was due, on the framework clock; it runs on while disabled.
    fw::TTimeMs FStopwatchStart;
    // Last, so that the thread ends before the state it reads goes away.
    fw::TThread FThread;
};

} // namespace kokit
