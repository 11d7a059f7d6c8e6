/*
 * Tests for TCanvas drawing into a TBitmap. They cover rounded and cut corners, radius clamping,
 * rectangle outlines with chosen sides, arcs, gradients, bitmap brushes, DrawBitmap sampling,
 * scale and matrix with saved state, clipping, stroke opacity, dashes and an empty target. Each
 * test draws through TCanvasFixture, which keeps a scene open and flushes it before every pixel
 * probe. Expected pixels follow from the shapes' geometry, and each probe sits clear of
 * antialiased edges unless a tolerance is given.
 */
#include <kokit/framework/Canvas.h>

#include "GraphicsTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kokit::fw {
namespace {

// Distinct opaque colours let each probe tell fill from stroke from the transparent background.
constexpr TAlphaColor Fill = 0xFF00A000;
constexpr TAlphaColor Line = 0xFFD00000;

/// A transparent picture with a canvas whose Fill and Stroke are set up for probing.
struct TCanvasFixture {
    // Bitmap is declared before Canvas, so it is built first and the canvas binds to a constructed
    // bitmap. The scene opened here lets tests draw right away.
    explicit TCanvasFixture(int width = 40, int height = 40, float scale = 1)
        : Bitmap(width, height), Canvas(Bitmap, scale) {
        Canvas.Fill().SetColor(Fill);
        Canvas.Stroke().SetColor(Line);
        Canvas.BeginScene();
    }
    // Ending and reopening the scene pushes pending drawing into the bitmap before the read, so
    // probes may be mixed freely with drawing.
    TAlphaColor At(int x, int y) {
        Canvas.EndScene();
        Canvas.BeginScene();
        return Bitmap.GetPixel(x, y);
    }
    TBitmap Bitmap;
    TCanvas Canvas;
};

TEST(CanvasTest, CornerTypesShapeTheChosenCornersOnly) {
    struct Probe {
        int X, Y;
        bool Filled;
    };
    struct Case {
        TCornerType Type;
        std::vector<Probe> Probes; // in the top-left corner of a 40×40 rect, radius 10
    };
    // With radius 10 at the top-left corner: Round keeps points within 10 of (10,10), so (3,6) at
    // about 8.1 is filled. Bevel cuts along x + y = 10, so (3,5) is empty. InnerRound removes the
    // quarter circle centred on the corner itself, so (6,6) at about 8.5 is empty and (9,9) is
    // filled. InnerLine also leaves (6,6) empty.
    const std::vector<Case> cases{
        {TCornerType::Round, {{1, 1, false}, {7, 7, true}, {3, 6, true}}},
        {TCornerType::Bevel, {{1, 1, false}, {7, 7, true}, {3, 5, false}}},
        {TCornerType::InnerRound, {{1, 1, false}, {6, 6, false}, {9, 9, true}}},
        {TCornerType::InnerLine, {{1, 1, false}, {6, 6, false}, {8, 8, true}, {2, 12, true}}},
    };
    for (const Case& c : cases) {
        TCanvasFixture f;
        // Only the top-left corner is chosen, with opacity 1 and the case's corner type.
        f.Canvas.FillRect(TRectF(0, 0, 40, 40), 10, 10, TCorners{TCorner::TopLeft}, 1, c.Type);
        for (const Probe& p : c.Probes)
            EXPECT_EQ(f.At(p.X, p.Y), p.Filled ? Fill : TAlphaColors::Null)
                << "corner type " << int(c.Type) << " at " << p.X << "," << p.Y;
        // The other three corners must still be sharp.
        EXPECT_EQ(f.At(39, 0), Fill) << "unchosen corners stay square";
        EXPECT_EQ(f.At(0, 39), Fill);
    }
}

TEST(CanvasTest, RadiiClampToHalfTheSize) {
    TCanvasFixture f;
    // Radii of 100 on a 40×20 rectangle clamp to 20 and 10, making the inscribed ellipse; (3,3)
    // lies outside it.
    f.Canvas.FillRect(TRectF(0, 0, 40, 20), 100, 100, AllCorners, 1);
    EXPECT_EQ(f.At(20, 10), Fill);
    EXPECT_EQ(f.At(20, 1), Fill) << "the ellipse inscribed in the rectangle";
    // The corner point (3,3) falls outside the ellipse.
    EXPECT_EQ(f.At(3, 3), TAlphaColors::Null);

    TCanvasFixture pill;
    // A radius of 10 on a 20-high rectangle rounds each end into a half circle, leaving a straight
    // run from x = 10 to 30 on top.
    pill.Canvas.FillRect(TRectF(0, 0, 40, 20), 10, 10, AllCorners, 1);
    EXPECT_EQ(pill.At(12, 0), Fill) << "straight edge between the half circles";
    EXPECT_EQ(pill.At(0, 2), TAlphaColors::Null);
}

TEST(CanvasTest, RectangleShapeStrokesOnlyTheChosenSides) {
    TCanvasFixture f;
    f.Canvas.Stroke().SetThickness(4);
    // Only the bottom side is stroked; the other sides get no outline, so the fill runs to their
    // edges.
    f.Canvas.PaintRectangleShape(TRectF(0, 0, 40, 40), 0, 0, AllCorners, TSides{TSide::Bottom},
                                 TCornerType::Round, 1);
    EXPECT_EQ(f.At(20, 38), Line) << "bottom side stroked";
    // With no top stroke, the fill reaches the top edge.
    EXPECT_EQ(f.At(20, 1), Fill) << "open top: the fill reaches the edge";
    EXPECT_EQ(f.At(1, 20), Fill) << "open left";
    EXPECT_EQ(f.At(38, 20), Fill) << "open right";
    EXPECT_EQ(f.At(20, 20), Fill);
}

TEST(CanvasTest, RectangleShapeKeepsItsOutlineInsideTheBounds) {
    TCanvasFixture f;
    f.Canvas.Stroke().SetThickness(4);
    // The 4-unit outline is drawn inside the 10..30 square, not centred on its edge.
    f.Canvas.PaintRectangleShape(TRectF(10, 10, 30, 30), 0, 0, AllCorners, AllSides,
                                 TCornerType::Round, 1);
    EXPECT_EQ(f.At(9, 20), TAlphaColors::Null);
    // The stroke covers columns 10 through 13.
    EXPECT_EQ(f.At(10, 20), Line);
    EXPECT_EQ(f.At(13, 20), Line);
    // The fill starts right inside the 4-unit stroke.
    EXPECT_EQ(f.At(14, 20), Fill);
    // The right bound 30 is exclusive, so nothing is drawn there.
    EXPECT_EQ(f.At(30, 20), TAlphaColors::Null);
}

TEST(CanvasTest, RectangleShapeStrokeThickerThanTheShapeCoversItWithoutFill) {
    TCanvasFixture f;
    f.Canvas.Stroke().SetThickness(20);
    // A stroke of 20 on a shape 10 wide cannot fit inside, so it is narrowed to the shape and no
    // fill shows.
    f.Canvas.PaintRectangleShape(TRectF(10, 0, 20, 40), 0, 0, AllCorners, AllSides,
                                 TCornerType::Round, 1);
    EXPECT_EQ(f.At(15, 20), Line);
    EXPECT_EQ(f.At(10, 20), Line);
    EXPECT_EQ(f.At(19, 20), Line);
    // Nothing spills past the shape on either side.
    EXPECT_EQ(f.At(9, 20), TAlphaColors::Null) << "narrowed to the shape's width";
    EXPECT_EQ(f.At(21, 20), TAlphaColors::Null);
}

TEST(CanvasTest, ArcsStartOnPlusXAndTurnClockwise) {
    TCanvasFixture f(100, 100);
    f.Canvas.Stroke().SetThickness(6);
    // Angles are in degrees from +x; with y pointing down, a positive sweep runs clockwise on
    // screen.
    f.Canvas.DrawArc({50, 50}, {40, 40}, 0, 90, 1);
    const float d = 40 / std::sqrt(2.0f);
    // 45° on a radius of 40 lies 40/√2 ≈ 28.3 right and down from the centre.
    EXPECT_EQ(f.At(int(50 + d), int(50 + d)), Line) << "45 degrees lies below right";
    EXPECT_EQ(f.At(int(50 + d), int(50 - d)), TAlphaColors::Null) << "not above right";
    // The start point is (90,50); (89,52) lies inside the 6-wide stroke there.
    EXPECT_EQ(f.At(89, 52), Line) << "starts at 0 degrees";
    EXPECT_EQ(f.At(50, 50), TAlphaColors::Null) << "DrawArc strokes the curve only";

    TCanvasFixture pie(100, 100);
    // Starting at −90°, straight up, a 90° sweep covers the upper right quarter as a pie slice.
    pie.Canvas.FillArc({50, 50}, {40, 40}, -90, 90, 1);
    EXPECT_EQ(pie.At(60, 30), Fill) << "upper right quarter filled";
    EXPECT_EQ(pie.At(40, 30), TAlphaColors::Null);
    EXPECT_EQ(pie.At(60, 70), TAlphaColors::Null);
}

TEST(CanvasTest, LinearGradientBlendsBetweenItsStops) {
    TCanvasFixture f(101, 10);
    TGradient gradient;
    gradient.Points = {{TAlphaColors::Black, 0}, {TAlphaColors::White, 1}};
    // Gradient positions are fractions of the filled rectangle, so this runs left to right across
    // it.
    gradient.StartPosition = {0, 0};
    gradient.StopPosition = {1, 0};
    f.Canvas.Fill().SetKind(TBrushKind::Gradient);
    f.Canvas.Fill().SetGradient(gradient);
    f.Canvas.FillRect(TRectF(0, 0, 101, 10), 1);
    // Pixel 50's centre at 50.5 is about halfway across the 101 pixels, so it should be mid-grey.
    EXPECT_COLOR_NEAR(f.At(50, 5), 0xFF808080, 3);
    EXPECT_COLOR_NEAR(f.At(0, 5), TAlphaColors::Black, 3);
    EXPECT_COLOR_NEAR(f.At(100, 5), TAlphaColors::White, 3);
}

TEST(CanvasTest, RadialGradientRunsFromTheCentreToTheEdge) {
    TCanvasFixture f(100, 100);
    TGradient gradient;
    gradient.Style = TGradientStyle::Radial;
    gradient.Points = {{TAlphaColors::White, 0}, {TAlphaColors::Black, 1}};
    f.Canvas.Fill().SetKind(TBrushKind::Gradient);
    f.Canvas.Fill().SetGradient(gradient);
    f.Canvas.FillRect(TRectF(0, 0, 100, 100), 1);
    EXPECT_COLOR_NEAR(f.At(50, 50), TAlphaColors::White, 6);
    // (50,75) is 25 from the centre, half of the 50 radius, so it should be mid-grey; (0,50) on
    // the edge is black.
    EXPECT_COLOR_NEAR(f.At(50, 75), 0xFF808080, 6);
    EXPECT_COLOR_NEAR(f.At(0, 50), TAlphaColors::Black, 6);
}

// Builds a 2×2 picture with a different colour per pixel, so sampling can be traced to a source
// pixel.
TBitmap FourColours() {
    TBitmap bitmap(2, 2);
    TBitmapData data;
    bitmap.Map(TMapAccess::Write, data);
    data.SetPixel(0, 0, TAlphaColors::Red);
    data.SetPixel(1, 0, TAlphaColors::Blue);
    data.SetPixel(0, 1, TAlphaColors::White);
    data.SetPixel(1, 1, TAlphaColors::Black);
    bitmap.Unmap(data);
    return bitmap;
}

TEST(CanvasTest, BitmapBrushStretchesOrTiles) {
    TCanvasFixture stretched(100, 100);
    stretched.Canvas.Fill().SetKind(TBrushKind::Bitmap);
    stretched.Canvas.Fill().SetBitmap(FourColours());
    // TileStretch stretches the whole picture over the rectangle, so each colour fills one 50×50
    // quarter.
    stretched.Canvas.Fill().SetWrapMode(TWrapMode::TileStretch);
    stretched.Canvas.FillRect(TRectF(0, 0, 100, 100), 1);
    EXPECT_EQ(stretched.At(10, 10), TAlphaColors::Red);
    EXPECT_EQ(stretched.At(90, 10), TAlphaColors::Blue);
    EXPECT_EQ(stretched.At(10, 90), TAlphaColors::White);
    EXPECT_EQ(stretched.At(90, 90), TAlphaColors::Black);

    TCanvasFixture tiled(10, 10);
    tiled.Canvas.Fill().SetKind(TBrushKind::Bitmap);
    tiled.Canvas.Fill().SetBitmap(FourColours());
    // The default wrap mode tiles at the picture's size, so pixel (x, y) shows source (x mod 2, y
    // mod 2). Opacity 0.5 halves alpha.
    tiled.Canvas.FillRect(TRectF(0, 0, 10, 10), 0.5f);
    // (4,0) maps to source (0,0), red; (5,1) maps to (1,1), black.
    EXPECT_COLOR_NEAR(tiled.At(4, 0), 0x80FF0000, 2) << "repeats every 2 pixels, half opaque";
    EXPECT_COLOR_NEAR(tiled.At(5, 1), 0x80000000, 2);
}

// Stretches a red-and-blue 2×1 picture across 100×10: with the last argument true, the colours
// switch sharply at the middle; with false, they are filtered.
TEST(CanvasTest, DrawBitmapAppliesOpacityAndSampling) {
    TBitmap redBlue(2, 1);
    TBitmapData data;
    redBlue.Map(TMapAccess::Write, data);
    data.SetPixel(0, 0, TAlphaColors::Red);
    data.SetPixel(1, 0, TAlphaColors::Blue);
    redBlue.Unmap(data);

    TCanvasFixture f(100, 10);
    // Each source pixel covers 50 columns, so 49 is still red and 50 is blue; opacity 0.5 gives
    // alpha 0x80.
    f.Canvas.DrawBitmap(redBlue, TRectF(0, 0, 2, 1), TRectF(0, 0, 100, 10), 0.5f, true);
    EXPECT_COLOR_NEAR(f.At(49, 5), 0x80FF0000, 1);
    EXPECT_COLOR_NEAR(f.At(50, 5), 0x800000FF, 1);

    TCanvasFixture smooth(100, 10);
    // Filtered sampling must still show pure red near the left edge and a blend in the middle.
    smooth.Canvas.DrawBitmap(redBlue, TRectF(0, 0, 2, 1), TRectF(0, 0, 100, 10), 1, false);
    EXPECT_EQ(smooth.At(2, 5), TAlphaColors::Red) << "edges are not faded";
    const TAlphaColor middle = smooth.At(50, 5);
    EXPECT_GT(RedOf(middle), 60);
    EXPECT_GT(BlueOf(middle), 60) << "filtered between the two pixels";

    TCanvasFixture part(10, 10);
    // The source rectangle picks only the blue pixel; filtering must not pull in the red
    // neighbour.
    part.Canvas.DrawBitmap(redBlue, TRectF(1, 0, 2, 1), TRectF(0, 0, 10, 10), 1, false);
    EXPECT_EQ(part.At(0, 0), TAlphaColors::Blue) << "only the source rectangle, no bleeding";
}

TEST(CanvasTest, ScaleMatrixAndSavedStateCompose) {
    TCanvasFixture f(40, 40, 2);
    // A scale of 2 makes the 40-pixel bitmap 20 logical units wide.
    EXPECT_EQ(f.Canvas.Width(), 20);
    {
        // TCanvasSaveState restores the matrix and the fill colour when this block ends.
        TCanvasSaveState saved(f.Canvas);
        f.Canvas.MultiplyMatrix(TMatrix::Translation(10, 10));
        f.Canvas.Fill().SetColor(Line);
        f.Canvas.FillRect(TRectF(0, 0, 5, 5), 1);
    }
    // After restore, 0..5 logical covers pixels 0..10, while the translated square had covered
    // pixels 20..30.
    f.Canvas.FillRect(TRectF(0, 0, 5, 5), 1);
    EXPECT_EQ(f.At(25, 25), Line) << "translated in logical units, scaled to pixels";
    EXPECT_EQ(f.At(9, 9), Fill) << "fill colour and matrix restored";
    EXPECT_EQ(f.At(11, 11), TAlphaColors::Null);

    f.Canvas.SetMatrix(TMatrix::Scaling(0, 1)); // singular: nothing is drawn, nothing breaks
    f.Canvas.FillRect(TRectF(0, 0, 20, 20), 1);
    f.Canvas.SetMatrix(TMatrix::Identity());
    // The rectangle under the singular matrix drew nothing.
    EXPECT_EQ(f.At(39, 39), TAlphaColors::Null);
    // SetMatrix leaves the canvas scale in place: logical 19..20 maps to pixels 38..40.
    f.Canvas.FillRect(TRectF(19, 19, 20, 20), 1);
    EXPECT_EQ(f.At(39, 39), Fill);
}

TEST(CanvasTest, ClipAndClearStayInsideTheClip) {
    TCanvasFixture f;
    f.Canvas.Clear(TAlphaColors::White);
    f.Canvas.Save();
    f.Canvas.IntersectClipRect(TRectF(0, 0, 10, 10));
    // Clear replaces pixels only inside the clip; the fill is then clipped to the same 10×10
    // square.
    f.Canvas.Clear(0x40000000);
    f.Canvas.FillRect(TRectF(0, 0, 40, 40), 1);
    f.Canvas.Restore();
    EXPECT_EQ(f.At(5, 5), Fill);
    // Outside the clip, the earlier white clear stays.
    EXPECT_EQ(f.At(20, 20), TAlphaColors::White);
}

// Strokes a cross at half opacity; the crossing must not be darker, so the stroke is composited as
// one layer.
TEST(CanvasTest, StrokeOpacityDoesNotDoubleWhereTheLineCrossesItself) {
    TCanvasFixture f;
    TPathData cross;
    cross.MoveTo({0, 20});
    cross.LineTo({40, 20});
    cross.MoveTo({20, 0});
    cross.LineTo({20, 40});
    f.Canvas.Stroke().SetThickness(4);
    f.Canvas.DrawPath(cross, 0.5f);
    // The crossing must match a point on a single line.
    EXPECT_COLOR_NEAR(f.At(20, 20), f.At(5, 20), 1);
    EXPECT_EQ(AlphaOf(f.At(5, 20)), 0x80);
}

TEST(CanvasTest, DashedStrokeLeavesGaps) {
    TCanvasFixture f(60, 10);
    f.Canvas.Stroke().SetThickness(2);
    f.Canvas.Stroke().SetDash(TStrokeDash::Dash); // 6 on, 2 off at thickness 2
    f.Canvas.DrawLine({0, 5}, {60, 5}, 1);
    EXPECT_EQ(f.At(3, 5), Line);
    // Column 7 is in the gap from 6 to 8; column 9 is in the next dash.
    EXPECT_EQ(f.At(7, 5), TAlphaColors::Null);
    EXPECT_EQ(f.At(9, 5), Line);
}

// A canvas on an empty bitmap cannot begin a scene.
TEST(CanvasTest, EmptyTargetRefusesScenesAndIgnoresDrawing) {
    TBitmap empty;
    TCanvas canvas(empty);
    EXPECT_FALSE(canvas.BeginScene());
    // Drawing without a scene is ignored and must not give the bitmap a size.
    canvas.FillRect(TRectF(0, 0, 10, 10), 1);
    canvas.FillText(TRectF(0, 0, 10, 10), "x", false, 1, TTextAlign::Leading);
    EXPECT_TRUE(empty.IsEmpty());
}

} // namespace
} // namespace kokit::fw
