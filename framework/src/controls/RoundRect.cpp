/*
 * A shape that draws its shape rect with fully rounded ends, using the fill and an optional
 * outline, and lets the caller choose which corners round and in what style.
 */
#include <kokit/framework/Canvas.h>
#include <kokit/framework/RoundRect.h>

#include <algorithm>

namespace kokit::fw {

TRoundRect::TRoundRect(TComponent* AOwner) : TShape(AOwner) {}

void TRoundRect::SetCorners(TCorners v) {
    if (v == FCorners) return;
    FCorners = v;
    Repaint();
}

void TRoundRect::SetCornerType(TCornerType v) {
    if (v == FCornerType) return;
    FCornerType = v;
    Repaint();
}

void TRoundRect::Paint(TCanvas& canvas) {
    ApplyBrushes(canvas);
    const TRectF r = ShapeRect();
    // The radius is half the shorter side, so a 100 x 40 rect gets 20 and its short ends become
    // half circles.
    const float radius = std::min(r.Width(), r.Height()) / 2;
    const float opacity = AbsoluteOpacity();
    canvas.FillRect(r, radius, radius, FCorners, opacity, FCornerType);
    // The outline is skipped when the stroke thickness is zero or less, so only the fill shows.
    if (StrokeThickness() > 0) canvas.DrawRect(r, radius, radius, FCorners, opacity, FCornerType);
}

} // namespace kokit::fw
