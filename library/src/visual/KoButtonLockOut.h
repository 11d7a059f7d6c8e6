#pragma once
// The pause after a tap in which a TKoButton ignores further taps: the button is
// disabled at once and a worker waits on the framework clock, then enables it again on
// the main thread. A button freed meanwhile is never touched: the worker holds only a
// weak reference, and freeing the lock-out stops the worker and waits for it.

#include <kokit/framework/Clock.h>

#include <memory>

namespace kokit::fw {
class TThread;
}

namespace kokit {

class TKoButton;

class TKoButtonLockOut {
public:
    TKoButtonLockOut();
    ~TKoButtonLockOut();
    TKoButtonLockOut(const TKoButtonLockOut&) = delete;
    TKoButtonLockOut& operator=(const TKoButtonLockOut&) = delete;

    /// Disables AButton now and enables it again after DurationMs; a lock-out still
    /// waiting is cancelled first.
    void Start(TKoButton& AButton, fw::TTimeMs DurationMs);

private:
    std::unique_ptr<fw::TThread> FWorker;
};

} // namespace kokit
