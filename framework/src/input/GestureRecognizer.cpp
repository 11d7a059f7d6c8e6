/*
 * Turns touch events and left-button mouse events into pan, zoom, long-tap and double-tap
 * gestures, delivered through the form to the first control under the point, or one of its
 * ancestors, that accepts the gesture. At most two pointers are tracked in FPointers. The phase
 * (Idle, Pressed, Panning, Zooming, Finished) decides what each move or release means. A single
 * pointer that moves beyond TapSlop starts a pan, a second finger ends any pan and starts a zoom,
 * and a release without movement is a tap; two taps close in time and place make a double tap. A
 * timer reports a long tap while one pointer stays pressed, and Ctrl+wheel or Pinch produce a
 * complete three-step zoom.
 */
#include <kokit/framework/Control.h>
#include <kokit/framework/Form.h>
#include <kokit/framework/GestureRecognizer.h>
#include <kokit/framework/Timer.h>

#include <algorithm>
#include <cmath>

namespace kokit::fw {

namespace {
constexpr TInteractiveGestureFlags BeginFlags{TInteractiveGestureFlag::gfBegin};
constexpr TInteractiveGestureFlags EndFlags{TInteractiveGestureFlag::gfEnd};
// No flags marks a step in the middle of a gesture.
constexpr TInteractiveGestureFlags StepFlags{};
constexpr TInteractiveGestureFlags TapFlags{TInteractiveGestureFlag::gfBegin,
                                            TInteractiveGestureFlag::gfEnd};

TPointF Midpoint(TPointF a, TPointF b) { return {(a.X + b.X) / 2, (a.Y + b.Y) / 2}; }
} // namespace

TGestureRecognizer::TGestureRecognizer(TCommonCustomForm& form)
    : FForm(form), FLongTapTimer(std::make_unique<TTimer>(nullptr)) {
    FLongTapTimer->SetEnabled(false);
    // The interval is only set here; PointerDown starts the timer and every release or movement
    // stops it.
    FLongTapTimer->SetInterval(int(LongTapDelay));
    // The timer is owned here and dies with the recogniser, so it never calls a dead one.
    FLongTapTimer->OnTimer = [this](TComponent*) { LongTapDue(); };
}

TGestureRecognizer::~TGestureRecognizer() = default;

// ---- sources --------------------------------------------------------------------------

void TGestureRecognizer::TouchDown(TFingerId finger, TPointF p) { PointerDown(finger, p); }

void TGestureRecognizer::TouchMove(TFingerId finger, TPointF p) { PointerMove(finger, p); }

void TGestureRecognizer::TouchUp(TFingerId finger, TPointF p) { PointerUp(finger, p); }

// Drops all tracking without delivering end events, and forgets the last tap so that the next
// press cannot complete a double tap.
void TGestureRecognizer::TouchCancel() {
    FLongTapTimer->SetEnabled(false);
    FPointers.clear();
    FPhase = TPhase::Idle;
    FTarget.Reset();
    FSecondTap = false;
    FHasLastTap = false;
}

void TGestureRecognizer::MouseDown(TMouseButton button, TShiftState shift, TPointF p) {
    // Mouse events synthesised from touch are ignored here because the touch calls already feed
    // those pointers.
    if (button != TMouseButton::Left || shift.Contains(TShiftStateItem::Touch)) return;
    PointerDown(MousePointer, p);
}

bool TGestureRecognizer::MouseMove(TShiftState shift, TPointF p) {
    if (!shift.Contains(TShiftStateItem::Touch)) PointerMove(MousePointer, p);
    // Synthesised moves of a finger pan are swallowed as well as the mouse's own.
    return FPhase == TPhase::Panning && FPanHandled;
}

bool TGestureRecognizer::MouseUp(TMouseButton button, TShiftState shift, TPointF p) {
    if (button != TMouseButton::Left || shift.Contains(TShiftStateItem::Touch)) return false;
    return PointerUp(MousePointer, p);
}

bool TGestureRecognizer::MouseWheel(TShiftState shift, int wheelDelta, TPointF p) {
    if (!shift.Contains(TShiftStateItem::Ctrl) || wheelDelta == 0) return false;
    // The change scales with the wheel delta. One notch, where wheelDelta equals
    // WheelDeltaPerNotch, gives WheelPinchStep, and two notches in reverse give -2*WheelPinchStep.
    return Pinch(p, float(wheelDelta) / WheelDeltaPerNotch * WheelPinchStep);
}

bool TGestureRecognizer::Pinch(TPointF center, float distanceChange) {
    // Two followed fingers are the pinch already; multi-gesture events repeat them.
    if (FPointers.size() >= 2) return false;
    const TWeakRef<TControl> target(TargetFor(center, TInteractiveGesture::Zoom));
    if (!target) return false;
    TGestureEventInfo info;
    info.GestureID = igiZoom;
    info.Location = info.TapLocation = center;
    // The zoom starts at PinchBaseDistance and ends at PinchBaseDistance + distanceChange, so
    // handlers can read the change as a ratio of the two distances.
    info.Distance = PinchBaseDistance;
    info.Flags = BeginFlags;
    bool handled = Deliver(info, target.Get());
    info.Distance += distanceChange;
    info.Flags = StepFlags;
    // Deliver stands before the || so it always runs; the result is true if any of the three
    // deliveries was handled.
    handled = Deliver(info, target.Get()) || handled;
    info.Flags = EndFlags;
    return Deliver(info, target.Get()) || handled;
}

// ---- pointer tracking -----------------------------------------------------------------

TGestureRecognizer::TPointerTrack* TGestureRecognizer::Track(TFingerId id) {
    // The returned pointer points into FPointers and becomes invalid after any push_back or erase.
    auto it = std::find_if(FPointers.begin(), FPointers.end(),
                           [id](const TPointerTrack& t) { return t.Id == id; });
    return it == FPointers.end() ? nullptr : &*it;
}

void TGestureRecognizer::ForgetPointer(TFingerId id) {
    std::erase_if(FPointers, [id](const TPointerTrack& t) { return t.Id == id; });
}

void TGestureRecognizer::PointerDown(TFingerId id, TPointF p) {
    // A repeated down for a pointer already tracked, or a third pointer, is ignored.
    if (Track(id) || FPointers.size() >= 2) return;
    if (FPointers.empty()) {
        FPointers.push_back({id, p, p});
        FPhase = TPhase::Pressed;
        FPanHandled = false;
        // This press becomes a second tap only if a first tap ended within DoubleTapInterval and
        // lies within DoubleTapSlop of this point.
        FSecondTap = FHasLastTap && Clock().Now() - FLastTapUp <= DoubleTapInterval &&
                     p.Distance(FLastTapLocation) <= DoubleTapSlop;
        FLongTapTimer->SetEnabled(false);
        // The long-tap timer only runs when some control under the point accepts long taps.
        if (TargetFor(p, TInteractiveGesture::LongTap)) FLongTapTimer->SetEnabled(true);
        return;
    }
    // Only two fingers pinch; the mouse never joins a finger.
    if (id == MousePointer || FPointers.front().Id == MousePointer) return;
    FPointers.push_back({id, p, p});
    // A second finger rules out a tap, a double tap and a long tap.
    FLongTapTimer->SetEnabled(false);
    FSecondTap = false;
    FHasLastTap = false;
    if (FPhase == TPhase::Panning) {
        // The pan ends at the first finger's last position before the zoom begins.
        TGestureEventInfo info = Info(igiPan, EndFlags, FPointers.front().Last);
        Deliver(info, FTarget.Get());
        if (FPointers.size() != 2) return; // the handler cancelled the touch
    }
    // A pan or a still press turns into a zoom; a press already Finished (for example by a long
    // tap) starts nothing.
    if (FPhase == TPhase::Pressed || FPhase == TPhase::Panning)
        BeginZoom();
    else
        FPhase = TPhase::Finished;
}

void TGestureRecognizer::PointerMove(TFingerId id, TPointF p) {
    TPointerTrack* track = Track(id);
    // A move to the same position sends no step event.
    if (!track || p == track->Last) return;
    track->Last = p;
    switch (FPhase) {
    case TPhase::Pressed:
        // Within TapSlop of the start point the press can still be a tap or a long tap.
        if (track->Start.Distance(p) <= TapSlop) return;
        FLongTapTimer->SetEnabled(false);
        FSecondTap = false;
        // The pan target is looked up at the start point, not at the current one.
        if (TargetFor(track->Start, TInteractiveGesture::Pan))
            BeginPan(p);
        else
            FPhase = TPhase::Finished;
        return;
    case TPhase::Panning:
        // FPanHandled stays true once any pan event was handled, which lets MouseMove swallow the
        // rest of the drag.
        FPanHandled = Deliver(Info(igiPan, StepFlags, p), FTarget.Get()) || FPanHandled;
        return;
    case TPhase::Zooming:
        // Zooming is only entered with two pointers, which EmitZoom reads.
        EmitZoom(StepFlags);
        return;
    case TPhase::Idle:
    case TPhase::Finished:
        return;
    }
}

bool TGestureRecognizer::PointerUp(TFingerId id, TPointF p) {
    TPointerTrack* track = Track(id);
    if (!track) return false;
    track->Last = p;
    bool handledDoubleTap = false;
    switch (FPhase) {
    // Only a release still in Pressed (no movement, no long tap, no second finger) counts as a
    // tap.
    case TPhase::Pressed: handledDoubleTap = FinishTap(p); break;
    case TPhase::Panning: Deliver(Info(igiPan, EndFlags, p), FTarget.Get()); break;
    case TPhase::Zooming: EmitZoom(EndFlags); break;
    case TPhase::Idle:
    case TPhase::Finished: break;
    }
    // The pointer is forgotten only after the switch, because EmitZoom still reads both entries of
    // FPointers.
    ForgetPointer(id);
    FLongTapTimer->SetEnabled(false);
    if (FPointers.empty()) {
        FPhase = TPhase::Idle;
        FTarget.Reset();
    } else {
        // The finger left behind after a pinch starts nothing new.
        FPhase = TPhase::Finished;
    }
    // Only a handled double tap is reported; the end of a pan or a zoom is not reported to the
    // caller.
    return handledDoubleTap;
}

// ---- gestures -------------------------------------------------------------------------

void TGestureRecognizer::BeginPan(TPointF p) {
    // If no control accepts a pan, FTarget is empty; the phase is still Panning, but Deliver sends
    // nothing.
    FTarget = TargetFor(FPointers.front().Start, TInteractiveGesture::Pan);
    FPhase = TPhase::Panning;
    FPanHandled = Deliver(Info(igiPan, BeginFlags, p), FTarget.Get());
}

void TGestureRecognizer::BeginZoom() {
    // The zoom target is the control under the midpoint of the two fingers' current positions.
    FTarget = TargetFor(Midpoint(FPointers[0].Last, FPointers[1].Last), TInteractiveGesture::Zoom);
    if (!FTarget) {
        FPhase = TPhase::Finished;
        return;
    }
    FPhase = TPhase::Zooming;
    EmitZoom(BeginFlags);
}

void TGestureRecognizer::EmitZoom(TInteractiveGestureFlags flags) {
    const TPointF a = FPointers[0].Last, b = FPointers[1].Last;
    TGestureEventInfo info = Info(igiZoom, flags, Midpoint(a, b));
    info.Distance = a.Distance(b);
    // The angle is in radians, from the first finger towards the second.
    info.Angle = std::atan2(b.Y - a.Y, b.X - a.X);
    Deliver(info, FTarget.Get());
}

bool TGestureRecognizer::FinishTap(TPointF p) {
    // The first tap is only recorded, so that PointerDown can test the next press against it.
    if (!FSecondTap) {
        FHasLastTap = true;
        FLastTapLocation = p;
        FLastTapUp = Clock().Now();
        return false;
    }
    FSecondTap = false;
    FHasLastTap = false;
    TGestureEventInfo info = Info(igiDoubleTap, TapFlags, p);
    // Location is the second tap and TapLocation the first.
    info.TapLocation = FLastTapLocation;
    return Deliver(info, TargetFor(p, TInteractiveGesture::DoubleTap));
}

void TGestureRecognizer::LongTapDue() {
    FLongTapTimer->SetEnabled(false);
    // A timer event arriving after the press has moved, ended or gained a finger is ignored.
    if (FPhase != TPhase::Pressed || FPointers.size() != 1) return;
    // A long press is neither a tap nor the start of a pan any more.
    FPhase = TPhase::Finished;
    FSecondTap = false;
    FHasLastTap = false;
    const TPointerTrack& track = FPointers.front();
    Deliver(Info(igiLongTap, TapFlags, track.Last),
            TargetFor(track.Start, TInteractiveGesture::LongTap));
}

// ---- delivery -------------------------------------------------------------------------

TGestureEventInfo TGestureRecognizer::Info(int gestureID, TInteractiveGestureFlags flags,
                                           TPointF location) const {
    TGestureEventInfo info;
    info.GestureID = gestureID;
    info.Flags = flags;
    info.Location = location;
    // TapLocation is the gesture's start point, or the location itself when no pointer is tracked.
    info.TapLocation = FPointers.empty() ? location : FPointers.front().Start;
    return info;
}

TControl* TGestureRecognizer::TargetFor(TPointF p, TInteractiveGesture gesture) const {
    // Walks from the control hit at p up through its parents; the first one that accepts the
    // gesture wins.
    for (TControl* c = FForm.ObjectAtPoint(p); c; c = c->ParentControl())
        if (c->InteractiveGestures().Contains(gesture)) return c;
    return nullptr;
}

bool TGestureRecognizer::Deliver(const TGestureEventInfo& info, TControl* origin) {
    // With no origin, nothing is sent and the result is false.
    return origin && FForm.Gesture(info, origin);
}

} // namespace kokit::fw
