// TKoSignaturePad driven by pointer events on a headless form, with the framework clock
// setting the writing speed.

#include <kokit/visual/KoSignaturePad.h>

#include <kokit/framework/backend/HeadlessApplication.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace kokit {
namespace {

constexpr fw::TAlphaColor Red = 0xFFFF0000;
constexpr fw::TAlphaColor Blue = 0xFF0000FF;

class KoSignaturePadTest : public ::testing::Test {
protected:
    KoSignaturePadTest() {
        Form = Headless.App().CreateForm<fw::TForm>();
        Form->SetClientSize({300, 200});
        Form->Show();
        Pad = new TKoSignaturePad(Form);
        Pad->SetParent(Form);
        Pad->SetBounds(0, 0, 200, 100);
    }
    /// A stroke through the points, msPerStep apart on the clock.
    void Stroke(std::initializer_list<fw::TPointF> points, int msPerStep = 10) {
        bool first = true;
        for (fw::TPointF p : points) {
            if (first) {
                Headless.MouseDown(*Form, p);
            } else {
                Headless.Clock().Advance(msPerStep);
                Headless.MouseMove(*Form, p);
            }
            first = false;
        }
        Headless.MouseUp(*Form, *std::prev(points.end()));
    }
    // Six points alternating 20 units up and down, giving five legs that start at x 20 on the pad.
    void Zigzag(float y = 50) {
        Stroke({{20, y}, {40, y - 20}, {60, y}, {80, y - 20}, {100, y}, {120, y - 20}});
    }
    // Counts pixels with non-zero alpha, so ink of any colour or blend counts once.
    int InkedPixels(const fw::TBitmap& b) {
        int n = 0;
        for (int y = 0; y < b.Height(); ++y)
            for (int x = 0; x < b.Width(); ++x) n += (b.GetPixel(x, y) >> 24) != 0;
        return n;
    }
    int Ink() { return InkedPixels(*Pad->FSignatureBitmap()); }
    // Counts exact colour matches only, so blended edge pixels are left out. These counts compare
    // strokes of one colour, not total ink.
    int Count(fw::TAlphaColor color) {
        const fw::TBitmap& b = *Pad->FSignatureBitmap();
        int n = 0;
        for (int y = 0; y < b.Height(); ++y)
            for (int x = 0; x < b.Width(); ++x) n += b.GetPixel(x, y) == color;
        return n;
    }

