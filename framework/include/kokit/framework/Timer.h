#pragma once
// A main-thread timer. It fires from the event loop on the framework clock, so tests
// that drive a manual clock run timers without real waiting.

#include <kokit/framework/Clock.h>
#include <kokit/framework/Component.h>

#include <functional>

namespace kokit::fw {

class TTimer : public TComponent {
public:
    explicit TTimer(TComponent* AOwner);
    ~TTimer() override;

    int Interval() const { return FInterval; }
    void SetInterval(int ms);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool v);

    TNotifyEvent OnTimer;

    /// Fires every timer whose time has come; the event loop calls this.
    static void FireDueTimers();
    /// The earliest deadline of an enabled timer, or -1 when none runs.
    static TTimeMs NextDeadline();

protected:
    void Loaded() override;

private:
    void Schedule();
    void Unschedule();
    void Fire(TTimeMs now);

    int FInterval = 1000;
    bool FEnabled = true;
    bool FScheduled = false;
    bool FFiring = false;
    TTimeMs FDeadline = 0;
};

} // namespace kokit::fw
