/*
 * Tests a path made of move, line, curve, arc and close commands. It checks that bounds follow the
 * traced curve, that arcs run in a set direction with their sweep clamped, that non-finite input
 * is refused, that hit tests use the filled shape including holes, and how partial rectangle
 * outlines, quadratic curves under a matrix and closing behave. Flatten turns the path into
 * polylines, one per sub-path, each with a Closed flag, and several tests count or inspect them.
 */
#include <kokit/framework/PathData.h>

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

namespace kokit::fw {
namespace {

// Compares each edge on its own, so a failure names the edge that is off; callers pass 0.05 to
// absorb the curve approximation.
void ExpectRectNear(const TRectF& actual, const TRectF& expected, float tolerance) {
    EXPECT_NEAR(actual.Left, expected.Left, tolerance);
    EXPECT_NEAR(actual.Top, expected.Top, tolerance);
    EXPECT_NEAR(actual.Right, expected.Right, tolerance);
    EXPECT_NEAR(actual.Bottom, expected.Bottom, tolerance);
}

TEST(PathDataTest, BoundsFollowTheCurveNotItsControlPoints) {
    TPathData arc;
    // A quarter arc of radius 10 about the origin runs from (10,0) to (0,10), so its bounds are
    // expected to be exactly the 0..10 square.
    arc.AddArc({0, 0}, {10, 10}, 0, 90);
    ExpectRectNear(arc.GetBounds(), {0, 0, 10, 10}, 0.05f);

    TPathData ellipse;
    ellipse.AddEllipse({10, 20, 50, 40});
    ExpectRectNear(ellipse.GetBounds(), {10, 20, 50, 40}, 0.05f);
    EXPECT_TRUE(TPathData().GetBounds().IsEmpty());
}

TEST(PathDataTest, ArcsTurnClockwiseOnScreenFromPlusX) {
    TPathData arc;
    arc.AddArc({0, 0}, {10, 20}, 0, 90);
    EXPECT_EQ(arc.Points(0).Point, TPointF(10, 0));
    const TPointF end = arc.LastPoint();
    EXPECT_NEAR(end.X, 0, 1e-4);
    EXPECT_NEAR(end.Y, 20, 1e-4) << "+90 degrees points down the screen";

    TPathData back;
    back.AddArc({0, 0}, {10, 10}, 0, -450); // clamped to one full turn
    EXPECT_NEAR(back.LastPoint().X, 10, 1e-3);
    // The sweep of -450 is clamped to -360. One full turn is expected as a start point plus four
    // curve segments of three points each: 1 + 12 = 13.
    EXPECT_EQ(back.Count(), 1u + 4 * 3);
}

TEST(PathDataTest, ArcAndEllipseRejectNonFiniteGeometry) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    TPathData path;
    EXPECT_THROW(path.AddArc({0, 0}, {10, 10}, 0, nan), std::invalid_argument);
    EXPECT_THROW(path.AddArc({0, 0}, {10, 10}, inf, 90), std::invalid_argument);
    EXPECT_THROW(path.AddArc({nan, 0}, {10, 10}, 0, 90), std::invalid_argument);
    EXPECT_THROW(path.AddEllipse({0, 0, inf, 10}), std::invalid_argument);
    EXPECT_TRUE(path.IsEmpty()) << "a rejected call adds nothing";
}

TEST(PathDataTest, HitTestsUseTheFilledShape) {
    TPathData rounded;
    rounded.AddRectangle({0, 0, 100, 50}, 20, 20);
    EXPECT_TRUE(rounded.Contains({50, 25}));
    // (21,1) lies just past the 20-unit corner radius, on the straight top edge, so it is inside;
    // (2,2) lies in the rounded-off corner.
    EXPECT_TRUE(rounded.Contains({21, 1}));
    EXPECT_FALSE(rounded.Contains({2, 2})) << "cut-off corner";
    EXPECT_FALSE(rounded.Contains({101, 25}));

    TPathData ring; // two sub-paths in opposite directions: a hole
    ring.AddEllipse({0, 0, 100, 100});
    ring.AddArc({50, 50}, {20, 20}, 0, -360);
    ring.ClosePath();
    // (10,50) lies between the two circles: inside the outer radius of 50 and outside the inner
    // radius of 20.
    EXPECT_TRUE(ring.Contains({10, 50}));
    EXPECT_FALSE(ring.Contains({50, 50}));
}

TEST(PathDataTest, SidesOnlyTraceTheChosenEdgesWithTheirCorners) {
    const TRectF r{0, 0, 40, 20};
    TPathData bottom;
    // Only the bottom edge with its two rounded corners is traced. The result is one open polyline
    // whose bounds start at y 15, one corner radius above the bottom at 20.
    bottom.AddRectangleSides(r, 5, 5, AllCorners, TSides{TSide::Bottom}, TCornerType::Round);
    const auto lines = bottom.Flatten();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_FALSE(lines[0].Closed);
    ExpectRectNear(bottom.GetBounds(), {0, 15, 40, 20}, 0.05f);

    TPathData opposite;
    opposite.AddRectangleSides(r, 0, 0, AllCorners, TSides{TSide::Left, TSide::Right},
                               TCornerType::Round);
    // With zero radii the left and right edges share no corner, so they cannot join into one run.
    EXPECT_EQ(opposite.Flatten().size(), 2u) << "two separate edges";

    TPathData wrapAround; // left, top and right form one run through two corners
    wrapAround.AddRectangleSides(r, 5, 5, AllCorners, TSides{TSide::Left, TSide::Top, TSide::Right},
                                 TCornerType::Round);
    EXPECT_EQ(wrapAround.Flatten().size(), 1u);

    TPathData all;
    all.AddRectangleSides(r, 5, 5, AllCorners, AllSides, TCornerType::Round);
    ASSERT_EQ(all.Flatten().size(), 1u);
    // All four sides with their corners meet up again, so they form a single closed polyline.
    EXPECT_TRUE(all.Flatten()[0].Closed);
}

TEST(PathDataTest, QuadraticCurvesAndTransformsKeepTheirEnds) {
    TPathData path;
    path.MoveTo({0, 0});
    path.QuadCurveTo({10, 20}, {20, 0});
    EXPECT_NEAR(path.GetBounds().Bottom, 10, 0.05f) << "the parabola peaks halfway to its control";

    // The scaling is applied first and the translation second. The end (20,0) becomes (40,0) and
    // then (45,5); the start (0,0) becomes (5,5).
    path.Transform(TMatrix::Scaling(2, 1) * TMatrix::Translation(5, 5));
    EXPECT_EQ(path.LastPoint(), TPointF(45, 5));
    EXPECT_EQ(path.Points(0).Point, TPointF(5, 5));
}

TEST(PathDataTest, ClosingReturnsToTheSubPathStart) {
    TPathData path;
    path.LineTo({1, 1}); // no current point: starts there
    path.LineTo({5, 1});
    path.LineTo({5, 5});
    path.ClosePath();
    path.ClosePath(); // a second close adds nothing
    // Four points: the implicit start at (1,1), two lines and one close.
    EXPECT_EQ(path.Count(), 4u);
    EXPECT_EQ(path.LastPoint(), TPointF(1, 1));
    path.LineTo({9, 9});
    const auto lines = path.Flatten();
    // The LineTo after the close opens a second sub-path.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].Points.front(), TPointF(1, 1)) << "drawing continues from the start";
}

} // namespace
} // namespace kokit::fw
