/*
 * Draws an elliptical arc, by default as a round-capped stroke with no fill. The sweep either
 * comes directly from SetEndAngle or is derived from Value between Min and Max. Any later change
 * to Value, Min or Max recomputes it and replaces an end angle set directly.
 */
#include <kokit/visual/KoArc.h>

#include <kokit/core/Version.h>
#include <kokit/framework/Canvas.h>

#include <algorithm>
#include <cmath>

namespace kokit {

namespace {
constexpr float FullTurn = 360;
}

TKoArc::TKoArc(fw::TComponent* AOwner) : fw::TEllipse(AOwner) {
    Stroke().SetThickness(DefaultThickness);
    Stroke().SetCap(fw::TStrokeCap::Round);
    Stroke().SetColor(DefaultStrokeColor);
    Fill().SetKind(fw::TBrushKind::None);
}

const std::string& TKoArc::Author() const { return KokitAuthor(); }
const std::string& TKoArc::Version() const { return KokitVersion(); }

float TKoArc::SweepFor(float value, float min, float max) const {
    const float range = max - min;
    // A zero or non-finite range yields no sweep. Otherwise Value 25 with Min 0 and Max 100 gives
    // 25 × 360 / 100 = 90 degrees.
    if (range == 0 || !std::isfinite(range)) return 0;
    const float sweep = value * FullTurn / range;
    return std::isfinite(sweep) ? sweep : 0;
}

void TKoArc::SetStartAngle(float v) {
    if (v == FStartAngle || !std::isfinite(v)) return;
    FStartAngle = v;
    Repaint();
}

void TKoArc::SetEndAngle(float v) {
    if (v == FEndAngle || !std::isfinite(v)) return;
    FEndAngle = v;
    Repaint();
}

void TKoArc::SetValue(float v) {
    // Non-finite values are ignored; others are clamped to Min and Max before the sweep is
    // derived.
    if (v == FValue || !std::isfinite(v)) return;
    FValue = v;
    if (FValue > FMax) FValue = FMax;
    if (FValue < FMin) FValue = FMin;
    FEndAngle = SweepFor(FValue, FMin, FMax);
    Repaint();
}

void TKoArc::SetMax(float v) {
    if (v == FMax || !std::isfinite(v)) return;
    FMax = v;
    // The sweep is derived from the stored value as it stands.
    FEndAngle = SweepFor(FValue, FMin, FMax);
    Repaint();
}

void TKoArc::SetMin(float v) {
    if (v == FMin || !std::isfinite(v)) return;
    FMin = v;
    FEndAngle = SweepFor(FValue, FMin, FMax);
    Repaint();
}

void TKoArc::Paint(fw::TCanvas& canvas) {
    // A stroke thicker than a side is narrowed to that side for this paint only; the
    // shape then collapses to a line and has no inside to fill.
    const fw::TRectF local = LocalRect();
    const bool stroked = Stroke().Kind() != fw::TBrushKind::None;
    const float thickness = stroked ? Stroke().Thickness() : 0;
    // Example: a 10 × 40 area with thickness 16 draws a 10-thick stroke. The rectangle shrinks by
    // 5 and 8 to 0 × 24, and the shape counts as collapsed.
    const float drawn = std::min({thickness, local.Width(), local.Height()});
    const bool collapsed = thickness > local.Width() || thickness > local.Height();
    const fw::TRectF r = local.Inflate(-std::min(thickness, local.Width()) / 2,
                                       -std::min(thickness, local.Height()) / 2);

    ApplyBrushes(canvas);
    canvas.Stroke().SetThickness(drawn);
    const fw::TPointF center = r.Center();
    const fw::TPointF radius{r.Width() / 2, r.Height() / 2};
    const float opacity = AbsoluteOpacity();
    if (Fill().Kind() != fw::TBrushKind::None && !collapsed)
        canvas.FillArc(center, radius, FStartAngle, FEndAngle, opacity);
    if (stroked) canvas.DrawArc(center, radius, FStartAngle, FEndAngle, opacity);
}

} // namespace kokit
