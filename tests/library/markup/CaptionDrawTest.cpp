// Draws captions and compares them, pixel for pixel, with the same pieces drawn by hand
// where the layout rules say they belong.

#include <kokit/markup/CaptionMarkup.h>

#include <kokit/framework/Bitmap.h>
#include <kokit/framework/Canvas.h>
#include <kokit/framework/TextSettings.h>

#include <gtest/gtest.h>

namespace kokit {
namespace {

using fw::TTextAlign;

constexpr fw::TAlphaColor Ink = 0xFF000000;
constexpr fw::TAlphaColor MarkRed = 0xFFE33636;
constexpr float FontSize = 16;
constexpr int CanvasWidth = 200, CanvasHeight = 80;

class CaptionDrawTest : public ::testing::Test {
protected:
    CaptionDrawTest() {
        Settings.Font().SetSize(FontSize);
        Settings.SetFontColor(Ink);
        Settings.SetHorzAlign(TTextAlign::Leading);
        Settings.SetVertAlign(TTextAlign::Leading);
        Settings.SetWordWrap(false);
        Measure.Font().SetSize(FontSize);
    }

    void Draw(const fw::TRectF& rect, const std::string& caption, bool markupOn = true) {
        fw::TCanvas& canvas = Actual.Canvas();
        canvas.BeginScene();
        DrawCaptionText(canvas, rect, caption, markupOn, 1, Settings);
        canvas.EndScene();
    }
    /// Draws a caption the way the expected layout places it: leading in the given rect.
    void DrawExpectedCaption(const fw::TRectF& rect, const std::string& caption) {
        fw::TTextSettings leading = Settings;
        leading.SetHorzAlign(TTextAlign::Leading);
        leading.SetVertAlign(TTextAlign::Leading);
        fw::TCanvas& canvas = Expected.Canvas();
        canvas.BeginScene();
        DrawCaptionText(canvas, rect, caption, false, 1, leading);
        canvas.EndScene();
    }
    /// Draws one piece of text on one line with its top-left at (x, y).
    void DrawExpected(const std::string& piece, fw::TAlphaColor color, float x, float y) {
        fw::TCanvas& canvas = Expected.Canvas();
        canvas.BeginScene();
        canvas.Font().Assign(Settings.Font());
        canvas.Fill().SetColor(color);
        canvas.FillText({x, y, float(CanvasWidth), float(CanvasHeight)}, piece, false, 1,
                        TTextAlign::Leading, TTextAlign::Leading);
        canvas.EndScene();
    }
    float Width(const std::string& text) { return Measure.TextWidth(text); }
    float Height(const std::string& text) { return Measure.TextHeight(text); }

    bool HasPixelOf(fw::TAlphaColor color) {
        for (int y = 0; y < Actual.Height(); ++y)
            for (int x = 0; x < Actual.Width(); ++x)
                if (Actual.GetPixel(x, y) == color) return true;
        return false;
    }

