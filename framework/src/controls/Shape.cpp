/*
 * Holds a shape control's fill and stroke brushes, repaints when either one changes, and works out
 * the rectangle that the outline is drawn in.
 */
#include <kokit/framework/Canvas.h>
#include <kokit/framework/Shape.h>

#include <algorithm>

namespace kokit::fw {

TShape::TShape(TComponent* AOwner) : TControl(AOwner) {
    // The brushes live inside this object, so the handlers never outlive it.
    FFill.OnChanged = [this] { Repaint(); };
    FStroke.OnChanged = [this] { Repaint(); };
}

float TShape::StrokeThickness() const {
    // A None stroke draws nothing, so it takes no room whatever its thickness.
    return FStroke.Kind() == TBrushKind::None ? 0 : FStroke.Thickness();
}

TRectF TShape::ShapeRect() const {
    const TRectF r = LocalRect();
    // Inset by half the stroke, capped by the size so the rectangle cannot invert; for example, a
    // 3-pixel stroke on a 2-wide control insets 1 on each side, leaving width 0.
    const float dx = std::min(StrokeThickness(), r.Width()) / 2;
    const float dy = std::min(StrokeThickness(), r.Height()) / 2;
    return r.Inflate(-dx, -dy);
}

void TShape::ApplyBrushes(TCanvas& canvas) const {
    canvas.Fill().Assign(FFill);
    canvas.Stroke().Assign(FStroke);
}

} // namespace kokit::fw
