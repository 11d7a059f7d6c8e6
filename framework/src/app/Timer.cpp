#include <kokit/framework/Timer.h>

#include <algorithm>
#include <vector>

namespace kokit::fw {

namespace {
// Main thread only, like every component.
std::vector<TTimer*>& Scheduled() {
    static std::vector<TTimer*> timers;
    return timers;
}
} // namespace

TTimer::TTimer(TComponent* AOwner) : TComponent(AOwner) {
    if (!IsLoading()) Schedule();
}

TTimer::~TTimer() { Unschedule(); }

void TTimer::SetInterval(int ms) {
    if (ms == FInterval) return;
    FInterval = ms;
    Unschedule();
    Schedule();
}

void TTimer::SetEnabled(bool v) {
    if (v == FEnabled) return;
    FEnabled = v;
    if (v)
        Schedule();
    else
        Unschedule();
}

void TTimer::Loaded() {
    TComponent::Loaded();
    Schedule();
}

void TTimer::Schedule() {
    if (FScheduled || !FEnabled || FInterval <= 0 || IsLoading() || IsDesigning()) return;
    FDeadline = Clock().Now() + FInterval;
    FScheduled = true;
    Scheduled().push_back(this);
}

void TTimer::Unschedule() {
    if (!FScheduled) return;
    FScheduled = false;
    auto& list = Scheduled();
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
}

void TTimer::Fire(TTimeMs now) {
    // A late loop does not make the timer fire in a burst to catch up.
    FDeadline = std::max(FDeadline + FInterval, now + 1);
    // A handler that runs a nested loop (a modal dialog) is not entered again by it.
    if (FFiring || !OnTimer) return;
    TWeakRef<TTimer> alive(this);
    FFiring = true;
    try {
        OnTimer(this);
    } catch (...) {
        if (alive) FFiring = false; // the application handles it; the timer goes on
        throw;
    }
    if (alive) FFiring = false;
}

void TTimer::FireDueTimers() {
    const TTimeMs now = Clock().Now();
    // Handlers may start, stop or free timers: work on weak references to a snapshot.
    std::vector<TWeakRef<TTimer>> due;
    for (TTimer* t : Scheduled())
        if (t->FDeadline <= now) due.emplace_back(t);
    for (auto& ref : due)
        if (TTimer* t = ref.Get(); t && t->FScheduled && t->FDeadline <= now) t->Fire(now);
}

TTimeMs TTimer::NextDeadline() {
    TTimeMs next = -1;
    for (const TTimer* t : Scheduled())
        if (next < 0 || t->FDeadline < next) next = t->FDeadline;
    return next;
}

} // namespace kokit::fw
