// TKoText on a headless form: mark-up on and off, outlined text, stretching, the
// AutoSize height and the shared tap rules.

#include <kokit/visual/KoText.h>

#include <kokit/framework/TextLayout.h>
#include <kokit/framework/backend/HeadlessApplication.h>

#include <gtest/gtest.h>

#include <cstdlib>

namespace kokit {
namespace {

constexpr fw::TAlphaColor White = 0xFFFFFFFF;
constexpr fw::TAlphaColor Black = 0xFF000000;
// The same red as the #E33636 span in Marked, so Reddish accepts it: 227 > 150 and 54 < 120.
constexpr fw::TAlphaColor Red = 0xFFE33636;
constexpr char Marked[] = "功能展示<font color=\"#E33636\">（1）</font>";

// Uses channel thresholds rather than equality, because anti-aliased glyph pixels blend the red
// with the white background.
bool Reddish(fw::TAlphaColor c) {
    const int r = int((c >> 16) & 0xFF), g = int((c >> 8) & 0xFF), b = int(c & 0xFF);
    return r > 150 && g < 120 && b < 120;
}

class KoTextTest : public ::testing::Test {
protected:
    KoTextTest() {
        Form = Headless.App().CreateForm<fw::TForm>();
        Form->SetClientSize({400, 200});
        Form->SetFillColor(White);
        Form->Show();
        Text = new TKoText(Form);
        Text->SetParent(Form);
        Text->SetBounds(10, 10, 300, 40);
        // Leading alignment starts the text at the left edge, so Ink().Right grows with the text
        // width.
        Text->TextSettings().SetHorzAlign(fw::TTextAlign::Leading);
        Text->TextSettings().Font().SetSize(16);
    }
    struct TInk {
        int Red = 0, Other = 0, Right = 0; // Right: the rightmost inked column
    };
    // Renders the whole form and sorts every non-white pixel as red or other, recording the
    // rightmost inked column in pixels.
    TInk Ink() {
        const fw::TBitmap& picture = Headless.Render(*Form);
        TInk ink;
        for (int y = 0; y < picture.Height(); ++y)
            for (int x = 0; x < picture.Width(); ++x) {
                const fw::TAlphaColor c = picture.GetPixel(x, y);
                if (c == White) continue;
                (Reddish(c) ? ink.Red : ink.Other)++;
                ink.Right = std::max(ink.Right, x);
            }
        return ink;
    }
    // Measures one line by laying out a single character in the label's current font.
    float LineHeight() {
        fw::TTextLayout layout;
        layout.SetFont(Text->TextSettings().Font());
        layout.SetText("功");
        return layout.TextHeight();
    }

