/*
 * Tests for stroke brushes, gradients and text settings. They check that OnChanged fires once per
 * real change and not for values already held, and once for a whole Assign. They also check that
 * copies do not take the handler, how dash patterns are derived, and how gradient colours are
 * interpolated.
 */
#include <kokit/framework/Brush.h>
#include <kokit/framework/TextSettings.h>

#include "GraphicsTestSupport.h"

#include <gtest/gtest.h>

#include <functional>

namespace kokit::fw {
namespace {

TEST(BrushTest, SettersNotifyOnlyOnRealChanges) {
    TStrokeBrush stroke;
    int changes = 0;
    stroke.OnChanged = [&] { ++changes; };
    TGradient gradient;
    gradient.Style = TGradientStyle::Radial;
    TBitmap picture(2, 2);

    // Each setter sets a value different from the default, so its first call must notify; the
    // counts accumulate, so setter i leaves i + 1 changes.
    const std::vector<std::function<void()>> setters{
        [&] { stroke.SetKind(TBrushKind::Gradient); },
        [&] { stroke.SetColor(0xFF123456); },
        [&] { stroke.SetGradient(gradient); },
        [&] { stroke.SetBitmap(picture); },
        [&] { stroke.SetWrapMode(TWrapMode::TileStretch); },
        [&] { stroke.SetThickness(3); },
        [&] { stroke.SetCap(TStrokeCap::Round); },
        [&] { stroke.SetJoin(TStrokeJoin::Bevel); },
        [&] { stroke.SetDash(TStrokeDash::DashDot); },
        [&] {
            stroke.SetCustomDash({2, 1});
        },
    };
    for (std::size_t i = 0; i < setters.size(); ++i) {
        setters[i]();
        EXPECT_EQ(changes, int(i) + 1) << "setter " << i << " changes";
        // Repeating the same value must not notify again.
        setters[i]();
        EXPECT_EQ(changes, int(i) + 1) << "setter " << i << " repeated";
    }
}

TEST(BrushTest, AssignCopiesValuesAndNotifiesOnce) {
    TStrokeBrush source(TBrushKind::Solid, 0xFFFF0000);
    source.SetThickness(4);
    source.SetDash(TStrokeDash::Dot);
    int sourceChanges = 0;
    source.OnChanged = [&] { ++sourceChanges; };

    TStrokeBrush target;
    int changes = 0;
    target.OnChanged = [&] { ++changes; };
    // Assign copies colour, thickness and dash but reports them as one change.
    target.Assign(source);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(target.Color(), 0xFFFF0000u);
    EXPECT_EQ(target.Thickness(), 4);
    EXPECT_EQ(target.Dash(), TStrokeDash::Dot);
    // Assignment from a source equal in every value must not notify.
    target = source;
    EXPECT_EQ(changes, 1) << "nothing differs";

    // The copy is made with the handler set on source, yet the copy gets none, and copying does
    // not fire source's handler.
    const TStrokeBrush copy(source);
    EXPECT_FALSE(copy.OnChanged) << "a copy does not inherit the handler";
    EXPECT_EQ(sourceChanges, 0);
}

TEST(BrushTest, DashPatternsScaleWithThicknessAndRejectUnusableCustomOnes) {
    TStrokeBrush stroke;
    EXPECT_TRUE(stroke.DashPattern().empty());
    stroke.SetDash(TStrokeDash::DashDotDot);
    // At the default thickness the DashDotDot pattern is dash 3, gap 1, dot 1, gap 1, dot 1, gap
    // 1.
    EXPECT_EQ(stroke.DashPattern(), (std::vector<float>{3, 1, 1, 1, 1, 1}));
    stroke.SetDash(TStrokeDash::Custom);
    // A custom pattern of all zeros, or one with a negative entry, gives an empty pattern, which
    // draws a solid line.
    stroke.SetCustomDash({0, 0});
    EXPECT_TRUE(stroke.DashPattern().empty()) << "all-zero pattern draws solid";
    stroke.SetCustomDash({2, -1});
    EXPECT_TRUE(stroke.DashPattern().empty());
    // A negative thickness is clamped to 0, and a zero-thickness stroke is invisible.
    stroke.SetThickness(-2);
    EXPECT_EQ(stroke.Thickness(), 0);
    EXPECT_FALSE(stroke.IsVisible());
}

TEST(BrushTest, GradientInterpolatesBetweenUnsortedPoints) {
    TGradient gradient;
    // Points are listed out of order; interpolation must sort them by offset.
    gradient.Points = {{TAlphaColors::White, 1}, {0x00000000, 0}};
    // Halfway from transparent black to white, all four channels reach about 0x80, so channels are
    // interpolated straight, not premultiplied.
    EXPECT_COLOR_NEAR(gradient.InterpolateColor(0.5f), 0x80808080, 1);
    // Positions outside 0..1 clamp to the end colours.
    EXPECT_EQ(gradient.InterpolateColor(-1), 0x00000000u);
    EXPECT_EQ(gradient.InterpolateColor(2), TAlphaColors::White);
}

TEST(TextSettingsTest, FontChangesAndAssignReachOnChanged) {
    TTextSettings settings;
    int changes = 0;
    settings.OnChanged = [&] { ++changes; };
    // The second SetSize(20) changes nothing, so the font and the word wrap produce two changes.
    settings.Font().SetSize(20);
    settings.Font().SetSize(20);
    settings.SetWordWrap(true);
    EXPECT_EQ(changes, 2);

    TTextSettings other;
    other.Font().SetFamily("DejaVu Sans");
    other.SetFontColor(0xFFE33636);
    other.SetTrimming(TTextTrimming::Word);
    // Family, colour and trimming all change, but Assign notifies only once.
    settings.Assign(other);
    EXPECT_EQ(changes, 3) << "one notification for the whole assignment";
    EXPECT_EQ(settings.Font().Family(), "DejaVu Sans");
    EXPECT_EQ(settings.FontColor(), 0xFFE33636u);

    // An empty family falls back to TFont::DefaultFamily, and the font copied in by Assign still
    // reports to these settings.
    settings.Font().SetFamily("");
    EXPECT_EQ(settings.Font().Family(), TFont::DefaultFamily);
    EXPECT_EQ(changes, 4) << "the copied font still reports to its settings";
}

} // namespace
} // namespace kokit::fw
