/*
 * Checks sizing and painting of a text control against a separate text layout that measures the
 * same string on one unbounded line. Auto size is tested for growing, shrinking, font changes and
 * empty text, then for wrapping at a maximum size or at the width a Top alignment hands down. A
 * last test renders block characters and scans one row to check the font colour and trailing
 * alignment.
 */
#include <kokit/framework/Layout.h>
#include <kokit/framework/Text.h>
#include <kokit/framework/TextLayout.h>

#include "ControlsTestSupport.h"

#include <gtest/gtest.h>

namespace kokit::fw {
namespace {

class TextTest : public TControlsTest {
protected:
    /// The size the text has on one line, unbounded.
    static TSizeF NaturalSize(const std::string& text, float fontSize = TFont::DefaultSize) {
        // A standalone layout with only text and font set gives the natural single line size to
        // compare against.
        TTextLayout layout;
        layout.SetText(text);
        layout.SetFont(TFont(TFont::DefaultFamily, fontSize));
        return layout.TextRect().Size();
    }
};

TEST_F(TextTest, AutoSizeGrowsAndShrinksToTheText) {
    auto* text = Add<TText>(Form, {10, 10, 20, 20});
    text->SetText("Hello, 世界");
    text->SetAutoSize(true);
    const TSizeF one = NaturalSize("Hello, 世界");
    EXPECT_NEAR(text->Width(), one.Width, 0.5f);
    EXPECT_NEAR(text->Height(), one.Height, 0.5f);

    text->SetText("Hi");
    // "Hi" is far shorter than the first string, so the shrunk width must be under half of it.
    EXPECT_LT(text->Width(), one.Width / 2);
    text->TextSettings().Font().SetSize(24);
    EXPECT_NEAR(text->Height(), NaturalSize("Hi", 24).Height, 0.5f);

    text->SetText("");
    // Empty text collapses the control to 0x0.
    EXPECT_EQ(text->Size(), TSizeF(0, 0));
}

TEST_F(TextTest, AutoSizeWrapsAtMaxSizeOrAtTheWidthItsAlignmentGives) {
    const std::string longText = "The quick brown fox jumps over the lazy dog again and again";
    const float lineHeight = NaturalSize("x").Height;

    auto* limited = Add<TText>(Form, {0, 0, 10, 10});
    // A maximum width of 100 forces the long sentence to wrap; more than 2.5 line heights means at
    // least three lines.
    limited->SetMaxSize({100, 1000});
    limited->SetText(longText);
    limited->SetAutoSize(true);
    EXPECT_LE(limited->Width(), 100);
    EXPECT_GT(limited->Height(), 2.5f * lineHeight);

    auto* panel = Add<TLayout>(Form, {0, 0, 120, 200});
    // The control is owned by the form but placed in the panel, so the panel's width drives its
    // alignment.
    auto* top = new TText(Form);
    top->SetAlign(TAlignLayout::Top);
    top->SetParent(panel);
    top->SetText(longText);
    top->SetAutoSize(true);
    // With Top alignment the panel's 120 width is imposed, and auto size only adjusts the height.
    EXPECT_EQ(top->Width(), 120); // the alignment owns the width
    const float wrappedHeight = top->Height();
    EXPECT_GT(wrappedHeight, 2.5f * lineHeight);
    // At 600 wide the sentence needs fewer lines, so the height must drop below the height at 120.
    panel->SetWidth(600); // wider: fewer lines
    EXPECT_LT(top->Height(), wrappedHeight);
}

TEST_F(TextTest, PaintsInTheFontColourAlignedInsideTheControl) {
    auto* text = Add<TText>(Form, {0, 0, 200, 40});
    // Solid block glyphs make sure there are opaque pixels of the font colour to find.
    text->SetText("████");
    text->TextSettings().SetFontColor(0xFFD00000);
    text->TextSettings().SetHorzAlign(TTextAlign::Trailing);
    const TBitmap& picture = App.Render(*Form);
    int leftmost = 200;
    bool red = false;
    // Scans the middle row, recording the leftmost pixel that differs from the background and
    // whether any pixel is exactly the font colour.
    for (int x = 0; x < 200; ++x) {
        const TAlphaColor c = picture.GetPixel(x, 20);
        if (c != Background) leftmost = std::min(leftmost, x);
        red = red || c == 0xFFD00000;
    }
    EXPECT_TRUE(red);
    // Trailing alignment in a 200 wide control should leave all ink to the right of the middle.
    EXPECT_GT(leftmost, 100); // right-aligned
}

} // namespace
} // namespace kokit::fw
