#include "KoButtonLockOut.h"

#include <kokit/framework/Thread.h>
#include <kokit/visual/KoButton.h>

namespace kokit {

TKoButtonLockOut::TKoButtonLockOut() = default;

// The worker's TThread terminates it (waking its sleep) and waits for it; a re-enable
// it already handed to the main thread runs during that wait and finds the button gone.
TKoButtonLockOut::~TKoButtonLockOut() = default;

void TKoButtonLockOut::Start(TKoButton& AButton, fw::TTimeMs DurationMs) {
    FWorker.reset();
    AButton.SetEnabled(false);
    // The end is fixed now, on the main thread: time that passes before the worker
    // starts still counts.
    const fw::TTimeMs end = fw::Clock().Now() + DurationMs;
    FWorker = std::make_unique<fw::TThread>(
        [end, button = fw::TWeakRef<TKoButton>(&AButton)](fw::TThread& self) {
            for (fw::TTimeMs now = fw::Clock().Now(); now < end; now = fw::Clock().Now())
                if (!self.Sleep(end - now)) return; // cancelled
            fw::TThread::Synchronize([&button] {
                if (TKoButton* alive = button.Get()) alive->SetEnabled(true);
            });
        });
    FWorker->Start();
}

} // namespace kokit
