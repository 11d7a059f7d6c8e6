#include <kokit/framework/Canvas.h>
#include <kokit/framework/Ellipse.h>

namespace kokit::fw {

TEllipse::TEllipse(TComponent* AOwner) : TShape(AOwner) {}

void TEllipse::Paint(TCanvas& canvas) {
    ApplyBrushes(canvas);
    const TRectF r = EllipseRect();
    const float opacity = AbsoluteOpacity();
    canvas.FillEllipse(r, opacity);
    if (StrokeThickness() > 0) canvas.DrawEllipse(r, opacity);
}

bool TEllipse::PointInObject(TPointF local) const {
    // The outline counts as part of the shape, so test against the outer edge.
    const TRectF r = EllipseRect().Inflate(StrokeThickness() / 2, StrokeThickness() / 2);
    if (r.IsEmpty()) return false;
    const TPointF c = r.Center();
    const float dx = (local.X - c.X) / (r.Width() / 2);
    const float dy = (local.Y - c.Y) / (r.Height() / 2);
    return dx * dx + dy * dy <= 1;
}

} // namespace kokit::fw
