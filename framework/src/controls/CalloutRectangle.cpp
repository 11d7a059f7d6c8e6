/*
 * Draws a rectangle with a triangular pointer on one side. BodyRect cuts the pointer's length off
 * that side of the shape rectangle. Arrow places the triangle's base on the body edge and its tip
 * on the outer edge. OutlinePath joins the corners and the triangle into one clockwise path, which
 * painting and hit testing both use. The setters skip NaN and unchanged values and repaint
 * otherwise.
 */
#include <kokit/framework/CalloutRectangle.h>
#include <kokit/framework/Canvas.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace kokit::fw {

namespace {
// Indices into the radii array, in the clockwise order in which the outline visits the corners.
enum CornerIndex { TopLeftCorner, TopRightCorner, BottomRightCorner, BottomLeftCorner };

// Shared by the width and length setters: NaN is ignored and negatives become zero, so the arrow
// never gets a negative size.
bool SetLength(float& field, float v) {
    if (std::isnan(v)) return false;
    v = std::max(0.0f, v);
    if (SameValue(v, field)) return false;
    field = v;
    return true;
}
} // namespace

TCalloutRectangle::TCalloutRectangle(TComponent* AOwner) : TRectangle(AOwner) {}

void TCalloutRectangle::SetCalloutPosition(TCalloutPosition v) {
    if (v == FCalloutPosition) return;
    FCalloutPosition = v;
    Repaint();
}

void TCalloutRectangle::SetCalloutWidth(float v) {
    if (SetLength(FCalloutWidth, v)) Repaint();
}

void TCalloutRectangle::SetCalloutLength(float v) {
    if (SetLength(FCalloutLength, v)) Repaint();
}

void TCalloutRectangle::SetCalloutOffset(float v) {
    // The offset may be negative, and then it counts from the far end of the side; see ArrowSpan.
    if (std::isnan(v) || SameValue(v, FCalloutOffset)) return;
    FCalloutOffset = v;
    Repaint();
}

// ---- geometry -------------------------------------------------------------------------

TRectF TCalloutRectangle::BodyRect() const {
    TRectF r = ShapeRect();
    const bool vertical = FCalloutPosition == TCalloutPosition::Top ||
                          FCalloutPosition == TCalloutPosition::Bottom;
    // The arrow can take at most the whole height or width; a Top arrow of length 15 on a 60-high
    // shape leaves a body from y 15 to 60.
    const float length = std::min(FCalloutLength, vertical ? r.Height() : r.Width());
    switch (FCalloutPosition) {
    case TCalloutPosition::Top: r.Top += length; break;
    case TCalloutPosition::Bottom: r.Bottom -= length; break;
    case TCalloutPosition::Left: r.Left += length; break;
    case TCalloutPosition::Right: r.Right -= length; break;
    }
    return r;
}

// Returns where the arrow base starts along a body side and how wide it is. With side 100 and
// width 20, offset 0 centres it at 40, offset 10 starts it at 10, and offset -10 ends it 10 before
// the far end, at 70; the start is clamped to 0..80 so the base stays on the side.
std::pair<float, float> TCalloutRectangle::ArrowSpan(float sideLength) const {
    const float width = std::min(FCalloutWidth, std::max(0.0f, sideLength));
    float start;
    if (FCalloutOffset == 0)
        start = (sideLength - width) / 2;
    else if (FCalloutOffset > 0)
        start = FCalloutOffset;
    else
        start = sideLength - width + FCalloutOffset;
    return {std::clamp(start, 0.0f, std::max(0.0f, sideLength - width)), width};
}

// BaseStart and BaseEnd lie on the body edge, ordered left to right or top to bottom, and the tip
// lies on the matching edge of the shape rectangle, centred over the base.
TCalloutArrow TCalloutRectangle::Arrow() const {
    const TRectF outer = ShapeRect();
    const TRectF b = BodyRect();
    switch (FCalloutPosition) {
    case TCalloutPosition::Top: {
        const auto [start, width] = ArrowSpan(b.Width());
        return {{b.Left + start, b.Top}, {b.Left + start + width / 2, outer.Top},
                {b.Left + start + width, b.Top}};
    }
    case TCalloutPosition::Bottom: {
        const auto [start, width] = ArrowSpan(b.Width());
        return {{b.Left + start, b.Bottom}, {b.Left + start + width / 2, outer.Bottom},
                {b.Left + start + width, b.Bottom}};
    }
    case TCalloutPosition::Left: {
        const auto [start, width] = ArrowSpan(b.Height());
        return {{b.Left, b.Top + start}, {outer.Left, b.Top + start + width / 2},
                {b.Left, b.Top + start + width}};
    }
    case TCalloutPosition::Right: {
        const auto [start, width] = ArrowSpan(b.Height());
        return {{b.Right, b.Top + start}, {outer.Right, b.Top + start + width / 2},
                {b.Right, b.Top + start + width}};
    }
    }
    // Not reached for the four positions; it gives every path through the function a return value.
    return {};
}

