#pragma once
// Turns touch and mouse input of one form into interactive gestures: pan, zoom (pinch),
// double tap and long tap. Each form owns one and feeds it its mouse input and the touch
// input a backend (SDL_FINGER* events) or a test gives the form (TouchDown, TouchMove,
// TouchUp).
//
// A gesture goes to the control under the point where it started, or the nearest of that
// control's parents, that asked for it (TControl::SetInteractiveGestures), bubbling
// further up until one handles it. A gesture that starts over no such control is not
// recognised at all, so pointer input elsewhere stays plain mouse input.
//
// A handled gesture stands for the mouse input it was made from: the moves of a handled
// mouse pan, the wheel turn of a handled Ctrl+wheel zoom and the double click of a
// handled double tap are not delivered again as mouse events.
//
// Time comes from the framework clock (Clock()), so tests drive long taps and double-tap
// intervals with a manual clock.

#include <kokit/framework/Clock.h>
#include <kokit/framework/Gestures.h>
#include <kokit/framework/Types.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace kokit::fw {

class TCommonCustomForm;
class TControl;
class TTimer;

class TGestureRecognizer {
public:
    using TFingerId = std::int64_t;

    /// How far a press may wander and still count as a tap or a long press.
    static constexpr float TapSlop = 10;
    /// How long a press must stay put to become a long tap.
    static constexpr TTimeMs LongTapDelay = 500;
    /// Longest pause between the first tap's release and the second press of a double tap.
    static constexpr TTimeMs DoubleTapInterval = 300;
    /// How far apart the two taps of a double tap may be.
    static constexpr float DoubleTapSlop = 30;
    /// A relative pinch (wheel, multi-gesture) starts from this finger distance.
    static constexpr float PinchBaseDistance = 200;
    /// The change of finger distance that one wheel notch (120) stands for.
    static constexpr float WheelPinchStep = 20;

    explicit TGestureRecognizer(TCommonCustomForm& form);
    ~TGestureRecognizer();
    TGestureRecognizer(const TGestureRecognizer&) = delete;
    TGestureRecognizer& operator=(const TGestureRecognizer&) = delete;

    // Touch, in form coordinates, one call per finger event. The first two fingers are
    // followed; a third is ignored.
    void TouchDown(TFingerId finger, TPointF p);
    void TouchMove(TFingerId finger, TPointF p);
    void TouchUp(TFingerId finger, TPointF p);
    /// Forgets every finger without finishing gestures (the window lost the touch).
    void TouchCancel();

    /// A pinch known only by how much the finger distance changed (form units): one zoom
    /// gesture (begin, one step, end) at center. Ignored while two fingers are followed,
    /// so a backend may feed both fingers and the multi-gesture events SDL derives from
    /// them. Returns whether a control handled it.
    bool Pinch(TPointF center, float distanceChange);

    // Mouse input, called by the form. Events carrying TShiftStateItem::Touch were
    // synthesised from fingers the recogniser follows already and start nothing.
    void MouseDown(TMouseButton button, TShiftState shift, TPointF p);
    /// True when a handled pan owns this move.
    bool MouseMove(TShiftState shift, TPointF p);
    /// True when this release completed a double tap that a control handled.
    bool MouseUp(TMouseButton button, TShiftState shift, TPointF p);
    /// Ctrl+wheel pinches; true when a control handled the zoom.
    bool MouseWheel(TShiftState shift, int wheelDelta, TPointF p);

private:
    static constexpr TFingerId MousePointer = -1;
    enum class TPhase { Idle, Pressed, Panning, Zooming, Finished };
    struct TPointerTrack {
        TFingerId Id = 0;
        TPointF Start, Last;
    };

    void PointerDown(TFingerId id, TPointF p);
    void PointerMove(TFingerId id, TPointF p);
    /// Returns whether the release completed a handled double tap.
    bool PointerUp(TFingerId id, TPointF p);
    TPointerTrack* Track(TFingerId id);
    void ForgetPointer(TFingerId id);

    void BeginPan(TPointF p);
    void BeginZoom();
    void EmitZoom(TInteractiveGestureFlags flags);
    bool FinishTap(TPointF p);
    void LongTapDue();

    /// The control under p if it, or a parent, asked for the gesture.
    TControl* TargetFor(TPointF p, TInteractiveGesture gesture) const;
    /// An event at location; TapLocation is where the first followed pointer went down.
    TGestureEventInfo Info(int gestureID, TInteractiveGestureFlags flags, TPointF location) const;
    /// Offers an event to origin and its parents; returns whether one handled it.
    bool Deliver(const TGestureEventInfo& info, TControl* origin);

    TCommonCustomForm& FForm;
    std::unique_ptr<TTimer> FLongTapTimer;
    std::vector<TPointerTrack> FPointers;
    TPhase FPhase = TPhase::Idle;
    TWeakRef<TControl> FTarget; // the control the gesture under way started on
    bool FPanHandled = false;
    bool FSecondTap = false;
    bool FHasLastTap = false;
    TPointF FLastTapLocation;
    TTimeMs FLastTapUp = 0;
};

} // namespace kokit::fw
