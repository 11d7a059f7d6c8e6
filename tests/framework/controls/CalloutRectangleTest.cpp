/*
 * These tests check where a callout bubble puts its arrow for each side and signed offset, how far
 * the arrow strip takes room from the body, and that painting and hit-testing include the arrow
 * triangle but not the empty strip beside it. The fixture lays a 200 × 100 red bubble with no
 * stroke at the form's origin, so the bubble's coordinates are form pixels.
 */
#include <kokit/framework/CalloutRectangle.h>

#include "ControlsTestSupport.h"

using namespace kokit::fw;

namespace {
using enum TCalloutPosition;

struct CalloutTest : TControlsTest {
    TCalloutRectangle* Bubble = Add<TCalloutRectangle>(Form, {0, 0, 200, 100});
    CalloutTest() {
        Bubble->Stroke().SetKind(TBrushKind::None);
        Bubble->Fill().SetColor(TAlphaColors::Red);
    }
};
} // namespace

TEST_F(CalloutTest, ArrowSitsOnItsSideByThePlatformsOffsetRules) {
    struct Case {
        TCalloutPosition side;
        float offset;
        TCalloutArrow expected;
    };
    // 200 × 100: 23 wide, 11 long; 0 centres, positive counts from the start, negative
    // from the end; an arrow past its side's end is kept on it.
    const Case cases[] = {
        {Top, 0, {{88.5f, 11}, {100, 0}, {111.5f, 11}}},
        {Top, 30, {{30, 11}, {41.5f, 0}, {53, 11}}},
        {Top, -30, {{147, 11}, {158.5f, 0}, {170, 11}}},
        {Top, 500, {{177, 11}, {188.5f, 0}, {200, 11}}},
        {Bottom, 0, {{88.5f, 89}, {100, 100}, {111.5f, 89}}},
        {Bottom, -5, {{172, 89}, {183.5f, 100}, {195, 89}}},
        {Left, 0, {{11, 38.5f}, {0, 50}, {11, 61.5f}}},
        {Left, 5, {{11, 5}, {0, 16.5f}, {11, 28}}},
        {Right, -10, {{189, 67}, {200, 78.5f}, {189, 90}}},
    };
    // Worked examples: Top with offset 0 centres the 23-wide base at 100, from 88.5 to 111.5, at y
    // = 11 with the tip at y = 0. An offset of −30 ends the base at 200 − 30 = 170. An offset of
    // 500 is clamped so that the base ends at 200. Right with −10 ends the base at 100 − 10 = 90.
    for (const Case& c : cases) {
        Bubble->SetCalloutPosition(c.side);
        Bubble->SetCalloutOffset(c.offset);
        const TCalloutArrow a = Bubble->Arrow();
        const auto where = ::testing::Message() << "side " << int(c.side) << " offset " << c.offset;
        EXPECT_EQ(a.BaseStart, c.expected.BaseStart) << where;
        EXPECT_EQ(a.Tip, c.expected.Tip) << where;
        EXPECT_EQ(a.BaseEnd, c.expected.BaseEnd) << where;
    }
    Bubble->SetCalloutPosition(Top);
    // The body gives up the 11-unit arrow strip on the arrow's side only: the top moves to 11 for
    // Top, and the right edge to 189 for Right.
    EXPECT_EQ(Bubble->BodyRect(), (TRectF{0, 11, 200, 100}));
    Bubble->SetCalloutPosition(Right);
    EXPECT_EQ(Bubble->BodyRect(), (TRectF{0, 0, 189, 100}));
}

TEST_F(CalloutTest, FillStrokeAndHitTestFollowTheArrow) {
    Bubble->SetCalloutPosition(Top);
    // An offset of −20 on the top side ends the base at 180 and puts the tip at 168.5, so tipX is
    // 168.
    Bubble->SetCalloutOffset(-20);
    Bubble->SetXRadius(5);
    Bubble->SetYRadius(5);
    const TCalloutArrow a = Bubble->Arrow();
    const int tipX = int(a.Tip.X);
    // Near the narrow tip, anti-aliasing blurs the edge colour, hence the wide tolerance of 40.
    EXPECT_TRUE(Near(Pixel(tipX, 4), TAlphaColors::Red, 40)) << "inside the arrow";
    EXPECT_EQ(Pixel(30, 4), Background) << "beside the arrow, above the body";
    EXPECT_EQ(Pixel(tipX, 60), TAlphaColors::Red);
    // With radius 5, the body's top-left corner at (0, 11) is rounded off, so the background shows
    // there.
    EXPECT_EQ(Pixel(0, 11), Background) << "rounded corner";
    EXPECT_TRUE(Bubble->PointInObject({a.Tip.X, 4}));
    EXPECT_FALSE(Bubble->PointInObject({30, 4}));
    // Outside the triangle, the arrow strip belongs to no control, so a click there reaches
    // nothing on the form.
    EXPECT_EQ(Form->ObjectAtPoint({30, 4}), nullptr);

    Bubble->Stroke().SetKind(TBrushKind::Solid);
    Bubble->Stroke().SetColor(TAlphaColors::Blue);
    Bubble->Stroke().SetThickness(2);
    Bubble->Fill().SetColor(TAlphaColors::White);
    // The outline runs up the arrow's left edge: halfway up it, the stroke shows.
    const TCalloutArrow stroked = Bubble->Arrow();
    // The midpoint of BaseStart and Tip lies on the arrow's left edge. Blue leading red by more
    // than 60 there shows the 2-unit blue stroke painted over the white fill.
    const TPointF edge = (stroked.BaseStart + stroked.Tip) * 0.5f;
    const TAlphaColor onEdge = Pixel(int(edge.X), int(edge.Y));
    EXPECT_GT(BlueOf(onEdge), RedOf(onEdge) + 60) << std::hex << onEdge;
}
