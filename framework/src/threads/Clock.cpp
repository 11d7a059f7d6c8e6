/*
 * Gives the framework a replaceable source of millisecond time and of sleeps that can be
 * cancelled. TSystemClock reads steady_clock. TManualClock's time moves only when Advance is
 * called. Interrupt wakes every sleeper so that it re-checks its cancel flag. Clock() returns the
 * clock installed with SetClock, or a static system clock when none is installed.
 */
#include <kokit/framework/Clock.h>

#include <chrono>

namespace kokit::fw {

namespace {
bool IsCancelled(const std::atomic<bool>* cancel) {
    return cancel && cancel->load(std::memory_order_acquire);
}

std::atomic<TClock*> gClock{nullptr};
} // namespace

TTimeMs TSystemClock::Now() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

bool TSystemClock::SleepUntil(TTimeMs deadline, const std::atomic<bool>* cancel) {
    std::unique_lock lock(FMutex);
    while (!IsCancelled(cancel)) {
        // The remaining time is computed again on each pass, because a wait may end early after an
        // Interrupt.
        const TTimeMs left = deadline - Now();
        if (left <= 0) return true;
        // A snapshot of the interrupt count makes the wait end only on a real Interrupt; a
        // spurious wakeup goes on waiting.
        const auto seen = FInterrupts;
        FWake.wait_for(lock, std::chrono::milliseconds(left), [&] { return FInterrupts != seen; });
    }
    return false;
}

void TSystemClock::Interrupt() {
    {
        std::lock_guard lock(FMutex);
        ++FInterrupts;
    }
    FWake.notify_all();
}

TTimeMs TManualClock::Now() const {
    std::lock_guard lock(FMutex);
    return FNow;
}

bool TManualClock::SleepUntil(TTimeMs deadline, const std::atomic<bool>* cancel) {
    std::unique_lock lock(FMutex);
    ++FSleepers;
    while (FNow < deadline && !IsCancelled(cancel)) FWake.wait(lock);
    --FSleepers;
    // When the thread is cancelled, this returns false even if the deadline has also been reached.
    return !IsCancelled(cancel);
}

void TManualClock::Interrupt() {
    {
        std::lock_guard lock(FMutex);
        ++FInterrupts;
    }
    FWake.notify_all();
}

void TManualClock::Advance(TTimeMs ms) {
    {
        std::lock_guard lock(FMutex);
        FNow += ms;
    }
    FWake.notify_all();
}

// This is the number of threads currently inside SleepUntil.
int TManualClock::Sleepers() const {
    std::lock_guard lock(FMutex);
    return FSleepers;
}

TClock& Clock() {
    static TSystemClock systemClock;
    TClock* installed = gClock.load(std::memory_order_acquire);
    // Calling SetClock(nullptr) brings back the system clock.
    return installed ? *installed : systemClock;
}

void SetClock(TClock* clock) { gClock.store(clock, std::memory_order_release); }

} // namespace kokit::fw
