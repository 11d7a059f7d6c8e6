/*
 * A shape control that paints a rectangle with separate X and Y corner radii, a choice of which
 * corners round and how, and which sides are drawn. It goes through the canvas's rectangle-shape
 * call after the shape's brushes are applied. Each setter repaints only when the value really
 * changes; the float radii are compared with SameValue.
 */
#include <kokit/framework/Canvas.h>
#include <kokit/framework/Rectangle.h>

namespace kokit::fw {

TRectangle::TRectangle(TComponent* AOwner) : TShape(AOwner) {}

void TRectangle::SetXRadius(float v) {
    if (SameValue(v, FXRadius)) return;
    FXRadius = v;
    Repaint();
}

void TRectangle::SetYRadius(float v) {
    if (SameValue(v, FYRadius)) return;
    FYRadius = v;
    Repaint();
}

void TRectangle::SetCorners(TCorners v) {
    if (v == FCorners) return;
    FCorners = v;
    Repaint();
}

void TRectangle::SetCornerType(TCornerType v) {
    if (v == FCornerType) return;
    FCornerType = v;
    Repaint();
}

void TRectangle::SetSides(TSides v) {
    if (v == FSides) return;
    FSides = v;
    Repaint();
}

void TRectangle::Paint(TCanvas& canvas) {
    ApplyBrushes(canvas);
    canvas.PaintRectangleShape(LocalRect(), FXRadius, FYRadius, FCorners, FSides, FCornerType,
                               AbsoluteOpacity());
}

} // namespace kokit::fw
