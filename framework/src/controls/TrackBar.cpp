/*
 * Implements a slider that keeps a float value between a minimum and a maximum, optionally snapped
 * to multiples of a frequency counted from the minimum. Every change passes through SetValue,
 * which snaps, repaints and raises OnChange only on a real change. The geometry methods map values
 * to knob positions along a track inset by half a knob at each end, and back again. Mouse drags,
 * arrow and page keys, Home/End and the wheel all end in SetValue.
 */
#include <kokit/framework/Canvas.h>
#include <kokit/framework/TrackBar.h>

#include "Knob.h"
#include "PhoneLook.h"

#include <algorithm>
#include <cmath>

namespace kokit::fw {

namespace {
/// Arrow keys move a continuous bar by this share of its range.
constexpr float KeyStepShare = 0.05f;
/// PageUp and PageDown move by this share of the range (at least one step).
constexpr float PageStepShare = 0.1f;
} // namespace

TTrackBar::TTrackBar(TComponent* AOwner) : TControl(AOwner) {
    SetCanFocus(true);
    SetSize(160, 32);
}

void TTrackBar::SetMin(float v) {
    // NaN is refused. If the new minimum is above the maximum, the maximum is raised to it, and
    // the value is snapped again into the new range.
    if (std::isnan(v) || v == FMin) return;
    FMin = v;
    FMax = std::max(FMax, FMin);
    // Repaints even when the value stays, since the knob's share of the range moved.
    Repaint();
    SetValue(FValue);
}

void TTrackBar::SetMax(float v) {
    if (std::isnan(v) || v == FMax) return;
    FMax = v;
    FMin = std::min(FMin, FMax);
    Repaint();
    SetValue(FValue);
}

void TTrackBar::SetFrequency(float v) {
    if (std::isnan(v) || v == FFrequency) return;
    FFrequency = std::max(0.0f, v);
    SetValue(FValue);
}

// Clamps, then rounds to the nearest multiple of the frequency from the minimum. Example: range
// 0..10, frequency 3. Then 8 snaps to 9, while 9.8 goes to 10 because the maximum (0.2 away) is
// nearer than 9 (0.8 away).
float TTrackBar::Snap(float v) const {
    v = std::clamp(v, FMin, FMax);
    if (FFrequency <= 0) return v;
    const float snapped = std::min(FMin + std::round((v - FMin) / FFrequency) * FFrequency, FMax);
    // Max stays reachable when the range is no multiple of the frequency.
    return FMax - v < std::fabs(v - snapped) ? FMax : snapped;
}

void TTrackBar::SetValue(float v) {
    if (std::isnan(v)) return;
    v = Snap(v);
    if (v == FValue) return;
    FValue = v;
    Repaint();
    if (OnChange) OnChange(this);
}

// ---- geometry -------------------------------------------------------------------------

float TTrackBar::KnobSize() const { return std::min(KnobDiameter, Height()); }

// The track starts and ends half a knob in, so the knob never leaves the control.
float TTrackBar::TrackStart() const { return KnobSize() / 2; }

float TTrackBar::TrackLength() const { return std::max(0.0f, Width() - KnobSize()); }

TPointF TTrackBar::KnobCenter() const {
    // An empty range (min equal to max) puts the knob at the start and avoids dividing by zero.
    const float share = FMax > FMin ? (FValue - FMin) / (FMax - FMin) : 0;
    return {TrackStart() + share * TrackLength(), Height() / 2};
}

// Inverse of KnobCenter, clamped to the range. Example: a knob of 24 and width 160 give a track
// from 12 to 148, so x 80 maps to the middle of the range.
float TTrackBar::ValueAt(float x) const {
    if (TrackLength() <= 0) return FMin;
    const float share = std::clamp((x - TrackStart()) / TrackLength(), 0.0f, 1.0f);
    return FMin + share * (FMax - FMin);
}

float TTrackBar::KeyStep() const {
    // Range 0..100 without a frequency gives 5. With a frequency of 20 it gives 20.
    return FFrequency > 0 ? FFrequency : (FMax - FMin) * KeyStepShare;
}

float TTrackBar::PageStep() const {
    // Range 0..100 gives max(5, 10) = 10. With a frequency of 20 it gives max(20, 10) = 20.
    return std::max(KeyStep(), (FMax - FMin) * PageStepShare);
}

// ---- input ----------------------------------------------------------------------------

void TTrackBar::MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) {
    TControl::MouseDown(Button, Shift, X, Y);
    if (Button != TMouseButton::Left) return;
    FDragging = true;
    // On the knob the press takes it where it is; on the track the knob comes there.
    const TPointF knob = KnobCenter();
    // A press on the knob keeps the offset from its centre, so dragging does not make the knob
    // jump under the pointer.
    const bool onKnob = TPointF{X, Y}.Distance(knob) <= KnobSize() / 2;
    FGrabbedKnob = onKnob;
    FGrabOffset = onKnob ? X - knob.X : 0;
    FPressX = X;
    if (!onKnob) SetValue(ValueAt(X));
}

