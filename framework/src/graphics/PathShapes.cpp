// Shape builders of TPathData: rectangles with shaped corners (whole or along chosen
// sides), ellipses and elliptical arcs, all made of lines and cubic Béziers.

#include <kokit/framework/PathData.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <stdexcept>

namespace kokit::fw {

namespace {

/// Control-point distance of the cubic closest to a quarter circle of radius 1.
constexpr float Kappa = 0.5522847498f;
constexpr float MaxArcSegmentDegrees = 90;

/// One corner as the outline passes it clockwise: the side arrives along In and leaves
/// along Out. A shaped corner starts InRadius before the corner point and ends OutRadius
/// after it.
struct TCornerSpec {
    TPointF Corner, In, Out;
    float InRadius = 0, OutRadius = 0;
    bool Shaped = false;

    TPointF Start() const { return Shaped ? Corner - In * InRadius : Corner; }
    TPointF End() const { return Shaped ? Corner + Out * OutRadius : Corner; }
};

/// The four corners in clockwise order from the top-left, radii clamped to half the size.
std::array<TCornerSpec, 4> CornerSpecs(const TRectF& r, float xRadius, float yRadius,
                                       TCorners corners) {
    const float rx = std::clamp(xRadius, 0.0f, std::fabs(r.Width()) / 2);
    const float ry = std::clamp(yRadius, 0.0f, std::fabs(r.Height()) / 2);
    const bool rounded = rx > 0 && ry > 0;
    const auto shaped = [&](TCorner c) { return rounded && corners.Contains(c); };
    return {{
        {{r.Left, r.Top}, {0, -1}, {1, 0}, ry, rx, shaped(TCorner::TopLeft)},
        {{r.Right, r.Top}, {1, 0}, {0, 1}, rx, ry, shaped(TCorner::TopRight)},
        {{r.Right, r.Bottom}, {0, 1}, {-1, 0}, ry, rx, shaped(TCorner::BottomRight)},
        {{r.Left, r.Bottom}, {-1, 0}, {0, -1}, rx, ry, shaped(TCorner::BottomLeft)},
    }};
}

/// Traces a corner from its Start (the current point) to its End.
void AppendCorner(TPathData& path, const TCornerSpec& c, TCornerType type) {
    if (!c.Shaped) return; // Start, End and the corner point coincide
    const TPointF a = c.Start(), b = c.End();
    switch (type) {
    case TCornerType::Round:
        path.CurveTo(a + (c.Corner - a) * Kappa, b + (c.Corner - b) * Kappa, b);
        break;
    case TCornerType::Bevel:
        path.LineTo(b);
        break;
    case TCornerType::InnerRound: // a quarter ellipse around the corner point, bulging inwards
        path.CurveTo(a + c.Out * (Kappa * c.OutRadius), b - c.In * (Kappa * c.InRadius), b);
        break;
    case TCornerType::InnerLine: // a notch of three lines pointing inwards
        path.LineTo(a + c.Out * (c.OutRadius / 2));
        path.LineTo(b - c.In * (c.InRadius / 2));
        path.LineTo(b);
        break;
    }
}

/// The side that follows each corner clockwise: top, right, bottom, left.
constexpr std::array<TSide, 4> SideAfterCorner{TSide::Top, TSide::Right, TSide::Bottom,
                                               TSide::Left};

/// Appends cubic segments of an elliptical arc, starting at the current point.
void AppendArcCurves(TPathData& path, TPointF center, TPointF radius, float startRad,
                     float sweepRad, int segments) {
    const float step = sweepRad / float(segments);
    const float k = 4.0f / 3.0f * std::tan(step / 4);
    const auto at = [&](float angle) {
        return TPointF{center.X + radius.X * std::cos(angle),
                       center.Y + radius.Y * std::sin(angle)};
    };
    const auto tangent = [&](float angle) {
        return TPointF{-radius.X * std::sin(angle), radius.Y * std::cos(angle)};
    };
    for (int i = 0; i < segments; ++i) {
        const float a0 = startRad + step * float(i), a1 = a0 + step;
        path.CurveTo(at(a0) + tangent(a0) * k, at(a1) - tangent(a1) * k, at(a1));
    }
}

bool AllFinite(std::initializer_list<float> values) {
    return std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); });
}

