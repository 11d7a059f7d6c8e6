/*
 * Checks how the basic shapes paint and hit-test by probing pixels of the rendered form.
 * Rectangles get a green fill and a 4 wide red stroke from a helper, and cases vary the painted
 * sides, rounded corners and radius. Other tests cover opacity inherited through a parent layout,
 * repaint after brush changes, strokes wider than the shape, ellipse and circle outlines, line
 * placement, a pill shaped round rectangle and painting through a paint box handler.
 */
#include <kokit/framework/Canvas.h>
#include <kokit/framework/Layout.h>
#include <kokit/framework/Shapes.h>

#include "ControlsTestSupport.h"

#include <gtest/gtest.h>

namespace kokit::fw {
namespace {

// Opaque colours, so a probed pixel matches exactly unless something is drawn over or blended with
// it.
constexpr TAlphaColor FillColor = 0xFF00A000;
constexpr TAlphaColor StrokeColor = 0xFFD00000;

class ShapesTest : public TControlsTest {
protected:
    // Every shape made here has the same fill, stroke colour and 4 wide stroke, so probes 1 or 2
    // pixels inside an edge land on the stroke.
    TRectangle* Rectangle(const TRectF& bounds) {
        auto* r = Add<TRectangle>(Form, bounds);
        r->Fill().SetColor(FillColor);
        r->Stroke().SetColor(StrokeColor);
        r->Stroke().SetThickness(4);
        return r;
    }
};

TEST_F(ShapesTest, RectanglePaintsChosenSidesCornersAndOpacity) {
    struct Probe {
        int X, Y;
        TAlphaColor Expected;
    };
    struct Case {
        const char* Name;
        TSides Sides;
        TCorners Corners;
        float Radius;
        // Each probe is a form pixel and the colour expected there.
        std::vector<Probe> Probes; // rectangle at (20,20)-(120,80)
    };
    // x 21 and 118 and y 21 and 78 lie inside the 4 wide stroke bands; 19 lies just outside the
    // rectangle on the background.
    const std::vector<Case> cases{
        {"all sides",
         AllSides,
         AllCorners,
         0,
         {{21, 50, StrokeColor},
          {118, 50, StrokeColor},
          {60, 21, StrokeColor},
          {60, 78, StrokeColor},
          {60, 50, FillColor},
          {19, 50, Background}}},
        {"bottom only: fill reaches the open edges",
         TSides{TSide::Bottom},
         AllCorners,
         0,
         {{60, 78, StrokeColor}, {60, 21, FillColor}, {21, 50, FillColor}, {118, 50, FillColor}}},
        {"rounded top-left only",
         AllSides,
         TCorners{TCorner::TopLeft},
         15,
         {{21, 21, Background}, {118, 21, StrokeColor}, {60, 50, FillColor}}},
    };
    // Each case uses a new rectangle and deletes it at the end, so the next case is probed over a
    // clean background.
    for (const Case& c : cases) {
        auto* r = Rectangle({20, 20, 120, 80});
        r->SetSides(c.Sides);
        r->SetCorners(c.Corners);
        // The same radius on both axes gives a circular arc on each chosen corner.
        r->SetXRadius(c.Radius);
        r->SetYRadius(c.Radius);
        for (const Probe& p : c.Probes)
            EXPECT_EQ(Pixel(p.X, p.Y), p.Expected) << c.Name << " at " << p.X << "," << p.Y;
        delete r;
    }
}

TEST_F(ShapesTest, OpacityIsInheritedFromTheParents) {
    auto* layout = Add<TLayout>(Form, {0, 0, 200, 200});
    auto* r = Add<TRectangle>(layout, {10, 10, 90, 90});
    r->Fill().SetColor(0xFF000000);
    r->Stroke().SetKind(TBrushKind::None);
    layout->SetOpacity(0.5f);
    // 0.5 from the layout times 0.5 from the rectangle is 0.25, and a quarter of black over white
    // gives about 255 * 0.75 = 0xBF per channel.
    r->SetOpacity(0.5f); // a quarter of black over white
    EXPECT_TRUE(Near(Pixel(50, 50), 0xFFBFBFBF)) << std::hex << Pixel(50, 50);
}

TEST_F(ShapesTest, BrushChangesRepaintTheShape) {
    auto* r = Rectangle({10, 10, 50, 50});
    App.Render(*Form);
    EXPECT_FALSE(Form->NeedsRepaint());
    // Setting the colour the brush already has must not mark the form for repainting.
    r->Fill().SetColor(FillColor); // same value: nothing to do
    EXPECT_FALSE(Form->NeedsRepaint());
    r->Fill().SetColor(TAlphaColors::Blue);
    EXPECT_TRUE(Form->NeedsRepaint());
    EXPECT_EQ(Pixel(30, 30), TAlphaColors::Blue);
    // With a 10 wide stroke, x 18 is 8 inside the left edge at 10, so it is now in the stroke
    // instead of the fill.
    r->Stroke().SetThickness(10);
    EXPECT_TRUE(Form->NeedsRepaint());
    EXPECT_EQ(Pixel(18, 30), StrokeColor);
}

TEST_F(ShapesTest, StrokeThickerThanTheShapeFillsItWithTheStroke) {
    // The rectangle is 6 high, so a 10 wide stroke covers it all; y 17, one below the bottom,
    // shows the stroke stays inside the bounds.
    auto* r = Rectangle({10, 10, 110, 16}); // 6 high, stroke 10
    r->Stroke().SetThickness(10);
    EXPECT_EQ(Pixel(60, 13), StrokeColor);
    EXPECT_EQ(Pixel(60, 17), Background);
}

TEST_F(ShapesTest, EllipseAndCircleHitOnlyInsideTheirOutline) {
    auto* e = Add<TEllipse>(Form, {0, 0, 100, 50});
    // In a 100x50 box the circle takes the smaller side as its diameter, 50, so its radius is 25
    // about the box centre.
    auto* c = Add<TCircle>(Form, {100, 100, 200, 150}); // a circle of 50 centred at (150,125)
    EXPECT_EQ(Form->ObjectAtPoint({50, 25}), e);
    EXPECT_EQ(Form->ObjectAtPoint({3, 3}), nullptr);
    EXPECT_EQ(Form->ObjectAtPoint({150, 125}), c);
    // (110,125) is 40 left of the circle's centre, past its radius of 25, so nothing is hit there
    // even though it is inside the bounds.
    EXPECT_EQ(Form->ObjectAtPoint({110, 125}), nullptr);
    c->Fill().SetColor(FillColor);
    EXPECT_EQ(Pixel(150, 125), FillColor);
    EXPECT_EQ(Pixel(110, 125), Background);
}

TEST_F(ShapesTest, LineLiesAlongTheChosenEdge) {
    struct Case {
        TLineType Type;
        int X, Y;       // on the line
        int OffX, OffY; // beside it
    };
    // The line box is (10,10)-(90,90) and the stroke is 3 wide, so the top line covers y 11 and
    // the bottom one y 88.
    for (const Case c :
         {Case{TLineType::Top, 50, 11, 50, 40}, Case{TLineType::Bottom, 50, 88, 50, 60},
          Case{TLineType::Left, 11, 50, 40, 50}, Case{TLineType::Right, 88, 50, 60, 50},
          Case{TLineType::Diagonal, 50, 50, 80, 20}}) {
        auto* line = Add<TLine>(Form, {10, 10, 90, 90});
        line->SetLineType(c.Type);
        line->Stroke().SetColor(StrokeColor);
        line->Stroke().SetThickness(3);
        EXPECT_EQ(Pixel(c.X, c.Y), StrokeColor) << int(c.Type);
        EXPECT_EQ(Pixel(c.OffX, c.OffY), Background) << int(c.Type);
        // Deleted so the next case's line is the only one drawn.
        delete line;
    }
}

TEST_F(ShapesTest, RoundRectIsAPillAndPaintBoxDrawsThroughOnPaint) {
    // The 100x40 pill has fully rounded ends: its corner at (3,3) stays background while the
    // middle of each end at y 20 is filled.
    auto* pill = Add<TRoundRect>(Form, {0, 0, 100, 40});
    pill->Fill().SetColor(FillColor);
    pill->Stroke().SetKind(TBrushKind::None);
    EXPECT_EQ(Pixel(3, 3), Background);
    EXPECT_EQ(Pixel(3, 20), FillColor);
    EXPECT_EQ(Pixel(97, 20), FillColor);

    auto* box = Add<TPaintBox>(Form, {100, 100, 150, 150});
    // The handler receives the area to paint and fills all of it at full opacity.
    box->OnPaint = [](TComponent*, TCanvas& canvas, const TRectF& r) {
        canvas.Fill().SetColor(StrokeColor);
        canvas.FillRect(r, 1);
    };
    EXPECT_EQ(Pixel(125, 125), StrokeColor);
    // A fresh layout does not take part in hit-testing.
    EXPECT_FALSE(Add<TLayout>(Form, {0, 0, 10, 10})->HitTest());
}

} // namespace
} // namespace kokit::fw
