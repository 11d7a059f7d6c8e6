/*
 * Draws one line across the control, either diagonally across its shape rectangle or along one
 * edge. Changing the line type repaints only when the value changes.
 */
#include <kokit/framework/Canvas.h>
#include <kokit/framework/Line.h>

namespace kokit::fw {

TLine::TLine(TComponent* AOwner) : TShape(AOwner) {}

void TLine::SetLineType(TLineType v) {
    if (v == FLineType) return;
    FLineType = v;
    Repaint();
}

void TLine::Paint(TCanvas& canvas) {
    // With zero or negative thickness nothing is drawn.
    if (StrokeThickness() <= 0) return;
    ApplyBrushes(canvas);
    // Edge lines lie inside the bounds: their centre is half the thickness in.
    const float half = StrokeThickness() / 2;
    // With thickness 2 and height 20, a Bottom line runs at y 19, so its stroke covers 18 to 20.
    const float w = Width(), h = Height();
    TPointF from, to;
    switch (FLineType) {
    case TLineType::Diagonal: {
        const TRectF r = ShapeRect();
        from = r.TopLeft();
        to = r.BottomRight();
        break;
    }
    case TLineType::Top:
        from = {0, half};
        to = {w, half};
        break;
    case TLineType::Bottom:
        from = {0, h - half};
        to = {w, h - half};
        break;
    case TLineType::Left:
        from = {half, 0};
        to = {half, h};
        break;
    case TLineType::Right:
        from = {w - half, 0};
        to = {w - half, h};
        break;
    }
    canvas.DrawLine(from, to, AbsoluteOpacity());
}

} // namespace kokit::fw
