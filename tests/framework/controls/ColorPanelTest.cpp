/*
 * A colour panel is tested through clicks and drags on its saturation/value square, hue bar and
 * alpha bar, through SetColor round trips, and through the pixels of the square. The helpers turn
 * a share of each part's travel into a form point, and this relies on the panel sitting at the
 * form's origin. The tests show that the panel keeps its hue when the colour becomes black or
 * grey, fires OnChange only when the colour really changes, and hides the alpha bar when alpha is
 * off.
 */
#include <kokit/framework/ColorPanel.h>

#include "ControlsTestSupport.h"

#include <iomanip>

using namespace kokit::fw;

namespace {
struct ColorPanelTest : TControlsTest {
    TColorPanel* Panel = Add<TColorPanel>(Form, {0, 0, 200, 200});
    int Changes = 0;
    ColorPanelTest() {
        Panel->OnChange = [this](TComponent*) { ++Changes; };
    }
    /// A point of a part at shares of its travel (bars: along their length).
    TPointF InSquare(float saturation, float value) const {
        const TRectF r = Panel->SaturationValueRect();
        return {r.Left + saturation * r.Width(), r.Top + (1 - value) * r.Height()};
    }
    TPointF OnHue(float degrees) const {
        const TRectF r = Panel->HueRect();
        // The travel is inset by half a bar thickness at each end, so hue 0 sits at Top + knob and
        // hue 360 at Bottom − knob.
        const float knob = TColorPanel::BarThickness / 2;
        return {r.Center().X, r.Top + knob + degrees / 360 * (r.Height() - 2 * knob)};
    }
    TPointF OnAlpha(float alpha) const {
        const TRectF r = Panel->AlphaRect();
        const float knob = TColorPanel::BarThickness / 2;
        return {r.Left + knob + alpha * (r.Width() - 2 * knob), r.Center().Y};
    }
};

::testing::AssertionResult SameColor(TAlphaColor actual, TAlphaColor expected) {
    // One step per channel allows for rounding during the HSV conversion.
    if (Near(actual, expected, 1)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << std::hex << "0x" << actual << " instead of 0x" << expected;
}
} // namespace

TEST_F(ColorPanelTest, PressesInTheSquareAndBarsPickTheColour) {
    EXPECT_EQ(Panel->Color(), TAlphaColors::White);
    App.Click(*Form, InSquare(1, 1));
    EXPECT_TRUE(SameColor(Panel->Color(), 0xFFFF0000));
    App.Click(*Form, OnHue(120));
    EXPECT_TRUE(SameColor(Panel->Color(), 0xFF00FF00));
    // Half saturation at full value takes red and blue halfway up from 0, to 0x80, which gives
    // 0xFF80FF80.
    App.Click(*Form, InSquare(0.5f, 1));
    EXPECT_TRUE(SameColor(Panel->Color(), 0xFF80FF80));
    // The drag ends at the form point (−40, 500), well past the square's bottom-left corner, so it
    // clamps to zero saturation and zero value.
    App.Drag(*Form, InSquare(0.5f, 1), {-40, 500}); // past the corner: black
    EXPECT_TRUE(SameColor(Panel->Color(), TAlphaColors::Black));
    App.Click(*Form, InSquare(1, 1)); // the hue survived black
    EXPECT_TRUE(SameColor(Panel->Color(), 0xFF00FF00));
    App.Click(*Form, OnAlpha(0.5f));
    EXPECT_TRUE(SameColor(Panel->Color(), 0x8000FF00));
    // The count is taken just before the repeated click, so it is compared against the last real
    // change.
    const int changes = Changes;
    App.Click(*Form, OnAlpha(0.5f));
    EXPECT_EQ(Changes, changes) << "the same colour again is no change";
}

TEST_F(ColorPanelTest, SetColorMovesTheMarkersAndReadsBackTheSameColour) {
    // The round trips include fully transparent black and opaque white, neither of which has a
    // hue.
    for (TAlphaColor c : {0xFF336699u, 0x80FF8000u, 0xFF18B4EDu, 0x00000000u, 0xFFFFFFFFu}) {
        Panel->SetColor(c);
        EXPECT_TRUE(SameColor(Panel->Color(), c));
    }
    Panel->SetColor(0xFF00FF00);
    Panel->SetColor(0xFF808080); // a grey keeps the hue for later picks
    App.Click(*Form, InSquare(1, 1));
    EXPECT_TRUE(SameColor(Panel->Color(), 0xFF00FF00));
    Panel->SetColor(0x40123456);
    // With alpha off, the stored alpha 0x40 reads back as 0xFF, the alpha bar collapses to an
    // empty rect, and the hue bar grows down into its room.
    Panel->SetUseAlpha(false);
    EXPECT_TRUE(SameColor(Panel->Color(), 0xFF123456));
    EXPECT_TRUE(Panel->AlphaRect().IsEmpty());
    EXPECT_GT(Panel->HueRect().Bottom, 180) << "the bars take the room of the alpha bar";
}

TEST_F(ColorPanelTest, TheSquareShowsTheHueAtFullSaturationAndBlackAtTheBottom) {
    // 0xFFCCCCFF has hue 240 and low saturation, so the marker sits near the left edge, away from
    // the probes on the right.
    Panel->SetColor(0xFFCCCCFF); // blue, with the marker near the left edge
    const TRectF r = Panel->SaturationValueRect();
    const TAlphaColor topRight = Pixel(int(r.Right) - 3, int(r.Top) + 14);
    EXPECT_TRUE(Near(topRight, 0xFF0000FF, 24)) << std::hex << topRight;
    EXPECT_TRUE(Near(Pixel(int(r.Left) + 10, int(r.Bottom) - 3), TAlphaColors::Black, 16));
    EXPECT_TRUE(Near(Pixel(int(r.Left) + 3, int(r.Top) + 3), TAlphaColors::White, 16));
}
