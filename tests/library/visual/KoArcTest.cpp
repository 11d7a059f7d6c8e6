// The ring TKoArc paints for its value range, probed on a form's pixels.

#include <kokit/visual/KoArc.h>

#include <kokit/framework/Bitmap.h>
#include <kokit/framework/Form.h>

#include <gtest/gtest.h>

#include <cmath>

namespace kokit {
namespace {

constexpr fw::TAlphaColor White = 0xFFFFFFFF;

class KoArcTest : public ::testing::Test {
protected:
    KoArcTest() {
        // The arc fills the white 160 × 160 client area, so any pixel that is not white is ink.
        Form.SetClientSize({160, 160});
        Form.SetFillColor(White);
        Arc = new TKoArc(&Form);
        Arc->SetParent(&Form);
        Arc->SetBounds(0, 0, 160, 160);
    }
    /// Whether the ring of radius 76 around (80, 80) is inked at an angle (degrees,
    /// clockwise from +x).
    bool InkedAt(float degrees) {
        // The ring point at radius 76 around the centre is rounded to the nearest pixel; y grows
        // downward, so angles run clockwise.
        const float a = fw::DegToRad(degrees);
        const int x = int(std::lround(80 + 76 * std::cos(a)));
        const int y = int(std::lround(80 + 76 * std::sin(a)));
        return Form.Render().GetPixel(x, y) != White;
    }

    fw::TForm Form{nullptr};
    TKoArc* Arc = nullptr;
};

TEST_F(KoArcTest, NewArcIsAQuarterRingOfRadius76) {
    // The default value 25 of the range 0 to 100 gives 25 × 360 / 100 = 90 degrees.
    EXPECT_EQ(Arc->EndAngle(), 90);
    EXPECT_EQ(Arc->Stroke().Thickness(), 8);
    EXPECT_EQ(Arc->Fill().Kind(), fw::TBrushKind::None);
    EXPECT_TRUE(InkedAt(10));
    EXPECT_TRUE(InkedAt(45));
    EXPECT_TRUE(InkedAt(80));
    EXPECT_FALSE(InkedAt(135));
    EXPECT_FALSE(InkedAt(270));
    // The stroke lies inside the bounds, 8 wide around radius 76: from 72 to 80.
    EXPECT_EQ(Form.Render().GetPixel(80 + 70, 90), White);
    // Radius 70 lies outside the stroke band and radius 73 inside it, while pixel 159 shows the
    // band reaching the right edge.
    EXPECT_NE(Form.Render().GetPixel(80 + 73, 90), White);
    EXPECT_NE(Form.Render().GetPixel(159, 90), White);
}

TEST_F(KoArcTest, ValueIsClampedToTheRangeAndSetsTheSweep) {
    struct TCase {
        float Value, Stored, Sweep;
    };
    // The sweep is Value × 360 / (Max − Min): 150 is clamped to 100 and gives 360, and 50 gives
    // 180.
    const TCase cases[] = {{150, 100, 360}, {-5, 0, 0}, {50, 50, 180}, {25, 25, 90}};
    for (const TCase& c : cases) {
        Arc->SetValue(c.Value);
        EXPECT_EQ(Arc->Value(), c.Stored) << c.Value;
        EXPECT_FLOAT_EQ(Arc->EndAngle(), c.Sweep) << c.Value;
    }
    Arc->SetValue(150);
    EXPECT_TRUE(InkedAt(270)) << "a full ring";
    Arc->SetValue(-5);
    for (float a : {0.0f, 45.0f, 90.0f, 180.0f}) EXPECT_FALSE(InkedAt(a)) << a;
}

TEST_F(KoArcTest, SweepFollowsValueNotValueMinusMin) {
    Arc->SetMax(50); // Value 25 of 50: half a ring
    EXPECT_FLOAT_EQ(Arc->EndAngle(), 180);
    EXPECT_TRUE(InkedAt(170));
    EXPECT_FALSE(InkedAt(200));
    Arc->SetMin(-50); // 25 × 360 ÷ 100
    EXPECT_FLOAT_EQ(Arc->EndAngle(), 90);
    Arc->SetMin(30); // Min above Value: the value is not clamped again
    EXPECT_EQ(Arc->Value(), 25);
    // With Min 30 and Max 50 the span is 20, so 25 × 360 / 20 = 450 degrees, more than a full
    // turn.
    EXPECT_FLOAT_EQ(Arc->EndAngle(), 25 * 360 / 20.0f) << "beyond a full turn";
    EXPECT_TRUE(InkedAt(300));
}

TEST_F(KoArcTest, EmptyRangeDrawsNothingAndNeverDivides) {
    // Max equals Min, so the span is zero and EndAngle stays 0 rather than being divided out.
    Arc->SetMin(100); // Max == Min == 100
    for (float v : {0.0f, 25.0f}) {
        Arc->SetValue(v);
        EXPECT_EQ(Arc->EndAngle(), 0) << v;
        for (float a : {0.0f, 45.0f, 180.0f}) EXPECT_FALSE(InkedAt(a)) << v << " at " << a;
    }
    Arc->SetValue(std::nanf(""));
    // The NaN value and the infinite maximum are both dropped, so the range keeps its finite
    // numbers.
    Arc->SetMax(INFINITY);
    EXPECT_EQ(Arc->Max(), 100) << "non-finite values are ignored";
    EXPECT_NO_THROW(Form.Render());
}

TEST_F(KoArcTest, StrokeThickerThanTheControlIsNarrowedForThePaintOnly) {
    // The control is only 6 units tall while the stroke is 20; the property keeps 20 and only the
    // painted line is narrowed.
    Arc->SetBounds(0, 0, 160, 6);
    Arc->Stroke().SetThickness(20);
    EXPECT_NO_THROW(Form.Render());
    EXPECT_EQ(Arc->Stroke().Thickness(), 20);
    // Row 20 lies below the 6-unit control, so it must stay white.
    EXPECT_EQ(Form.Render().GetPixel(80, 20), White) << "the line stays inside 6 units";
}

} // namespace
} // namespace kokit