    fw::THeadlessApplication Headless;
    fw::TForm* Form = nullptr;
    TKoSignaturePad* Pad = nullptr;
};

TEST_F(KoSignaturePadTest, TapAddsThreePointsAndDrawsNothing) {
    Pad->clear();
    // A click gives a press and a release on one spot.
    Headless.Click(*Form, {50, 50});
    EXPECT_EQ(Pad->StrokePointCount(), 3u);
    EXPECT_EQ(Ink(), 0);
    EXPECT_FALSE(Pad->IsEmpty());
    EXPECT_FALSE(Pad->Undo()) << "a tap leaves nothing to undo";
}

TEST_F(KoSignaturePadTest, WidthFollowsSpeed) {
    // Speed in units/ms paired with the expected width: 4 when still, falling to 1 at 3 units/ms
    // and staying there at 10.
    const std::pair<float, float> cases[] = {{0, 4}, {1, 2}, {3, 1}, {10, 1}};
    for (const auto& [speed, width] : cases) EXPECT_FLOAT_EQ(Pad->strokeWidth(speed), width) << speed;

    TTimedPoint a, b;
    a.x = 0;
    b.x = 30;
    a.timestamp = b.timestamp = 100;
    // Equal timestamps yield 0 instead of a speed.
    EXPECT_EQ(b.velocityFrom(a), 0) << "one millisecond";
    b.timestamp = 90;
    EXPECT_EQ(b.velocityFrom(a), 0) << "a clock that went back";
    b.timestamp = 110;
    // 30 units over 10 ms is 3 units/ms.
    EXPECT_FLOAT_EQ(b.velocityFrom(a), 3);
}

TEST_F(KoSignaturePadTest, SlowStrokesAreThickAndFastOnesThin) {
    Pad->clear();
    EXPECT_FLOAT_EQ(Pad->LastWidth(), 2.5f) << "the first curve after clear starts at 2.5";
    // 28 units per 1000 ms is nearly standing still; per 2 ms it is 14 units/ms.
    Stroke({{20, 50}, {40, 30}, {60, 50}, {80, 30}, {100, 50}, {120, 30}}, 1000);
    const int slow = Ink();
    // A near-zero speed pushes the width toward the maximum of 4.
    EXPECT_GT(Pad->LastWidth(), 3.5f);
    Pad->clear();
    // At about 14 units/ms the width settles at the minimum of 1. The thinner line leaves under
    // two thirds of the slow stroke's ink.
    Stroke({{20, 50}, {40, 30}, {60, 50}, {80, 30}, {100, 50}, {120, 30}}, 2);
    EXPECT_FLOAT_EQ(Pad->LastWidth(), 1);
    EXPECT_LT(Ink(), slow * 2 / 3);
    // There is no clear before this slow stroke, so it starts from the fast stroke's speed.
    Stroke({{20, 50}, {40, 30}, {60, 50}, {80, 30}}, 1000);
    EXPECT_GT(Pad->LastWidth(), 3) << "speed carries over between strokes, filtered";
}

TEST_F(KoSignaturePadTest, DabsOnlyAlongCurvesOfOneUnitOrMore) {
    Pad->clear();
    TTimedPoint s, c1, c2, e;
    s.x = c1.x = c2.x = 50;
    s.y = c1.y = c2.y = 50;
    // e starts as a copy of s. The curve keeps the addresses of all four points, so changing e.x
    // later changes the curve without a new SetBezier.
    e = s;
    // Moving the end half a unit gives a curve 0.5 long.
    e.x = 50.5f;
    TBezier curve;
    curve.SetBezier(&s, &c1, &c2, &e);
    Pad->addBezier(curve, 3, 3);
    EXPECT_EQ(Ink(), 0) << "half a unit long";
    // Putting e back on s collapses the curve to one spot.
    e.x = 50;
    EXPECT_EQ(curve.Length(), 1) << "a curve on one spot counts one unit";
    Pad->addBezier(curve, 3, 3);
    EXPECT_GT(Ink(), 0);
    EXPECT_NE(Pad->FSignatureBitmap()->GetPixel(50, 50) >> 24, 0u) << "one dab at its start";
}

TEST_F(KoSignaturePadTest, ColourChangeKeepsOldStrokesAndUndoRemovesTheNewest) {
    Pad->clear();
    Pad->SetSignColor(Red);
    Zigzag(40);
    // Counted after the first stroke, before any blue exists.
    const int redOnly = Count(Red);
    EXPECT_GT(redOnly, 50);
    Pad->SetSignColor(Blue);
    Zigzag(90);
    // Changing the colour leaves the earlier red pixels as they were.
    EXPECT_EQ(Count(Red), redOnly);
    EXPECT_GT(Count(Blue), 50);

    // Each Undo removes the newest remaining stroke and redraws the rest, so two strokes take two
    // Undo calls and a third returns false.
    EXPECT_TRUE(Pad->Undo());
    EXPECT_EQ(Count(Blue), 0);
    EXPECT_EQ(Count(Red), redOnly) << "the older stroke is drawn again as it was";
    EXPECT_TRUE(Pad->Undo());
    EXPECT_EQ(Ink(), 0);
    EXPECT_TRUE(Pad->IsEmpty());
    EXPECT_FALSE(Pad->Undo());
}

TEST_F(KoSignaturePadTest, ManyStrokesReuseTheirPoints) {
    Pad->clear();
    for (int i = 0; i < 10; ++i) Zigzag();
    // After ten strokes the pool of owned points has reached its working size; a further thousand
    // strokes must not grow it.
    const std::size_t warmed = Pad->OwnedPointCount();
    for (int i = 0; i < 1000; ++i) Zigzag();
    EXPECT_EQ(Pad->OwnedPointCount(), warmed);
    EXPECT_LE(warmed, 12u);
}

TEST_F(KoSignaturePadTest, ResizeKeepsTheInkAndClearViewNeedsNoPicture) {
    Pad->clear();
    Zigzag();
    const int before = Ink();
    // Growing the pad to 250 × 120 resizes the bitmap but keeps every inked pixel.
    Pad->SetSize(250, 120);
    EXPECT_EQ(Pad->FSignatureBitmap()->Width(), 250);
    EXPECT_EQ(Ink(), before);

    // Built with no owner and never sized, so it has no bitmap at all.
    TKoSignaturePad unsized(nullptr);
    EXPECT_EQ(unsized.FSignatureBitmap(), nullptr);
    EXPECT_NO_THROW(unsized.clearView());
    EXPECT_TRUE(unsized.IsEmpty());
}

TEST_F(KoSignaturePadTest, LeavingEndsTheStrokeAndALaterReleaseAddsNothing) {
    Pad->clear();
    Headless.MouseDown(*Form, {20, 50});
    // Moves to (40, 20), (60, 30), (80, 40) and (100, 50), all inside the 200 × 100 pad, 10 ms
    // apart.
    for (float x : {40.0f, 60.0f, 80.0f, 100.0f}) {
        Headless.Clock().Advance(10);
        Headless.MouseMove(*Form, {x, x / 2});
    }
    Headless.MouseMove(*Form, {260, 150}); // off the pad
    EXPECT_FALSE(Pad->IsEmpty()) << "the stroke ended where the pointer left";
    const int ink = Ink();
    Headless.MouseUp(*Form, {260, 150});
    EXPECT_EQ(Ink(), ink) << "no line to the release point";
}

TEST_F(KoSignaturePadTest, SvgMatchesThePngInARealSvgReader) {
    // The test needs the external rsvg-convert tool on the path and is skipped without it.
    if (std::system("command -v rsvg-convert >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "rsvg-convert (librsvg2-bin, see scripts/setup.sh) is not installed";
    Pad->clear();
    Pad->SetSignColor(Blue);
    Zigzag(60);
    Stroke({{30, 80}, {70, 85}, {110, 70}, {150, 90}, {180, 75}}, 30);
    // Naming the directory after the process id keeps parallel test processes apart.
    const auto dir = std::filesystem::temp_directory_path() / ("kokit-svg-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    const std::string svg = (dir / "sign.svg").string(), png = (dir / "sign.png").string();
    Pad->SaveToSvg(svg);
    // Paths are single-quoted for the shell, and stderr is sent along with stdout.
    const std::string command = "rsvg-convert -o '" + png + "' '" + svg + "' 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << "rsvg-convert rejected " << svg;
    fw::TBitmap read;
    read.LoadFromFile(png);
    const fw::TBitmap& drawn = *Pad->FSignatureBitmap();
    ASSERT_EQ(read.Width(), drawn.Width());
    ASSERT_EQ(read.Height(), drawn.Height());
    int differing = 0;
    for (int y = 0; y < drawn.Height(); ++y)
        for (int x = 0; x < drawn.Width(); ++x)
            differing += std::abs(int(read.GetPixel(x, y) >> 24) - int(drawn.GetPixel(x, y) >> 24)) > 64;
    // Fewer than one in twenty of the inked pixels may differ, and the SVG rendering must cover at
    // least nine tenths of the ink.
    EXPECT_LT(differing, InkedPixels(drawn) / 20) << "only edge pixels may differ";
    EXPECT_GT(InkedPixels(read), InkedPixels(drawn) * 9 / 10);
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace kokit