    fw::TTextSettings Settings;
    fw::TBitmap Actual{CanvasWidth, CanvasHeight};
    fw::TBitmap Expected{CanvasWidth, CanvasHeight};
    fw::TBitmap MeasureTarget{1, 1};
    fw::TCanvas Measure{MeasureTarget};
};

TEST_F(CaptionDrawTest, TwoColoursOnOneLine) {
    Draw({0, 0, 200, 40}, "功能展示<font color=\"#E33636\">（1）</font>");
    DrawExpected("功能展示", Ink, 0, 0);
    DrawExpected("（1）", MarkRed, Width("功能展示"), 0);
    EXPECT_TRUE(Actual.Equals(Expected));
    EXPECT_TRUE(HasPixelOf(MarkRed));
}

struct ColourCase {
    const char* Caption;
    std::vector<std::pair<std::string, fw::TAlphaColor>> Pieces; // drawn one after another
};

TEST_F(CaptionDrawTest, RunsTakeTheirColoursAndReturnToTheDefault) {
    const ColourCase cases[] = {
        {"a<font color=\"#E33636\">bc</font>d", {{"a", Ink}, {"bc", MarkRed}, {"d", Ink}}},
        {"a<font color=\"red\">bc</font>d", {{"a", Ink}, {"bc", Ink}, {"d", Ink}}},
        {"a<b>bc</b>d", {{"a", Ink}, {"<b>bc", Ink}, {"d", Ink}}},
    };
    for (const ColourCase& c : cases) {
        Actual.Clear(0);
        Expected.Clear(0);
        Draw({0, 0, 200, 40}, c.Caption);
        float x = 0;
        for (const auto& [piece, color] : c.Pieces) {
            DrawExpected(piece, color, x, 0);
            x += Width(piece);
        }
        EXPECT_TRUE(Actual.Equals(Expected)) << c.Caption;
    }
}

TEST_F(CaptionDrawTest, WithMarkupOffTagsAreDrawnAsWritten) {
    const std::string caption = "a<font color=\"#E33636\">b";
    Draw({0, 0, 200, 40}, caption, false);
    DrawExpected(caption, Ink, 0, 0);
    EXPECT_TRUE(Actual.Equals(Expected));
}

TEST_F(CaptionDrawTest, EllipsisEndsTheCaption) {
    // Room for "abcd..." but not for "abcde...": later runs, even short ones, are dropped.
    const float right = Width("abcd...") + 0.5f;
    ASSERT_GT(Width("abcde..."), right);
    Draw({0, 0, right, 40}, "abcdefghijkl<font color=\"#E33636\">Z</font>");
    DrawExpected("abcd...", Ink, 0, 0);
    EXPECT_TRUE(Actual.Equals(Expected));
    EXPECT_FALSE(HasPixelOf(MarkRed));
}

TEST_F(CaptionDrawTest, MeasuredWidthIsTheRoomTheCaptionNeedsWhole) {
    // Blanks between runs take the room of "_": the plain text alone measures too little.
    const std::string caption = "Kokit <font color=\"#E33636\">系列</font> 控件";
    const float width = MeasureCaptionWidth(Settings.Font(), caption);
    ASSERT_GT(width, Width(StripCaptionMarkup(caption)));
    Draw({0, 0, width, 40}, caption);
    EXPECT_EQ(Actual.GetPixel(int(width) + 1, 8), 0u) << "nothing beyond the measure";
    EXPECT_TRUE(HasPixelOf(MarkRed));
    fw::TBitmap whole = Actual;
    Actual.Clear(0);
    Draw({0, 0, width - 1, 40}, caption);
    EXPECT_FALSE(Actual.Equals(whole)) << "one unit less and the caption is shortened";

    // Centred, the pen starts by the plain text's width, so the runs need more room: drawn
    // whole, the caption is the leading one moved to where centring puts the pen.
    const float plain = Width(StripCaptionMarkup(caption));
    const auto centredIsWhole = [&](float box) {
        Settings.SetHorzAlign(TTextAlign::Center);
        Actual.Clear(0);
        Draw({0, 0, box, 40}, caption);
        fw::TBitmap centred = Actual;
        Settings.SetHorzAlign(TTextAlign::Leading);
        Actual.Clear(0);
        const float start = (box - plain) / 2;
        Draw({start, 0, start + width + 1, 40}, caption);
        return centred.Equals(Actual);
    };
    const float centred = MeasureCaptionWidth(Settings.Font(), caption, TTextAlign::Center);
    EXPECT_GT(centred, width);
    EXPECT_TRUE(centredIsWhole(centred));
    EXPECT_FALSE(centredIsWhole(centred - 1));
}

TEST_F(CaptionDrawTest, WrappingMovesTheLastIdeographWithAClosingComma) {
    Settings.SetWordWrap(true);
    // "一二三四" fits the line, "，" does not and may not start the next one. The box is
    // one line high: the second line is drawn below it all the same.
    const float right = Width("一二三四") + 1;
    ASSERT_GT(Width("一二三四，"), right);
    Draw({0, 0, right, Height("一")}, "一二三四，五");
    DrawExpected("一二三", Ink, 0, 0);
    DrawExpected("四，五", Ink, 0, Height("四，五"));
    EXPECT_TRUE(Actual.Equals(Expected));
}

TEST_F(CaptionDrawTest, WrappingKeepsAnEnglishWordWhole) {
    Settings.SetWordWrap(true);
    const float right = Width("Hello wor") + 0.5f;
    ASSERT_GT(Width("Hello worl"), right);
    Draw({0, 0, right, 40}, "Hello world<font color=\"#E33636\">!</font>");
    DrawExpected("Hello ", Ink, 0, 0);
    DrawExpected("world", Ink, 0, Height("world"));
    // The run after the wrapped one continues on the last line, just after it.
    DrawExpected("!", MarkRed, Width("world"), Height("world"));
    EXPECT_TRUE(Actual.Equals(Expected));
}

TEST_F(CaptionDrawTest, WrappingMovesAWordThatOpensARunMidLineWhole) {
    Settings.SetWordWrap(true);
    // The run's first word starts after a blank, or right after an earlier run: either
    // way it is a whole word and goes to the next line rather than being split.
    const std::pair<const char*, const char*> cases[] = {{"Hello ", "Hello "}, {"Hello", "Hello"}};
    for (const auto& [first, shown] : cases) {
        const float right = Width(std::string(first) + "re") + 0.5f;
        ASSERT_GT(Width(std::string(first) + "red"), right);
        Actual.Clear(0);
        Expected.Clear(0);
        Draw({0, 0, right, 40}, std::string(first) + "<font color=\"#E33636\">red</font>");
        DrawExpected(shown, Ink, 0, 0);
        DrawExpected("red", MarkRed, 0, Height("red"));
        EXPECT_TRUE(Actual.Equals(Expected)) << first;
    }
}

TEST_F(CaptionDrawTest, WrappingStartsARunOnTheNextLineWhenNothingFits) {
    Settings.SetWordWrap(true);
    const float right = Width("一二三") + 1;
    Draw({0, 0, right, 40}, "一二三<font color=\"#E33636\">四五</font>");
    DrawExpected("一二三", Ink, 0, 0);
    DrawExpected("四五", MarkRed, 0, Height("四五"));
    EXPECT_TRUE(Actual.Equals(Expected));
}

struct AlignCase {
    TTextAlign Horz, Vert;
    fw::TRectF Rect;
    const char* Caption;
    fw::TPointF Pen;
};

TEST_F(CaptionDrawTest, AlignmentPlacesThePenButNeverLeftOfZero) {
    const float w = Width("Kokit"), h = Height("Kokit");
    const float wide = Width("Kokit Kokit Kokit");
    const AlignCase cases[] = {
        {TTextAlign::Center, TTextAlign::Center, {0, 0, 100, 40}, "Kokit", {(100 - w) / 2, (40 - h) / 2}},
        {TTextAlign::Trailing, TTextAlign::Trailing, {0, 0, 100, 40}, "Kokit", {100 - w - 1, 40 - h}},
        // A centred caption wider than its box starts left of the box by half the overflow...
        {TTextAlign::Center, TTextAlign::Leading, {60, 0, 90, 40}, "Kokit Kokit Kokit",
         {60 + (30 - wide) / 2, 0}},
        // ...but never left of the canvas, and never above it.
        {TTextAlign::Center, TTextAlign::Center, {5, 2, 35, 6}, "Kokit Kokit Kokit", {0, 0}},
    };
    ASSERT_GT(60 + (30 - wide) / 2, 0.0f);
    for (const AlignCase& c : cases) {
        Actual.Clear(0);
        Expected.Clear(0);
        Settings.SetHorzAlign(c.Horz);
        Settings.SetVertAlign(c.Vert);
        Draw(c.Rect, c.Caption);
        DrawExpectedCaption({c.Pen.X, c.Pen.Y, c.Rect.Right, c.Rect.Bottom}, c.Caption);
        EXPECT_TRUE(Actual.Equals(Expected)) << c.Caption << " in box from x " << c.Rect.Left;
    }
}

TEST_F(CaptionDrawTest, EmptyCaptionDrawsNothingAndLeavesTheCanvasAlone) {
    fw::TCanvas& canvas = Actual.Canvas();
    canvas.Font().SetSize(33);
    canvas.Fill().SetColor(0xFF00FF00);
    Draw({0, 0, 200, 40}, "");
    EXPECT_TRUE(Actual.Equals(Expected));
    EXPECT_EQ(canvas.Font().Size(), 33);
    EXPECT_EQ(canvas.Fill().Color(), 0xFF00FF00u);

    Draw({0, 0, 200, 40}, "<font color=\"#E33636\">x");
    EXPECT_EQ(canvas.Font().Size(), 33) << "a drawn caption restores the caller's font";
    EXPECT_EQ(canvas.Fill().Color(), 0xFF00FF00u);
}

TEST_F(CaptionDrawTest, MeasureTextHeight) {
    Measure.Font().SetSize(FontSize);
    const std::string text = "一二三四五六七八";
    const float line = MeasureTextHeight(Measure, text, false, 0);
    EXPECT_GT(line, 0);
    EXPECT_FLOAT_EQ(MeasureTextHeight(Measure, text, true, 0), line) << "width 0: no wrapping";
    EXPECT_FLOAT_EQ(MeasureTextHeight(Measure, text, false, 30), line);
    EXPECT_GT(MeasureTextHeight(Measure, text, true, 30), 3 * line);
    EXPECT_EQ(MeasureTextHeight(Measure, "", true, 30), 0);
}

} // namespace
} // namespace kokit
