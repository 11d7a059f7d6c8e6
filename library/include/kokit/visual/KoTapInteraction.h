#pragma once
// The press, tap and lock-out rules every tappable Kokit control shares (the button,
// the image, the rich text label):
// - a press may move the control right and down and change its opacity, given back at
//   the release or when the pointer leaves;
// - a release counts as a tap only within TapTolerance of its press, so a finger that
//   scrolled a list taps nothing;
// - after a tap, a control with a handler and a NextEnableDelay is disabled for that
//   long, in steps of LockOutStepMs plus LockOutExtraSteps.

#include <kokit/framework/Clock.h>
#include <kokit/framework/Control.h>

#include <memory>
#include <utility>

namespace kokit::fw {
class TThread;
}

namespace kokit {

/// The farthest (in local units) a release may lie from its press and still be a tap.
inline constexpr float TapTolerance = 5;
/// The lock-out waits in steps of this many milliseconds, plus LockOutExtraSteps.
inline constexpr int LockOutStepMs = 10;
inline constexpr int LockOutExtraSteps = 2;

inline bool IsTapRelease(fw::TPointF press, fw::TPointF release) {
    return release.Distance(press) <= TapTolerance;
}

/// How long a NextEnableDelay (milliseconds) keeps a tapped control disabled.
inline fw::TTimeMs LockOutDuration(int NextEnableDelay) {
    return fw::TTimeMs(NextEnableDelay / LockOutStepMs + LockOutExtraSteps) * LockOutStepMs;
}

/// The press look: moved and faded while pressed, and given back exactly once.
class TKoPressFeedback {
public:
    /// Moves the control by Distance right and down and sets its opacity to Opacity,
    /// each only when not 0. A press still showing is undone first, so presses never
    /// stack.
    void Show(fw::TControl& Control, float Distance, float Opacity);
    /// Gives back what Show changed; nothing when no press shows.
    void End(fw::TControl& Control);
    bool Active() const { return FActive; }
    /// How far the press moved the control. A release the form measured while the
    /// control was moved lies this much short of where it would be unmoved.
    fw::TPointF Offset() const { return FActive ? FOffset : fw::TPointF{}; }

private:
    bool FActive = false, FMoved = false, FFaded = false;
    fw::TPointF FPosition, FOffset;
    float FOpacity = 1;
};

/// The pause after a tap in which a control ignores further taps: the control is
/// disabled at once and a worker waits on the framework clock, then enables it again on
/// the main thread. A control freed meanwhile is never touched: the worker holds only a
/// weak reference, and freeing the lock-out stops the worker and waits for it.
class TKoTapLockOut {
public:
    TKoTapLockOut();
    ~TKoTapLockOut();
    TKoTapLockOut(const TKoTapLockOut&) = delete;
    TKoTapLockOut& operator=(const TKoTapLockOut&) = delete;

    /// Disables AControl now and enables it again after DurationMs; a lock-out still
    /// waiting is cancelled first.
    void Start(fw::TControl& AControl, fw::TTimeMs DurationMs);

private:
    std::unique_ptr<fw::TThread> FWorker;
};

/// What a release turned out to be.
struct TKoRelease {
    bool Tap = false;       ///< within TapTolerance of the press
    bool LockedOut = false; ///< the tap started a lock-out
};

/// Press feedback, the tap rule and the lock-out together, for a control whose release
/// does nothing but tell a tap from a drag (the image and the rich text label).
class TKoTapBehaviour {
public:
    float PressDistance = 0;
    float PressOpacity = 0;
    /// Milliseconds the control stays disabled after a tap (when it has a mouse-up,
    /// click or mouse-down handler); 0 = none.
    int NextEnableDelay = 0;

    /// Remembers the press point and shows the press look.
    void Press(fw::TControl& Control, fw::TPointF point);
    /// Ends the press look, tells a tap from a drag and starts the lock-out after a tap
    /// when it applies.
    TKoRelease Release(fw::TControl& Control, fw::TPointF point);
    /// The pointer left: the press look goes.
    void Leave(fw::TControl& Control) { FFeedback.End(Control); }
    /// Leaving is ignored only by a control disabled without a lock-out (a lock-out
    /// disables it, yet its hover look must still go).
    bool IgnoresLeave(const fw::TControl& Control) const {
        return !Control.Enabled() && NextEnableDelay <= 0;
    }
    /// Starts the lock-out when the control has a tap handler and a delay; true when
    /// it did.
    bool LockOutAfterTap(fw::TControl& Control);

private:
    fw::TPointF FPressPoint;
    TKoPressFeedback FFeedback;
    std::unique_ptr<TKoTapLockOut> FLockOut;
};

/// Ends a release the shared way: runs Base's MouseUp with OnMouseUp kept quiet unless
/// the release is a tap; when the tap just locked the control out, the form will not
/// click a disabled control, so its click is raised here (for a press that began on
/// it and a release on it). Returns false when a handler freed the control.
template <typename Base, typename Control>
bool FinishRelease(Control& self, TKoRelease release, bool wasPressed, fw::TMouseButton Button,
                   fw::TShiftState Shift, float X, float Y) {
    fw::TWeakRef<Control> alive(&self);
    fw::TMouseEvent quiet = release.Tap ? nullptr : std::exchange(self.OnMouseUp, nullptr);
    self.Base::MouseUp(Button, Shift, X, Y);
    if (!alive) return false;
    if (!release.Tap) self.OnMouseUp = std::move(quiet);
    if (release.LockedOut && wasPressed && self.PointInObject({X, Y}))
        self.MouseClick(Button, Shift, X, Y);
    return alive.Get() != nullptr;
}

} // namespace kokit