void TTrackBar::DragTo(float x) {
    // A knob taken and let go where it was keeps its exact value.
    if (FGrabbedKnob && x == FPressX) return;
    SetValue(ValueAt(x - FGrabOffset));
}

void TTrackBar::MouseMove(TShiftState Shift, float X, float Y) {
    TControl::MouseMove(Shift, X, Y);
    if (FDragging) DragTo(X);
}

void TTrackBar::MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) {
    if (Button == TMouseButton::Left && FDragging) {
        FDragging = false;
        // The release point is applied once more, after dragging has ended.
        DragTo(X);
    }
    TControl::MouseUp(Button, Shift, X, Y);
}

void TTrackBar::KeyDown(int& Key, char32_t& KeyChar, TShiftState Shift) {
    TControl::KeyDown(Key, KeyChar, Shift);
    switch (Key) {
    case vkKeys::Left:
    case vkKeys::Down: SetValue(FValue - KeyStep()); break;
    case vkKeys::Right:
    case vkKeys::Up: SetValue(FValue + KeyStep()); break;
    case vkKeys::Home: SetValue(FMin); break;
    case vkKeys::End: SetValue(FMax); break;
    case vkKeys::PageDown: SetValue(FValue - PageStep()); break;
    case vkKeys::PageUp: SetValue(FValue + PageStep()); break;
    default: return;
    }
    Key = 0;
}

void TTrackBar::MouseWheel(TShiftState Shift, int WheelDelta, bool& Handled) {
    TControl::MouseWheel(Shift, WheelDelta, Handled);
    if (Handled || WheelDelta == 0) return;
    const float before = FValue;
    SetValue(FValue + float(WheelDelta) / WheelDeltaPerNotch * KeyStep());
    // One notch moves by one key step.
    Handled = FValue != before; // at an end, an outer box may scroll instead
}

// ---- painting -------------------------------------------------------------------------

void TTrackBar::Paint(TCanvas& canvas) {
    // A disabled bar is drawn faded.
    const float opacity = AbsoluteOpacity() * (AbsoluteEnabled() ? 1 : look::DisabledOpacity);
    const TPointF knob = KnobCenter();
    const float top = (Height() - TrackThickness) / 2;
    const float radius = TrackThickness / 2;
    const TRectF track{TrackStart(), top, TrackStart() + TrackLength(), top + TrackThickness};
    canvas.Fill().SetKind(TBrushKind::Solid);
    canvas.Fill().SetColor(look::Track);
    canvas.FillRect(track, radius, radius, AllCorners, opacity);
    canvas.Fill().SetColor(look::Accent);
    // The filled part runs from the track start to the knob centre.
    canvas.FillRect({track.Left, track.Top, knob.X, track.Bottom}, radius, radius, AllCorners,
                    opacity);
    PaintKnob(canvas, knob, KnobSize() / 2, opacity, ShowsFocusRing());
}

} // namespace kokit::fw
