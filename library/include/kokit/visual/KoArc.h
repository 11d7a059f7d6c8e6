#pragma once
// TKoArc: a progress ring. An elliptical arc from StartAngle over EndAngle degrees,
// where EndAngle follows Value: Value × 360 ÷ (Max − Min). The sweep is taken from Value
// itself, not from Value − Min, and may exceed a full turn when Min is negative.

#include <kokit/framework/Ellipse.h>

#include <string>

namespace kokit {

class TKoArc : public fw::TEllipse {
public:
    static constexpr fw::TAlphaColor DefaultStrokeColor = 0xFF18B4ED;
    static constexpr float DefaultThickness = 8;

    /// A quarter ring: stroke 8 wide with round caps, no fill, Value 25 of 0 … 100.
    explicit TKoArc(fw::TComponent* AOwner);

    const std::string& Author() const;
    const std::string& Version() const;

    /// Degrees; 0 along +x, growing clockwise on screen.
    float StartAngle() const { return FStartAngle; }
    void SetStartAngle(float v);
    /// The sweep in degrees (not an absolute end angle).
    float EndAngle() const { return FEndAngle; }
    void SetEndAngle(float v);
    float Min() const { return FMin; }
    /// Recomputes the sweep; Value is not clamped again.
    void SetMin(float v);
    float Max() const { return FMax; }
    /// Recomputes the sweep; Value is not clamped again.
    void SetMax(float v);
    float Value() const { return FValue; }
    /// Clamps to Max, then to Min (so Min wins when Min > Max), and recomputes the sweep.
    void SetValue(float v);

    // Values that are infinite or not a number are ignored by every setter: the sweep
    // must stay a number the path builders accept.

protected:
    void Paint(fw::TCanvas& canvas) override;

private:
    /// Value × 360 ÷ (Max − Min); with Max equal to Min the range is empty and the
    /// sweep 0 (nothing drawn) instead of a division by zero.
    float SweepFor(float value, float min, float max) const;

    float FStartAngle = 0, FEndAngle = 90, FMin = 0, FMax = 100, FValue = 25;
};

} // namespace kokit
