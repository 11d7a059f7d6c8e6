#include <kokit/visual/KoTapInteraction.h>

#include <kokit/framework/Thread.h>

namespace kokit {

// --- press look -------------------------------------------------------------------------

void TKoPressFeedback::Show(fw::TControl& Control, float Distance, float Opacity) {
    End(Control);
    FActive = true;
    FPosition = Control.Position();
    FOpacity = Control.Opacity();
    FMoved = Distance != 0;
    FFaded = Opacity != 0;
    FOffset = {Distance, Distance};
    if (FMoved) Control.SetPosition(Control.Position() + FOffset);
    if (FFaded) Control.SetOpacity(Opacity);
}

void TKoPressFeedback::End(fw::TControl& Control) {
    if (!FActive) return;
    FActive = false;
    if (FMoved) Control.SetPosition(FPosition);
    if (FFaded) Control.SetOpacity(FOpacity);
}

// --- lock-out ---------------------------------------------------------------------------

TKoTapLockOut::TKoTapLockOut() = default;

// The worker's TThread terminates it (waking its sleep) and waits for it; a re-enable
// it already handed to the main thread runs during that wait and finds the control gone.
TKoTapLockOut::~TKoTapLockOut() = default;

void TKoTapLockOut::Start(fw::TControl& AControl, fw::TTimeMs DurationMs) {
    FWorker.reset();
    AControl.SetEnabled(false);
    // The end is fixed now, on the main thread: time that passes before the worker
    // starts still counts.
    const fw::TTimeMs end = fw::Clock().Now() + DurationMs;
    FWorker = std::make_unique<fw::TThread>(
        [end, control = fw::TWeakRef<fw::TControl>(&AControl)](fw::TThread& self) {
            for (fw::TTimeMs now = fw::Clock().Now(); now < end; now = fw::Clock().Now())
                if (!self.Sleep(end - now)) return; // cancelled
            fw::TThread::Synchronize([&control] {
                if (fw::TControl* alive = control.Get()) alive->SetEnabled(true);
            });
        });
    FWorker->Start();
}

// --- tap behaviour ----------------------------------------------------------------------

void TKoTapBehaviour::Press(fw::TControl& Control, fw::TPointF point) {
    FPressPoint = point;
    FFeedback.Show(Control, PressDistance, PressOpacity);
}

TKoRelease TKoTapBehaviour::Release(fw::TControl& Control, fw::TPointF point) {
    const fw::TPointF unmoved = point + FFeedback.Offset();
    FFeedback.End(Control);
    if (!IsTapRelease(FPressPoint, unmoved)) return {};
    return {true, LockOutAfterTap(Control)};
}

bool TKoTapBehaviour::LockOutAfterTap(fw::TControl& Control) {
    const bool hasHandler = Control.OnMouseUp || Control.OnClick || Control.OnMouseDown;
    if (!hasHandler || NextEnableDelay <= 0) return false;
    if (!FLockOut) FLockOut = std::make_unique<TKoTapLockOut>();
    FLockOut->Start(Control, LockOutDuration(NextEnableDelay));
    return true;
}

} // namespace kokit
