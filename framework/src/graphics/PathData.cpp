// TPathData: building primitives, transforms, flattening, bounds and hit testing. The
// shape builders (rectangles, ellipses, arcs) live in PathShapes.cpp.

#include <kokit/framework/PathData.h>

#include <algorithm>
#include <limits>

namespace kokit::fw {

namespace {

/// Curves split deeper than this are treated as flat; 2^12 pieces is plenty for any
/// curve a UI draws and bounds the work for degenerate input.
constexpr int MaxSubdivisionDepth = 12;

// The perpendicular distance from p to the infinite line through a and b: the cross product of (p
// − a) and b − a, divided by the length of b − a. When a and b coincide, it falls back to the
// distance from p to a.
float DistanceToLine(TPointF p, TPointF a, TPointF b) {
    const TPointF d = b - a;
    const float length = d.Length();
    if (length == 0) return p.Distance(a);
    return std::fabs((p.X - a.X) * d.Y - (p.Y - a.Y) * d.X) / length;
}

// Appends the points of the cubic after p0 to out, since the caller's polyline already ends at p0.
// Splitting stops once both control points lie within flatness of the chord, or at the depth
// limit. The halves are emitted in order, so the last point appended is always p3.
void FlattenCubic(TPointF p0, TPointF p1, TPointF p2, TPointF p3, float flatness, int depth,
                  std::vector<TPointF>& out) {
    if (depth >= MaxSubdivisionDepth ||
        std::max(DistanceToLine(p1, p0, p3), DistanceToLine(p2, p0, p3)) <= flatness) {
        out.push_back(p3);
        return;
    }
    // de Casteljau split at t = 1/2.
    const auto mid = [](TPointF a, TPointF b) { return TPointF{(a.X + b.X) / 2, (a.Y + b.Y) / 2}; };
    const TPointF p01 = mid(p0, p1), p12 = mid(p1, p2), p23 = mid(p2, p3);
    const TPointF p012 = mid(p01, p12), p123 = mid(p12, p23), centre = mid(p012, p123);
    FlattenCubic(p0, p01, p012, centre, flatness, depth + 1, out);
    FlattenCubic(centre, p123, p23, p3, flatness, depth + 1, out);
}

/// Non-zero winding contribution of one edge for a ray cast to +x from p.
int Winding(TPointF a, TPointF b, TPointF p) {
    // The cross product equals (b.Y − a.Y) times (crossing x − p.X), so only crossings to the
    // right of p count. Edges going up count +1 and edges going down count −1. The half-open y
    // test counts a vertex at p.Y once, and horizontal edges never count.
    if (a.Y <= p.Y) {
        if (b.Y > p.Y && (b.X - a.X) * (p.Y - a.Y) - (p.X - a.X) * (b.Y - a.Y) > 0) return 1;
    } else if (b.Y <= p.Y && (b.X - a.X) * (p.Y - a.Y) - (p.X - a.X) * (b.Y - a.Y) < 0) {
        return -1;
    }
    return 0;
}

} // namespace

bool TPathData::HasCurrentPoint() const {
    return !FPoints.empty();
}

// Scans backwards for the latest MoveTo, returning the origin when there is none.
TPointF TPathData::SubPathStart() const {
    for (auto it = FPoints.rbegin(); it != FPoints.rend(); ++it)
        if (it->Kind == TPathPointKind::MoveTo) return it->Point;
    return {};
}

TPointF TPathData::LastPoint() const {
    if (FPoints.empty()) return {};
    // A Close entry resolves to the start of its sub-path.
    return FPoints.back().Kind == TPathPointKind::Close ? SubPathStart() : FPoints.back().Point;
}

void TPathData::MoveTo(TPointF p) {
    FPoints.push_back({TPathPointKind::MoveTo, p});
}

void TPathData::LineTo(TPointF p) {
    // With no current point, a line only starts a sub-path at its end.
    if (!HasCurrentPoint()) return MoveTo(p);
    FPoints.push_back({TPathPointKind::LineTo, p});
}

void TPathData::CurveTo(TPointF control1, TPointF control2, TPointF end) {
    if (!HasCurrentPoint()) MoveTo(control1);
    FPoints.push_back({TPathPointKind::CurveTo, control1});
    FPoints.push_back({TPathPointKind::CurveTo, control2});
    FPoints.push_back({TPathPointKind::CurveTo, end});
}

void TPathData::QuadCurveTo(TPointF control, TPointF end) {
    if (!HasCurrentPoint()) MoveTo(control);
    // Read after the possible MoveTo, so the start is always a real point. For example, start
    // (0,0), control (3,0) and end (3,3) give cubic controls (2,0) and (3,1).
    const TPointF start = LastPoint();
    // The cubic that traces the same parabola.
    CurveTo(start + (control - start) * (2.0f / 3), end + (control - end) * (2.0f / 3), end);
}

void TPathData::ClosePath() {
    // Closing an empty path or closing twice adds nothing. The Close entry stores the sub-path
    // start so Flatten can open the next polyline there.
    if (!HasCurrentPoint() || FPoints.back().Kind == TPathPointKind::Close) return;
    FPoints.push_back({TPathPointKind::Close, SubPathStart()});
}

void TPathData::AddPath(const TPathData& other) {
    FPoints.insert(FPoints.end(), other.FPoints.begin(), other.FPoints.end());
}

void TPathData::Transform(const TMatrix& matrix) {
    for (TPathPoint& p : FPoints)
        p.Point = matrix.Map(p.Point);
}

std::vector<TPolyline> TPathData::Flatten(float flatness) const {
    // The floor keeps a zero or negative flatness from being used as a tolerance.
    flatness = std::max(flatness, 1e-3f);
    std::vector<TPolyline> lines;
    for (std::size_t i = 0; i < FPoints.size(); ++i) {
        const TPathPoint& e = FPoints[i];
        switch (e.Kind) {
        case TPathPointKind::MoveTo:
            // Each MoveTo opens a new open polyline and later entries extend the last one.
            lines.push_back({{e.Point}, false});
            break;
        case TPathPointKind::LineTo:
            lines.back().Points.push_back(e.Point);
            break;
        case TPathPointKind::CurveTo:
            // CurveTo appends its three points together.
            if (i + 2 < FPoints.size())
                FlattenCubic(lines.back().Points.back(), e.Point, FPoints[i + 1].Point,
                             FPoints[i + 2].Point, flatness, 0, lines.back().Points);
            // Skips the other two points of the triple; a truncated triple at the end is dropped
            // without drawing.
            i += 2;
            break;
        case TPathPointKind::Close:
            lines.back().Closed = true;
            // Drawing continues from the sub-path's start.
            lines.push_back({{e.Point}, false});
            break;
        }
    }
    // Removes open single-point polylines, such as the one opened after every Close or a MoveTo
    // directly followed by another MoveTo.
    std::erase_if(lines, [](const TPolyline& l) { return l.Points.size() < 2 && !l.Closed; });
    return lines;
}

TRectF TPathData::GetBounds() const {
    if (FPoints.empty()) return {};
    float left = std::numeric_limits<float>::max(), top = left;
    float right = std::numeric_limits<float>::lowest(), bottom = right;
    const auto include = [&](TPointF p) {
        left = std::min(left, p.X);
        top = std::min(top, p.Y);
        right = std::max(right, p.X);
        bottom = std::max(bottom, p.Y);
    };
    // Bounds come from the flattened outline, so curves count by their actual extent rather than
    // their control points.
    for (const TPolyline& line : Flatten())
        for (TPointF p : line.Points)
            include(p);
    if (left > right) // only lone MoveTo points
        for (const TPathPoint& p : FPoints)
            include(p.Point);
    return {left, top, right, bottom};
}

bool TPathData::Contains(TPointF p) const {
    int winding = 0;
    for (const TPolyline& line : Flatten()) {
        const std::vector<TPointF>& pts = line.Points;
        // A fill closes every sub-path implicitly.
        for (std::size_t i = 0; i < pts.size(); ++i)
            winding += Winding(pts[i], pts[(i + 1) % pts.size()], p);
    }
    // Non-zero winding rule: p is inside when the signed crossings do not cancel. The modulo wrap
    // adds each polyline's closing edge back to its first point.
    return winding != 0;
}

} // namespace kokit::fw
