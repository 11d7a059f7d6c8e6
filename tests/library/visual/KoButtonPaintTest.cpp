// Paints buttons on a headless form and probes the pixels.

#include <kokit/visual/KoButton.h>

#include <kokit/framework/Bitmap.h>
#include <kokit/framework/Form.h>

#include <gtest/gtest.h>

#include <cstdlib>

namespace kokit {
namespace {

// ButtonFill and ButtonStroke are the fill and stroke a new button starts with, so untouched
// button pixels match them exactly.
constexpr fw::TAlphaColor FormColor = 0xFFFFFFFF;
constexpr fw::TAlphaColor ButtonFill = 0xFFE0E0E0;
constexpr fw::TAlphaColor ButtonStroke = 0xFF999999;
constexpr fw::TAlphaColor Red = 0xFFFF0000;
constexpr fw::TAlphaColor Blue = 0xFF0000FF;

// Compares the four 8-bit channels one by one, and each may differ by at most tolerance; with the
// default 3, a channel of 0xF0 matches 0xEF but not 0xEB.
bool Near(fw::TAlphaColor a, fw::TAlphaColor b, int tolerance = 3) {
    for (int shift = 0; shift < 32; shift += 8)
        if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > tolerance) return false;
    return true;
}

// Expands to EXPECT_TRUE so callers can stream a note after it; x and y are evaluated twice, and
// each Pixel call renders the form again.
#define EXPECT_PIXEL(x, y, color)                                                              \
    EXPECT_TRUE(Near(Pixel(x, y), color)) << "pixel (" << (x) << ", " << (y) << ") is " << std::hex \
                                          << Pixel(x, y) << ", expected " << (color)

class KoButtonPaintTest : public ::testing::Test {
protected:
    // Each test gets a 200 x 100 white form with one 100 x 60 button; the button is created with
    // the form as its owner argument, and the fixture never deletes it.
    KoButtonPaintTest() {
        Form.SetClientSize({200, 100});
        Form.SetFillColor(FormColor);
        Button = new TKoButton(&Form);
        Button->SetParent(&Form);
        Button->SetBounds(20, 10, 100, 60); // the button's (0, 0) is the form's (20, 10)
    }

    /// A pixel at button coordinates.
    fw::TAlphaColor Pixel(int x, int y) { return Form.Render().GetPixel(20 + x, 10 + y); }
    // Renders once, then scans the half-open area in button coordinates with its edges truncated
    // to whole pixels; an empty area gives false.
    bool HasPixelNear(fw::TAlphaColor color, const fw::TRectF& area, int tolerance = 3) {
        const fw::TBitmap& picture = Form.Render();
        for (int y = int(area.Top); y < int(area.Bottom); ++y)
            for (int x = int(area.Left); x < int(area.Right); ++x)
                if (Near(picture.GetPixel(20 + x, 10 + y), color, tolerance)) return true;
        return false;
    }
    /// Any pixel in the area that differs from the button's fill.
    bool HasInk(const fw::TRectF& area) {
        // Tolerance 8, wider than the default 3, so only a pixel clearly off the fill counts as
        // ink.
        const fw::TBitmap& picture = Form.Render();
        for (int y = int(area.Top); y < int(area.Bottom); ++y)
            for (int x = int(area.Left); x < int(area.Right); ++x)
                if (!Near(picture.GetPixel(20 + x, 10 + y), ButtonFill, 8)) return true;
        return false;
    }
    // The rect holds edges, so {10, 10, 50, 50} puts the picture at (10, 10) at a size of 40 x 40.
    void PlacePicture(TKoBitmap& picture, const fw::TBitmap& bitmap, fw::TRectF rect) {
        picture.SetBitmap(bitmap);
        picture.SetPositionX(rect.Left);
        picture.SetPositionY(rect.Top);
        picture.SetWidth(rect.Width());
        picture.SetHeight(rect.Height());
    }