TPathData TCalloutRectangle::OutlinePath() const {
    const TRectF b = BodyRect();
    const TCalloutArrow arrow = Arrow();
    std::array<TPointF, 4> radii;
    const TCorner corners[] = {TCorner::TopLeft, TCorner::TopRight, TCorner::BottomRight,
                               TCorner::BottomLeft};
    // Only corners listed in Corners() get a radius here, and no radius exceeds half the body's
    // width or height.
    for (int i = 0; i < 4; ++i)
        if (Corners().Contains(corners[i]))
            radii[std::size_t(i)] = {std::min(XRadius(), b.Width() / 2),
                                     std::min(YRadius(), b.Height() / 2)};
    // Corners give way to the arrow, so it always stands on a straight stretch.
    const auto narrow = [&](CornerIndex corner, bool alongX, float room) {
        // On the arrow's side, a corner radius cannot reach past the arrow base; a base that
        // starts right at the corner leaves that corner square.
        float& r = alongX ? radii[corner].X : radii[corner].Y;
        r = std::min(r, std::max(0.0f, room));
    };
    switch (FCalloutPosition) {
    case TCalloutPosition::Top:
    case TCalloutPosition::Bottom: {
        const CornerIndex left = FCalloutPosition == TCalloutPosition::Top ? TopLeftCorner
                                                                            : BottomLeftCorner;
        const CornerIndex right = FCalloutPosition == TCalloutPosition::Top ? TopRightCorner
                                                                             : BottomRightCorner;
        // Room between the body's left edge and the base start, and between the base end and the
        // right edge.
        narrow(left, true, arrow.BaseStart.X - b.Left);
        narrow(right, true, b.Right - arrow.BaseEnd.X);
        break;
    }
    case TCalloutPosition::Left:
    case TCalloutPosition::Right: {
        const CornerIndex top = FCalloutPosition == TCalloutPosition::Left ? TopLeftCorner
                                                                            : TopRightCorner;
        const CornerIndex bottom = FCalloutPosition == TCalloutPosition::Left ? BottomLeftCorner
                                                                               : BottomRightCorner;
        narrow(top, false, arrow.BaseStart.Y - b.Top);
        narrow(bottom, false, b.Bottom - arrow.BaseEnd.Y);
        break;
    }
    }

    TPathData path;
    // Draws a quarter arc around the centre reached by stepping the radius towards the body's
    // middle, or a sharp corner when either radius is zero.
    const auto corner = [&](CornerIndex i, TPointF point, TPointF towardsCenter, float angle) {
        const TPointF r = radii[i];
        if (r.X > 0 && r.Y > 0)
            path.AddArc({point.X + towardsCenter.X * r.X, point.Y + towardsCenter.Y * r.Y}, r,
                        angle, 90);
        else
            path.LineTo(point);
    };
    // Inserts the triangle only on the arrow's side; on the sides walked backwards the base runs
    // from BaseEnd to BaseStart to keep the path clockwise.
    const auto tail = [&](TCalloutPosition side, bool reversed) {
        if (side != FCalloutPosition) return;
        path.LineTo(reversed ? arrow.BaseEnd : arrow.BaseStart);
        path.LineTo(arrow.Tip);
        path.LineTo(reversed ? arrow.BaseStart : arrow.BaseEnd);
    };
    // Clockwise from the top-left corner; the bottom and left sides run backwards.
    path.MoveTo({b.Left, b.Top + radii[TopLeftCorner].Y});
    corner(TopLeftCorner, b.TopLeft(), {1, 1}, 180);
    tail(TCalloutPosition::Top, false);
    corner(TopRightCorner, {b.Right, b.Top}, {-1, 1}, 270);
    tail(TCalloutPosition::Right, false);
    corner(BottomRightCorner, b.BottomRight(), {-1, -1}, 0);
    tail(TCalloutPosition::Bottom, true);
    corner(BottomLeftCorner, {b.Left, b.Bottom}, {1, -1}, 90);
    tail(TCalloutPosition::Left, true);
    path.ClosePath();
    return path;
}

bool TCalloutRectangle::PointInObject(TPointF local) const {
    // The bounds test goes first, so the path is built only for points inside the control.
    return LocalRect().Contains(local) && OutlinePath().Contains(local);
}

void TCalloutRectangle::Paint(TCanvas& canvas) {
    ApplyBrushes(canvas);
    // The outline is built once and used for the fill and, when the stroke has thickness, for the
    // border.
    const TPathData outline = OutlinePath();
    canvas.FillPath(outline, AbsoluteOpacity());
    if (StrokeThickness() > 0) canvas.DrawPath(outline, AbsoluteOpacity());
}

} // namespace kokit::fw
