#pragma once
// Geometry of a painted rectangle shape control: where its outline runs and how thick
// it is, so that the whole shape, outline included, stays inside the control.

#include <kokit/framework/Types.h>

namespace kokit::fw::detail {

struct TShapeGeometry {
    TRectF Rect;               // the line the outline's centre follows
    float StrokeThickness = 0; // possibly narrowed
    bool Fill = true;          // false when the outline covers the whole shape
};

/// The outline lies inset by half its thickness. A stroke thicker than the shape is
/// narrowed to it and collapses onto the middle, leaving no room for a fill.
TShapeGeometry RectangleShapeGeometry(const TRectF& bounds, float thickness);

/// Moves the sides that get no outline outwards by half the stroke, so the fill reaches
/// the edge there.
TRectF OpenSidesPushedOut(TRectF rect, TSides sides, float halfStroke);

} // namespace kokit::fw::detail
