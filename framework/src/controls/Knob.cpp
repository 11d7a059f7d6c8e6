/*
 * Paints the round knob in steps: shadow discs, then the filled body, then a thin rim, then an
 * accent ring when focused. Each step sets its own brush colour and thickness first.
 */
#include <kokit/framework/Canvas.h>

#include "Knob.h"
#include "PhoneLook.h"

namespace kokit::fw {

namespace {
TRectF Disc(TPointF center, float radius) {
    return {center.X - radius, center.Y - radius, center.X + radius, center.Y + radius};
}
constexpr float ShadowDrop = 1;
constexpr float RimThickness = 0.5f;
constexpr float FocusRingThickness = 2;
} // namespace

void PaintKnob(TCanvas& canvas, TPointF center, float radius, float opacity, bool focused) {
    // Nothing is drawn for a zero or negative radius.
    if (radius <= 0) return;
    canvas.Fill().SetKind(TBrushKind::Solid);
    // Two stacked, slightly lower discs read as a soft shadow without a blur pass.
    canvas.Fill().SetColor(look::ShadowTone);
    // The wider, half-opacity disc gives the shadow a faded edge around the inner one.
    canvas.FillEllipse(Disc({center.X, center.Y + ShadowDrop}, radius + 1), opacity * 0.5f);
    canvas.FillEllipse(Disc({center.X, center.Y + ShadowDrop}, radius + 0.5f), opacity);
    canvas.Fill().SetColor(look::Surface);
    canvas.FillEllipse(Disc(center, radius), opacity);
    canvas.Stroke().SetKind(TBrushKind::Solid);
    canvas.Stroke().SetColor(look::KnobRim);
    canvas.Stroke().SetThickness(RimThickness);
    // The rim is inset by half its thickness so the stroke stays inside the disc's edge.
    canvas.DrawEllipse(Disc(center, radius - RimThickness / 2), opacity);
    if (!focused) return;
    canvas.Stroke().SetColor(look::Accent);
    canvas.Stroke().SetThickness(FocusRingThickness);
    // The ring is centred at radius + 2, so its 2-unit stroke spans radius + 1 to radius + 3 and
    // leaves a one-unit gap outside the disc.
    canvas.DrawEllipse(Disc(center, radius + FocusRingThickness), opacity);
}

} // namespace kokit::fw
