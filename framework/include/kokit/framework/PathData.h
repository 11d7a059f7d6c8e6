#pragma once
// A vector path: sub-paths of lines and cubic Bézier curves, with builders for the
// shapes controls draw (rectangles with shaped corners, ellipses, arcs) and flattening
// for hit tests.

#include <kokit/framework/Types.h>

#include <cstddef>
#include <vector>

namespace kokit::fw {

enum class TPathPointKind { MoveTo, LineTo, CurveTo, Close };

/// One path element. A cubic curve is stored as three CurveTo points in a row: the two
/// control points and the end point.
struct TPathPoint {
    TPathPointKind Kind = TPathPointKind::MoveTo;
    TPointF Point;
    bool operator==(const TPathPoint&) const = default;
};

/// A flattened sub-path.
struct TPolyline {
    std::vector<TPointF> Points;
    bool Closed = false;
};

class TPathData {
public:
    /// Curves are flattened until they stray at most this far (in path units) from
    /// the true curve.
    static constexpr float DefaultFlatness = 0.25f;

    void MoveTo(TPointF p);
    /// A line (or curve) without a current point starts a sub-path there instead.
    void LineTo(TPointF p);
    void CurveTo(TPointF control1, TPointF control2, TPointF end);
    void QuadCurveTo(TPointF control, TPointF end);
    void ClosePath();

    /// Throws std::invalid_argument for a rectangle that is not finite.
    void AddEllipse(const TRectF& rect);
    /// A closed rectangle; the chosen corners are shaped by cornerType with radii
    /// clamped to half the width and height.
    void AddRectangle(const TRectF& rect, float xRadius = 0, float yRadius = 0,
                      TCorners corners = AllCorners, TCornerType cornerType = TCornerType::Round);
    /// Open sub-paths along only the chosen sides of such a rectangle (with the shaped
    /// corners that belong to them), for outlines drawn on some sides only.
    void AddRectangleSides(const TRectF& rect, float xRadius, float yRadius, TCorners corners,
                           TSides sides, TCornerType cornerType = TCornerType::Round);
    /// An elliptical arc around center. Angles are degrees, 0 pointing along +x and
    /// positive angles turning clockwise on screen (y grows downwards). Continues the
    /// current sub-path with a line to the arc's start when there is one. Throws
    /// std::invalid_argument when any argument is infinite or not a number.
    void AddArc(TPointF center, TPointF radius, float startAngle, float sweepAngle);
    void AddPath(const TPathData& other);

    void Clear() { FPoints.clear(); }
    bool IsEmpty() const { return FPoints.empty(); }
    std::size_t Count() const { return FPoints.size(); }
    const TPathPoint& Points(std::size_t index) const { return FPoints.at(index); }
    const std::vector<TPathPoint>& Elements() const { return FPoints; }
    /// The current point (where the next LineTo starts), or (0,0) for an empty path.
    TPointF LastPoint() const;

    /// The smallest rectangle holding the path's outline (curves measured exactly
    /// enough for layout, not by their control points).
    TRectF GetBounds() const;
    void Transform(const TMatrix& matrix);
    void Translate(float dx, float dy) { Transform(TMatrix::Translation(dx, dy)); }
    void Scale(float sx, float sy) { Transform(TMatrix::Scaling(sx, sy)); }

    /// Every sub-path as a polyline, curves replaced by short lines.
    std::vector<TPolyline> Flatten(float flatness = DefaultFlatness) const;
    /// Whether a point lies inside the filled path (non-zero winding, as it is filled).
    bool Contains(TPointF p) const;

    bool operator==(const TPathData&) const = default;

private:
    bool HasCurrentPoint() const;
    TPointF SubPathStart() const;

    std::vector<TPathPoint> FPoints;
};

} // namespace kokit::fw
