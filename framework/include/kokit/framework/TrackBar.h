#pragma once
// TTrackBar: a horizontal slider. The user drags the knob (grabbed anywhere on it, it
// does not jump to centre under the pointer), or taps the track to put it there. While
// the bar has the focus, arrow keys step it, PageUp and PageDown move a tenth of the
// range, Home and End go to the ends; each notch of the wheel is one step (up and away
// from the user increase it, as Qt and GTK both do).

#include <kokit/framework/Control.h>

namespace kokit::fw {

class TTrackBar : public TControl {
public:
    static constexpr float KnobDiameter = 24;
    static constexpr float TrackThickness = 4;

    /// A 0..10 bar at 0, 160 × 32.
    explicit TTrackBar(TComponent* AOwner);

    float Min() const { return FMin; }
    /// Raises Max to v when it was lower; the value follows into the new range.
    void SetMin(float v);
    float Max() const { return FMax; }
    /// Lowers Min to v when it was higher; the value follows into the new range.
    void SetMax(float v);
    float Value() const { return FValue; }
    /// Clamped to [Min, Max] and snapped to Frequency; a NaN is ignored.
    void SetValue(float v);
    /// The step values snap to, counted from Min (0: any value).
    float Frequency() const { return FFrequency; }
    void SetFrequency(float v);

    /// The knob's centre for the present value, in local coordinates.
    TPointF KnobCenter() const;

    /// The value changed, by the user or by code.
    TNotifyEvent OnChange;

    void MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) override;
    void MouseMove(TShiftState Shift, float X, float Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) override;
    void KeyDown(int& Key, char32_t& KeyChar, TShiftState Shift) override;
    void MouseWheel(TShiftState Shift, int WheelDelta, bool& Handled) override;

protected:
    void Paint(TCanvas& canvas) override;

private:
    float KnobSize() const;
    float TrackStart() const;
    float TrackLength() const;
    float ValueAt(float x) const;
    float KeyStep() const;
    float PageStep() const;
    void DragTo(float x);
    float Snap(float v) const;

    float FMin = 0, FMax = 10, FValue = 0, FFrequency = 0;
    bool FDragging = false, FGrabbedKnob = false;
    float FGrabOffset = 0; // from the knob's centre to where the pointer took it
    float FPressX = 0;
};

} // namespace kokit::fw
