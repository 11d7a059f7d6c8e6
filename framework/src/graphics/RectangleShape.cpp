/*
 * Works out where a rectangle's outline runs and how thick it may be, given the shape's bounds and
 * stroke thickness. RectangleShapeGeometry either insets the outline by half the stroke or, when
 * the stroke is too thick, narrows it and turns the fill off. OpenSidesPushedOut then pushes the
 * outline's rectangle outwards on the sides that are not stroked.
 */
#include "RectangleShape.h"

#include <algorithm>

namespace kokit::fw::detail {

TShapeGeometry RectangleShapeGeometry(const TRectF& bounds, float thickness) {
    TShapeGeometry g{bounds, thickness, true};
    const float width = bounds.Width(), height = bounds.Height();
    // For example, 10×20 bounds with a thickness of 4 give a 6×16 centre line, inset by 2 on every
    // side.
    if (thickness <= width && thickness <= height) {
        g.Rect = bounds.Inflate(-thickness / 2, -thickness / 2);
        return g;
    }
    // For example, bounds (0,0,10,3) with a thickness of 4 give a stroke of 3 and no fill. The
    // rectangle runs from x 1.5 to 8.5, while both its top and bottom collapse onto y 1.5.
    g.StrokeThickness = std::min({thickness, width, height});
    g.Fill = false;
    const float half = g.StrokeThickness / 2;
    const TPointF middle = bounds.Center();
    g.Rect = {thickness > width ? middle.X : bounds.Left + half,
              thickness > height ? middle.Y : bounds.Top + half,
              thickness > width ? middle.X : bounds.Right - half,
              thickness > height ? middle.Y : bounds.Bottom - half};
    return g;
}

TRectF OpenSidesPushedOut(TRectF rect, TSides sides, float halfStroke) {
    // Each side without an outline moves outwards by half a stroke. For example, with halfStroke 2
    // and only Top outlined, the left, right and bottom sides each move out by 2.
    if (!sides.Contains(TSide::Left)) rect.Left -= halfStroke;
    if (!sides.Contains(TSide::Top)) rect.Top -= halfStroke;
    if (!sides.Contains(TSide::Right)) rect.Right += halfStroke;
    if (!sides.Contains(TSide::Bottom)) rect.Bottom += halfStroke;
    return rect;
}

} // namespace kokit::fw::detail
