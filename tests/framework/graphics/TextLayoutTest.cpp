/*
 * Tests text measurement and drawing. It covers empty text, word wrap, font size, alignment in the
 * layout box, trimming with an ellipsis, CJK glyph coverage, fill colour with opacity, caret and
 * hit positions in code points, selection regions, outlines, damaged UTF-8, measuring from several
 * threads, and sub-pixel placement of small glyphs. Settings go in through setters and results are
 * read back from TextWidth, TextHeight, TextRect and CaretRect. Drawn results are rendered into
 * small bitmaps and probed pixel by pixel with the shared test helpers.
 */
#include <kokit/framework/Canvas.h>
#include <kokit/framework/PathData.h>
#include <kokit/framework/TextLayout.h>

#include "GraphicsTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <thread>
#include <vector>

namespace kokit::fw {
namespace {

// The sentence is 43 code points long, which the selection test uses to cover the whole text.
constexpr const char* Sentence = "The quick brown fox jumps over the lazy dog";

TEST(TextLayoutTest, EmptyTextMeasuresNothing) {
    TTextLayout layout;
    EXPECT_EQ(layout.TextWidth(), 0);
    EXPECT_EQ(layout.TextHeight(), 0);
    EXPECT_EQ(layout.LineCount(), 0);
    TBitmap bitmap(10, 10);
    TCanvas canvas(bitmap);
    EXPECT_EQ(canvas.TextWidth(""), 0);
    EXPECT_EQ(canvas.TextHeight(""), 0);
}

TEST(TextLayoutTest, WrappingMakesTextTallerWithinTheWidth) {
    TTextLayout layout;
    layout.SetText(Sentence);
    // The height is effectively unbounded, so only the width of 80 can force a wrap.
    layout.SetMaxSize({80, TTextLayout::MaxLayoutSize});
    const float oneLine = layout.TextHeight();
    EXPECT_GT(layout.TextWidth(), 80) << "no wrapping: one long line";
    EXPECT_EQ(layout.LineCount(), 1);

    layout.SetWordWrap(true);
    // More than twice the one-line height means at least three lines.
    EXPECT_GT(layout.TextHeight(), 2 * oneLine);
    EXPECT_LE(layout.TextWidth(), 80);
    EXPECT_GT(layout.LineCount(), 2);
}

TEST(TextLayoutTest, FontSizeIsInPixels) {
    TTextLayout layout;
    layout.SetText("中");
    layout.SetFont(TFont(TFont::DefaultFamily, 20));
    EXPECT_NEAR(layout.TextWidth(), 20, 0.5) << "a CJK ideograph is one em wide";
    const float regular = layout.TextWidth();
    layout.SetText("Wide");
    const float plain = layout.TextWidth();
    layout.SetFont(TFont(TFont::DefaultFamily, 20, {TFontStyle::Bold}));
    EXPECT_GT(layout.TextWidth(), plain) << "bold is wider";
    EXPECT_GT(regular, 0);
}

TEST(TextLayoutTest, AlignsTheTextInsideItsBox) {
    TTextLayout layout;
    layout.SetText("abc");
    layout.SetTopLeft({10, 20});
    layout.SetMaxSize({200, 100});
    // The width and height are measured once and reused as the text size for every alignment, both
    // wrapped and unwrapped, since three short letters fit on one line either way.
    const float w = layout.TextWidth(), h = layout.TextHeight();
    struct Case {
        TTextAlign H, V;
        float Left, Top;
    };
    for (const Case& c :
         {Case{TTextAlign::Leading, TTextAlign::Leading, 10, 20},
          Case{TTextAlign::Center, TTextAlign::Center, 10 + (200 - w) / 2, 20 + (100 - h) / 2},
          Case{TTextAlign::Trailing, TTextAlign::Trailing, 210 - w, 120 - h}}) {
        for (bool wrap : {false, true}) {
            layout.SetWordWrap(wrap);
            layout.SetHorizontalAlign(c.H);
            layout.SetVerticalAlign(c.V);
            const TRectF r = layout.TextRect();
            EXPECT_NEAR(r.Left, c.Left, 0.5) << int(c.H) << " wrap " << wrap;
            EXPECT_NEAR(r.Top, c.Top, 0.5) << int(c.V) << " wrap " << wrap;
        }
    }
}

TEST(TextLayoutTest, TrimmingEndsWithAnEllipsisInsideTheWidth) {
    TTextLayout reference;
    // The first two words followed by the ellipsis character U+2026 are what word trimming should
    // produce.
    reference.SetText("The quick\u2026");
    TTextLayout layout;
    layout.SetText(Sentence);
    // Five spare units fit part of the next word but not the whole of it, so word trimming and
    // character trimming must give different widths.
    layout.SetMaxSize({reference.TextWidth() + 5, 30});

    layout.SetTrimming(TTextTrimming::Word);
    EXPECT_NEAR(layout.TextWidth(), reference.TextWidth(), 0.01) << "cut after a whole word";

    layout.SetTrimming(TTextTrimming::Character);
    EXPECT_LE(layout.TextWidth(), reference.TextWidth() + 5);
    EXPECT_GT(layout.TextWidth(), reference.TextWidth()) << "cut inside the next word";

    layout.SetText("Supercalifragilistic");
    layout.SetMaxSize({40, 30});
    layout.SetTrimming(TTextTrimming::Word);
    EXPECT_LE(layout.TextWidth(), 40) << "a single long word is cut by characters";
    EXPECT_GT(layout.TextWidth(), 0);
}

/// Renders one string in black on a transparent picture.
TBitmap Rendered(const std::string& text) {
    TBitmap bitmap(40, 40);
    TCanvas canvas(bitmap);
    canvas.BeginScene();
    canvas.Font().SetSize(28);
    canvas.Fill().SetColor(TAlphaColors::Black);
    // Centred, unwrapped and at full opacity, so the ink depends only on the glyph shape.
    canvas.FillText(TRectF(0, 0, 40, 40), text, false, 1, TTextAlign::Center);
    canvas.EndScene();
    return bitmap;
}

TEST(TextLayoutTest, ChineseRendersAsRealGlyphs) {
    TTextLayout layout;
    layout.SetText("中文字体测试");
    EXPECT_EQ(layout.UnknownGlyphCount(), 0) << "the default font covers CJK";

    const TBitmap zhong = Rendered("中"), guo = Rendered("国");
    EXPECT_GT(test::InkedPixels(zhong), 40);
    EXPECT_GT(test::InkedPixels(guo), 40);
    int differing = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            if (std::abs(AlphaOf(zhong.GetPixel(x, y)) - AlphaOf(guo.GetPixel(x, y))) > 128)
                ++differing;
    EXPECT_GT(differing, 40) << "different characters, different shapes";
}

TEST(TextLayoutTest, TextIsDrawnInTheFillColourWithOpacity) {
    TBitmap bitmap(60, 30);
    TCanvas canvas(bitmap);
    canvas.Fill().SetColor(0xFF0000FF);
    canvas.Font().SetSize(20);
    // The fill is fully opaque blue and the opacity is 0.5, so the strongest coverage should land
    // near half of 255.
    canvas.FillText(TRectF(0, 0, 60, 30), "HH", false, 0.5f, TTextAlign::Leading);
    int strongest = 0;
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 60; ++x) {
            const TAlphaColor c = bitmap.GetPixel(x, y);
            if (AlphaOf(c) > strongest) strongest = AlphaOf(c);
            if (AlphaOf(c) > 0) {
                // Even faint edge pixels keep a strong blue channel, so coverage shows up in alpha
                // rather than as a darker colour.
                EXPECT_GT(BlueOf(c), 200);
            }
        }
    EXPECT_NEAR(strongest, 128, 2);
}

TEST(TextLayoutTest, CaretPositionsCountCodePoints) {
    TTextLayout layout;
    layout.SetFont(TFont(TFont::DefaultFamily, 20));
    layout.SetText("中文ab");
    layout.SetTopLeft({5, 7});
    EXPECT_NEAR(layout.CaretRect(0).Left, 5, 0.01);
    // Two ideographs, each one em wide at size 20, starting from left 5 put index 2 near 45.
    EXPECT_NEAR(layout.CaretRect(2).Left, 45, 0.5) << "after two ideographs";
    EXPECT_GT(layout.CaretRect(2).Height(), 15);
    EXPECT_NEAR(layout.CaretRect(4).Left, layout.TextRect().Right, 0.01);
    EXPECT_NEAR(layout.CaretRect(99).Left, layout.TextRect().Right, 0.01) << "clamped";

    for (int index = 0; index <= 4; ++index) {
        const TRectF caret = layout.CaretRect(index);
        // A point half a unit right of each caret and 5 units down must map back to that same
        // index.
        EXPECT_EQ(layout.PositionAtPoint({caret.Left + 0.5f, caret.Top + 5}), index);
    }
    EXPECT_EQ(layout.PositionAtPoint({-50, 10}), 0);
    EXPECT_EQ(layout.PositionAtPoint({500, 10}), 4);

    // Length 2 from code point 1 covers the second ideograph and "a": one rectangle on the single
    // line, from caret 1 to caret 3.
    const std::vector<TRectF> region = layout.RegionForRange(1, 2);
    ASSERT_EQ(region.size(), 1u);
    EXPECT_NEAR(region[0].Left, layout.CaretRect(1).Left, 0.01);
    EXPECT_NEAR(region[0].Right, layout.CaretRect(3).Left, 0.01);
}

TEST(TextLayoutTest, SelectionRegionCoversEveryWrappedLine) {
    TTextLayout layout;
    layout.SetText(Sentence);
    layout.SetWordWrap(true);
    layout.SetMaxSize({80, 500});
    // The range 0..43 is the whole sentence, so one rectangle is expected per wrapped line.
    const std::vector<TRectF> region = layout.RegionForRange(0, 43);
    EXPECT_EQ(int(region.size()), layout.LineCount());
}

TEST(TextLayoutTest, OutlinesMatchTheTextPlacement) {
    TTextLayout layout;
    layout.SetText("Ok");
    layout.SetFont(TFont(TFont::DefaultFamily, 30));
    layout.SetTopLeft({100, 50});
    TPathData path;
    layout.ConvertToPath(path);
    ASSERT_FALSE(path.IsEmpty());
    const TRectF ink = path.GetBounds();
    const TRectF box = layout.TextRect();
    // The outline may spill one unit past the box sideways but must stay inside it vertically.
    EXPECT_GE(ink.Left, box.Left - 1);
    EXPECT_LE(ink.Right, box.Right + 1);
    EXPECT_GE(ink.Top, box.Top);
    EXPECT_LE(ink.Bottom, box.Bottom);
    EXPECT_GT(ink.Width(), 20);
}

TEST(TextLayoutTest, DamagedUtf8IsShownNotDropped) {
    TTextLayout layout;
    // The bytes 0xFF and 0xFE never occur in valid UTF-8, so the text holds two invalid bytes
    // between valid letters.
    layout.SetText(std::string("ab\xFF\xFE"
                               "cd"));
    EXPECT_GT(layout.TextWidth(), 0);
    // A point far to the right maps to at least 4, so the invalid bytes still take up positions in
    // the text.
    EXPECT_GE(layout.PositionAtPoint({1000, 5}), 4);
}

TEST(TextLayoutTest, ThreadsMeasureIndependently) {
    const auto measure = [] {
        TTextLayout layout;
        layout.SetText("并行 measuring 测试");
        return layout.TextWidth();
    };
    const float expected = measure();
    // Each thread writes only its own slot, and both are read only after join.
    float results[2] = {};
    std::thread first([&] {
        for (int i = 0; i < 20; ++i)
            results[0] = measure();
    });
    std::thread second([&] {
        for (int i = 0; i < 20; ++i)
            results[1] = measure();
    });
    first.join();
    second.join();
    // The comparison is exact: every run shapes the same text with the same font, so any drift
    // between threads shows as a mismatch.
    EXPECT_EQ(results[0], expected);
    EXPECT_EQ(results[1], expected);
}

/// Black text on white at a left edge that falls between pixels.
TBitmap RenderLine(const std::string& text, float size, float left) {
    TBitmap bitmap(160, 24);
    bitmap.Clear(TAlphaColors::White);
    TCanvas canvas(bitmap);
    TTextLayout layout;
    layout.SetFont(TFont(TFont::DefaultFamily, size));
    layout.SetColor(TAlphaColors::Black);
    // A top of 2 keeps the glyphs inside the 24 rows of the picture.
    layout.SetTopLeft({left, 2});
    layout.SetText(text);
    layout.RenderLayout(canvas);
    return bitmap;
}

/// The ink-weighted centre of each run of inked columns, left to right.
std::vector<double> StemCentres(const TBitmap& bitmap) {
    std::vector<double> centres;
    double weight = 0, moment = 0;
    // The loop runs to x == Width, one past the last column, where the inner loop is skipped, so a
    // run that touches the right edge is still closed and recorded.
    for (int x = 0; x <= bitmap.Width(); ++x) {
        double ink = 0;
        for (int y = 0; x < bitmap.Width() && y < bitmap.Height(); ++y)
            ink += 255 - GreenOf(bitmap.GetPixel(x, y));
        // Each inked column adds to the weight and to the moment; the first blank column after a
        // run turns moment / weight into that run's centre.
        if (ink > 0) {
            weight += ink;
            moment += ink * x;
        } else if (weight > 0) {
            centres.push_back(moment / weight);
            weight = moment = 0;
        }
    }
    return centres;
}

TEST(TextLayoutTest, SmallLatinGlyphsKeepEvenGapsWhileCjkStaysOnWholePixels) {
    // "l" and a space advance by a fraction of a pixel: glyphs snapped to whole pixels
    // would stand alternately a pixel nearer and further apart.
    for (const float size : {10.0f, 12.0f, 13.0f}) {
        SCOPED_TRACE(size);
        // Ten l's start at left 3.3, so every stem begins between pixels and ten centres are
        // expected.
        const std::vector<double> stems = StemCentres(RenderLine("l l l l l l l l l l", size, 3.3f));
        ASSERT_EQ(stems.size(), 10u);
        double narrowest = 1e9, widest = 0;
        for (std::size_t i = 1; i < stems.size(); ++i) {
            narrowest = std::min(narrowest, stems[i] - stems[i - 1]);
            widest = std::max(widest, stems[i] - stems[i - 1]);
        }
        // The gaps may differ by less than 0.4 of a pixel, whereas snapping each glyph to whole
        // pixels would make them differ by about one.
        EXPECT_LT(widest - narrowest, 0.4) << "gaps from " << narrowest << " to " << widest;
    }
    // An ideograph after a Latin letter, starting between pixels, looks exactly as it
    // does at the nearest whole pixel.
    const TBitmap alone = RenderLine("中", 12, 20);
    TTextLayout measure;
    measure.SetFont(TFont(TFont::DefaultFamily, 12));
    measure.SetText("a中");
    // start is chosen so that the ideograph following "a" begins at 20.4, between pixels.
    const float start = 20.4f - measure.CaretRect(1).Left;
    const TBitmap after = RenderLine("a中", 12, start);
    // shift is how far the ideograph's rounded start lies from 20. Here round(20.4) - 20 = 0, so
    // the two pictures are compared column for column.
    const int shift = int(std::lround(start + measure.CaretRect(1).Left)) - 20;
    int differing = 0;
    for (int y = 0; y < alone.Height(); ++y)
        for (int x = 21; x < 40; ++x)
            if (alone.GetPixel(x, y) != after.GetPixel(x + shift, y)) ++differing;
    EXPECT_EQ(differing, 0);
}

} // namespace
} // namespace kokit::fw
