#include <kokit/gif/TimerThread.h>

namespace kokit {

namespace {
/// The thread checks the time once per millisecond.
constexpr fw::TTimeMs kPollMs = 1;
} // namespace

TTimerThread::TTimerThread(fw::TComponent* AOwner, std::function<void()> OnTick)
    : FOwner(AOwner), FOnTick(std::move(OnTick)), FStopwatchStart(fw::Clock().Now()),
      FThread([this](fw::TThread& thread) { Execute(thread); }) {
    FThread.Start();
}

TTimerThread::~TTimerThread() {
    SetEnabled(false);
    FThread.Terminate();
    FThread.WaitFor();
}

void TTimerThread::Execute(fw::TThread& thread) {
    while (!thread.Terminated() && FOwner) {
        const fw::TTimeMs now = fw::Clock().Now();
        if (Enabled() && now - FStopwatchStart >= fw::TTimeMs(Interval())) {
            FStopwatchStart = now;
            fw::TThread::Synchronize([this] { Tick(); });
        }
        FLastPoll.store(now, std::memory_order_release);
        thread.Sleep(kPollMs);
    }
}

void TTimerThread::Tick() {
    if (!FOwner) {
        Terminate();
        return;
    }
    try {
        FOnTick();
    } catch (...) {
        // A tick that fails would fail again on every frame: stop ticking instead.
        Terminate();
    }
}

} // namespace kokit