    fw::TForm Form{nullptr};
    TKoButton* Button = nullptr;
};

// All four sides start stroked. Keeping only the bottom side turns the left column and the top row
// into fill, while row 59, the last of the 60 rows, stays stroked.
TEST_F(KoButtonPaintTest, ShapeIsFilledAndStrokedOnTheChosenSides) {
    EXPECT_PIXEL(50, 30, ButtonFill);
    EXPECT_PIXEL(0, 30, ButtonStroke);
    EXPECT_PIXEL(50, 0, ButtonStroke);
    Button->SetSides({fw::TSide::Bottom});
    EXPECT_PIXEL(50, 0, ButtonFill);
    EXPECT_PIXEL(0, 30, ButtonFill);
    EXPECT_PIXEL(50, 59, ButtonStroke);
}

TEST_F(KoButtonPaintTest, ControlOpacityFadesTheShape) {
    Button->SetOpacity(0.5f);
    // Per channel, the fill's 224 and the form's 255 average to 239.5; 0xF0 is 240, within the
    // tolerance.
    EXPECT_PIXEL(50, 30, 0xFFF0F0F0); // half way between the fill and the white form
}

TEST_F(KoButtonPaintTest, DisabledOverlayShowsOnlyWhileDisabled) {
    // A 4-wide stroke puts column 1 inside the border. DisabledColor 0 draws no overlay, blue
    // covers only the interior, and enabling again resets BackgroundColor to 0.
    Button->Stroke().SetThickness(4);
    Button->SetEnabled(false);
    EXPECT_PIXEL(50, 30, ButtonFill) << "DisabledColor 0: no overlay";

    Button->SetDisabledColor(Blue);
    EXPECT_PIXEL(50, 30, Blue);
    EXPECT_PIXEL(1, 30, ButtonStroke) << "the overlay stays inside a visible stroke";

    Button->SetEnabled(true);
    EXPECT_PIXEL(50, 30, ButtonFill);
    EXPECT_EQ(Button->BackgroundColor(), 0u);
}

TEST_F(KoButtonPaintTest, PicturesAreStretchedAndRecolouredKeepingWhite) {
    // A red icon with a white centre stripe.
    fw::TBitmap icon(10, 10);
    icon.Clear(Red);
    fw::TBitmapData data;
    ASSERT_TRUE(icon.Map(fw::TMapAccess::Write, data));
    for (int y = 0; y < 10; ++y)
        for (int x = 4; x < 6; ++x) data.SetPixel(x, y, fw::TAlphaColors::White);
    icon.Unmap(data);
    PlacePicture(Button->KoBitmap1(), icon, {10, 10, 50, 50}); // drawn 4 times larger
    // The icon is drawn at (10, 10), 4 times larger. Button x 14 is icon column (14 - 10) / 4 = 1,
    // which is red; x 30 is column 5, inside the white stripe.
    EXPECT_PIXEL(14, 30, Red);
    EXPECT_PIXEL(30, 30, fw::TAlphaColors::White);

    // Only the screen is recoloured: white stays white, and Bitmap1 still equals the red icon.
    // Hiding the slot afterwards shows the fill.
    Button->KoBitmap1().SetNewBitmapColor(Blue);
    EXPECT_PIXEL(14, 30, Blue);
    EXPECT_PIXEL(30, 30, fw::TAlphaColors::White);
    EXPECT_TRUE(Button->Bitmap1()->Equals(icon)) << "the stored picture keeps its colours";

    Button->KoBitmap1().SetVisible(false);
    EXPECT_PIXEL(14, 30, ButtonFill);
}

TEST_F(KoButtonPaintTest, PictureWithRadiiIsRounded) {
    PlacePicture(Button->KoBitmap1(), [] {
        fw::TBitmap b(8, 8);
        b.Clear(Red);
        return b;
    }(), {10, 10, 50, 50});
    Button->KoBitmap1().SetXRadius(20);
    Button->KoBitmap1().SetYRadius(20); // half the size: a circle
    // The 40 x 40 picture is centred at (30, 30) with radius 20. The point (11, 11) lies about
    // 26.9 from the centre, so it is outside; (30, 11) lies 19 away, so it is inside.
    EXPECT_PIXEL(30, 30, Red);
    EXPECT_PIXEL(11, 11, ButtonFill) << "corner outside the circle";
    EXPECT_PIXEL(30, 11, Red);
}

TEST_F(KoButtonPaintTest, PictureRadiiAreTakenAsYRadiusThenXRadius) {
    fw::TBitmap red(8, 8);
    red.Clear(Red);
    PlacePicture(Button->KoBitmap1(), red, {10, 10, 60, 60});
    Button->KoBitmap1().SetXRadius(16);
    Button->KoBitmap1().SetYRadius(2);
    // The corners curve 2 units across and 16 units down.
    EXPECT_PIXEL(13, 10, Red) << "3 units in, the top edge is straight";
    EXPECT_TRUE(Near(Pixel(10, 12), ButtonFill, 40)) << "2 units down, the left edge still curves in";
}

TEST_F(KoButtonPaintTest, PicturesFadeWithTheirSlotOpacityOnly) {
    fw::TBitmap red(8, 8);
    red.Clear(Red);
    PlacePicture(Button->KoBitmap1(), red, {10, 10, 50, 50});
    // Button opacity 0.5 fades the shape to 0xF0 but leaves a picture at slot opacity 1 untouched.
    // Slot opacity 0.5 then gives red 0.5 * 255 + 0.5 * 240 = 247.5, about 0xF8, and green and
    // blue 0.5 * 240 = 120, which is 0x78.
    for (const bool rounded : {false, true}) {
        Button->KoBitmap1().SetXRadius(rounded ? 2 : 0);
        Button->KoBitmap1().SetYRadius(rounded ? 2 : 0);
        Button->KoBitmap1().SetOpacity(1);
        Button->SetOpacity(0.5f); // as a press with PressOpacity 0.5 does
        EXPECT_PIXEL(30, 30, Red) << "rounded " << rounded;
        EXPECT_PIXEL(80, 30, 0xFFF0F0F0) << "the shape still fades";
        Button->KoBitmap1().SetOpacity(0.5f);
        EXPECT_PIXEL(30, 30, 0xFFF87878) << "half red over the faded shape, rounded " << rounded;
        // Restores full opacity so the rounded pass starts like the square one.
        Button->SetOpacity(1);
    }
}

TEST_F(KoButtonPaintTest, CheckBoxModesNeverDrawPictureTwo) {
    fw::TBitmap red(4, 4);
    red.Clear(Red);
    // Picture two covers 60..90 by 10..40 and is centred on (75, 25); neither check-box mode draws
    // it.
    PlacePicture(Button->KoBitmap2(), red, {60, 10, 90, 40});
    EXPECT_PIXEL(75, 25, Red);
    Button->SetButtonMode(TButtonMode::bmCheckBox);
    EXPECT_PIXEL(75, 25, ButtonFill);
    Button->SetButtonMode(TButtonMode::bmCheckBox_TopToBottom);
    EXPECT_PIXEL(75, 25, ButtonFill);
}

TEST_F(KoButtonPaintTest, TextsAreDrawnWithTheirMarkupUnlessEmptyOrHidden) {
    TKoTextP& text = Button->KoText1();
    text.SetWidth(100);
    text.SetHeight(60);
    text.TextSettings().Font().SetSize(20);
    const fw::TRectF whole{0, 0, 100, 60};
    // Inflate(-2, -2) keeps the stroked border out of the scan; tolerance 40 admits antialiased
    // glyph pixels.
    EXPECT_FALSE(HasInk(whole.Inflate(-2, -2)));
    text.SetText("<font color=\"#0000FF\">功能</font>");
    EXPECT_TRUE(HasPixelNear(Blue, whole, 40));
    text.SetVisible(false);
    EXPECT_FALSE(HasInk(whole.Inflate(-2, -2)));
}

TEST_F(KoButtonPaintTest, BadgeIsARedPillAtTheTopRight) {
    Button->KoTipText().SetText("3");
    const TKoTextP& tip = Button->KoTipText();
    // After a render the badge's top is at 3 and its right edge is 5 in from the 100-wide button's
    // side. The red pill reaches one pixel left of the text at its middle row.
    Form.Render();
    EXPECT_FLOAT_EQ(tip.PositionY(), 3);
    EXPECT_FLOAT_EQ(tip.PositionX() + tip.Width(), 100 - 5) << "placed while painting";
    EXPECT_GT(tip.Width(), 0);
    const int middle = int(tip.PositionY() + tip.Height() / 2);
    EXPECT_PIXEL(int(tip.PositionX()) - 1, middle, Red);
    EXPECT_TRUE(HasPixelNear(fw::TAlphaColors::White,
                             {tip.PositionX(), tip.PositionY(), tip.PositionX() + tip.Width(), 3 + tip.Height()},
                             60))
        << "the tip text is drawn on the pill";

    Button->KoTipText().SetText(" "); // a blank tip: just a small red dot
    Form.Render();
    EXPECT_PIXEL(int(tip.PositionX()), int(tip.PositionY() + tip.Height() / 2), Red);
}

TEST_F(KoButtonPaintTest, StateIsCurrentBeforePaintingAndPaintingChangesNothing) {
    const TKoTextP& tip = Button->KoTipText();
    // Setting the text places the badge at once, without a render.
    Button->KoTipText().SetText("12");
    EXPECT_FLOAT_EQ(tip.PositionX() + tip.Width(), 100 - 5) << "the badge follows its text";
    Button->KoBitmap1().SetAnchors({fw::TAnchorKind::Top, fw::TAnchorKind::Right});
    // KoBitmap1's distances were taken at the button's first width, 50. A 50-wide slot at x 0
    // there keeps a right distance of 0, so at width 150 its left edge is 150 - 0 - 50 = 100.
    Button->SetWidth(150);
    EXPECT_FLOAT_EQ(tip.PositionX() + tip.Width(), 150 - 5) << "and the button's width";
    // Distances were taken at the button's first size, 50 wide: the right edge follows.
    EXPECT_FLOAT_EQ(Button->KoBitmap1().PositionX(), 100) << "slots follow the size at once";
    Button->SetDisabledColor(Blue);
    Button->SetEnabled(false);
    EXPECT_EQ(Button->BackgroundColor(), Blue) << "the disabled overlay, before any paint";

    // Captured before rendering and compared after it: painting must change neither the placement
    // nor BackgroundColor.
    const fw::TRectF picture = Button->KoBitmap1().GetBitmapRect(), badge = tip.GetTextRect();
    Form.Render();
    EXPECT_EQ(Button->KoBitmap1().GetBitmapRect(), picture);
    EXPECT_EQ(tip.GetTextRect(), badge);
    EXPECT_EQ(Button->BackgroundColor(), Blue);
}

TEST_F(KoButtonPaintTest, DesignersSeeTheBoundsOfAnOutlineFreeButton) {
    Button->Stroke().SetKind(fw::TBrushKind::None);
    // With stroke kind None the top row has no grey border. In design mode a light outline appears
    // there, while the interior keeps its fill.
    EXPECT_FALSE(HasPixelNear(0xFF909090, {0, 0, 100, 1}, 40));
    Form.SetDesigning(true);
    Form.InvalidateAll();
    EXPECT_TRUE(HasPixelNear(0xFFC0C0C0, {0, 0, 100, 1}, 40));
    EXPECT_PIXEL(50, 30, ButtonFill);
}

} // namespace
} // namespace kokit