int ArcSegments(float sweepDegrees) {
    return std::max(1, int(std::ceil(std::fabs(sweepDegrees) / MaxArcSegmentDegrees - 1e-4f)));
}

} // namespace

void TPathData::AddRectangle(const TRectF& rect, float xRadius, float yRadius, TCorners corners,
                             TCornerType cornerType) {
    const auto specs = CornerSpecs(rect, xRadius, yRadius, corners);
    MoveTo(specs[0].End());
    for (std::size_t i = 1; i < specs.size(); ++i) {
        LineTo(specs[i].Start());
        AppendCorner(*this, specs[i], cornerType);
    }
    // Back to the first corner; closing draws the last side when that corner is square.
    if (specs[0].Shaped) {
        LineTo(specs[0].Start());
        AppendCorner(*this, specs[0], cornerType);
    }
    ClosePath();
}

void TPathData::AddRectangleSides(const TRectF& rect, float xRadius, float yRadius,
                                  TCorners corners, TSides sides, TCornerType cornerType) {
    if (sides == AllSides) return AddRectangle(rect, xRadius, yRadius, corners, cornerType);
    if (sides.Empty()) return;
    const auto specs = CornerSpecs(rect, xRadius, yRadius, corners);
    // The outline as eight pieces: corner 0, side 0, corner 1, side 1, ... A corner is
    // drawn with either side next to it, so each chosen side keeps its rounded ends.
    const auto sideChosen = [&](int side) {
        return sides.Contains(SideAfterCorner[std::size_t(side % 4)]);
    };
    const auto pieceChosen = [&](int piece) {
        const int index = piece / 2;
        return piece % 2 == 1 ? sideChosen(index) : sideChosen(index) || sideChosen(index + 3);
    };
    int first = 0;
    while (pieceChosen(first))
        ++first; // some piece is not chosen: not all sides are
    bool inRun = false;
    for (int n = 1; n <= 8; ++n) {
        const int piece = (first + n) % 8;
        if (!pieceChosen(piece)) {
            inRun = false;
            continue;
        }
        const TCornerSpec& c = specs[std::size_t(piece / 2)];
        const bool isSide = piece % 2 == 1;
        if (!inRun) MoveTo(isSide ? c.End() : c.Start());
        inRun = true;
        if (isSide)
            LineTo(specs[std::size_t((piece / 2 + 1) % 4)].Start());
        else
            AppendCorner(*this, c, cornerType);
    }
}

void TPathData::AddEllipse(const TRectF& rect) {
    if (!AllFinite({rect.Left, rect.Top, rect.Right, rect.Bottom}))
        throw std::invalid_argument("TPathData::AddEllipse: the rectangle is not finite");
    const TPointF center = rect.Center();
    const TPointF radius{rect.Width() / 2, rect.Height() / 2};
    MoveTo({center.X + radius.X, center.Y});
    AppendArcCurves(*this, center, radius, 0, DegToRad(360), 4);
    ClosePath();
}

void TPathData::AddArc(TPointF center, TPointF radius, float startAngle, float sweepAngle) {
    // A NaN sweep would reach the segment count as an undefined float-to-int conversion.
    if (!AllFinite({center.X, center.Y, radius.X, radius.Y, startAngle, sweepAngle}))
        throw std::invalid_argument(
            "TPathData::AddArc: the centre, radii and angles must be finite numbers");
    sweepAngle = std::clamp(sweepAngle, -360.0f, 360.0f);
    const float startRad = DegToRad(startAngle);
    const TPointF start{center.X + radius.X * std::cos(startRad),
                        center.Y + radius.Y * std::sin(startRad)};
    if (HasCurrentPoint() && FPoints.back().Kind != TPathPointKind::Close)
        LineTo(start);
    else
        MoveTo(start);
    if (sweepAngle == 0) return;
    AppendArcCurves(*this, center, radius, startRad, DegToRad(sweepAngle), ArcSegments(sweepAngle));
}

} // namespace kokit::fw