    fw::THeadlessApplication Headless;
    fw::TForm* Form = nullptr;
    TKoText* Text = nullptr;
};

TEST_F(KoTextTest, MarkupColoursRunsUnlessOffOrOutlined) {
    Text->SetText(Marked);
    const TInk marked = Ink();
    EXPECT_GT(marked.Red, 20) << "the span is drawn in its colour";
    EXPECT_GT(marked.Other, 20);

    // With mark-up off, the tag characters are drawn as text.
    Text->SetIsHtmlText(false);
    const TInk literal = Ink();
    EXPECT_EQ(literal.Red, 0) << "without mark-up the tags are plain text";
    EXPECT_GT(literal.Right, marked.Right + 50) << "and take room of their own";

    // Outlined text ignores the mark-up even with IsHtmlText on.
    Text->SetIsHtmlText(true);
    Text->Fill().SetKind(fw::TBrushKind::Solid);
    Text->Fill().SetColor(Black);
    const TInk outlined = Ink();
    EXPECT_EQ(outlined.Red, 0);
    EXPECT_GT(outlined.Right, marked.Right + 50);
}

TEST_F(KoTextTest, GradientOutlinesAreFilledAndStroked) {
    Text->SetText("Kokit");
    Text->TextSettings().Font().SetSize(28);
    fw::TGradient red;
    // Two red stops make a gradient that is red everywhere, so its pixels pass Reddish.
    red.Points = {{0xFFFF0000, 0}, {0xFFFF0000, 1}};
    Text->Fill().SetKind(fw::TBrushKind::Gradient);
    Text->Fill().SetGradient(red);
    EXPECT_GT(Ink().Red, 50);
    // Removing the fill and adding a black stroke leaves only the glyph outlines.
    Text->Fill().SetKind(fw::TBrushKind::None);
    Text->Stroke().SetKind(fw::TBrushKind::Solid);
    Text->Stroke().SetColor(Black);
    const TInk stroked = Ink();
    EXPECT_EQ(stroked.Red, 0);
    EXPECT_GT(stroked.Other, 50) << "outline only";
}

TEST_F(KoTextTest, AutoSizeKeepsRoomForThreeMoreLines) {
    Text->TextSettings().SetWordWrap(true);
    Text->SetWidth(80);
    Text->SetText("一二三四五六七八"); // two lines of four at 16 units in 80
    Text->SetAutoSize(true);
    const float line = LineHeight();
    // Height is the wrapped lines plus room for three more: 2 lines give 5 × line.
    EXPECT_NEAR(Text->Height(), 2 * line + 3 * line, 0.5f);

    Text->SetWidth(300); // one line now
    // Widening re-measures at once: one line gives 4 × line.
    EXPECT_NEAR(Text->Height(), line + 3 * line, 0.5f);
    Headless.Render(*Form);
    EXPECT_NEAR(Text->Height(), line + 3 * line, 0.5f) << "painting changes no size";

    Text->TextSettings().SetWordWrap(false);
    // With wrapping off, a height set by hand is kept whatever the text.
    Text->SetHeight(20);
    Text->SetText("一");
    EXPECT_EQ(Text->Height(), 20) << "only wrapping labels grow";
}

TEST_F(KoTextTest, StretchFillsTheControlWhateverTheFontSize) {
    Text->SetText("WWW");
    Text->SetStretch(true);
    Text->TextSettings().Font().SetSize(8);
    const TInk ink = Ink();
    // The control spans x 10…310 at scale 1, so the rightmost ink must land between 290 and 311
    // even with the font set to only 8.
    EXPECT_GT(ink.Right, 10 + 300 - 20) << "the text reaches the right edge";
    EXPECT_LT(ink.Right, 10 + 300 + 2);
}

TEST_F(KoTextTest, TapRaisesMouseUpAndLocksOutButADragDoesNot) {
    int ups = 0;
    Text->SetText("tap");
    Text->SetNextEnableDelay(200);
    Text->SetPressDistance(2);
    Text->OnMouseUp = [&](fw::TComponent*, fw::TMouseButton, fw::TShiftState, float, float) {
        ++ups;
    };
    // A drag of 7 units in 3 steps, beyond the 2-unit press distance.
    Headless.Drag(*Form, {20, 20}, {27, 20}, 3);
    EXPECT_EQ(ups, 0) << "7 units is a drag";
    // (10, 10) is the position given in SetBounds.
    EXPECT_EQ(Text->Position(), fw::TPointF(10, 10)) << "the press look is given back";
    Headless.Click(*Form, {20, 20});
    EXPECT_EQ(ups, 1);
    EXPECT_FALSE(Text->Enabled());
    Headless.Click(*Form, {20, 20});
    EXPECT_EQ(ups, 1) << "locked out";
    // Each poll advances the clock 50 ms until the 200 ms lockout has ended.
    EXPECT_TRUE(Headless.WaitUntil([&] {
        Headless.Advance(50);
        return Text->Enabled();
    }));
}

TEST_F(KoTextTest, HoverColourComesBack) {
    Text->SetText("hover");
    Text->TextSettings().SetFontColor(Black);
    Text->SetMouseEnterTextColor(Red);
    // (20, 20) lies inside the label at 10…310 × 10…50; (380, 180) lies outside it.
    Headless.MouseMove(*Form, {20, 20});
    EXPECT_EQ(Text->TextSettings().FontColor(), Red);
    Headless.MouseMove(*Form, {380, 180});
    EXPECT_EQ(Text->TextSettings().FontColor(), Black);
}

} // namespace
} // namespace kokit
