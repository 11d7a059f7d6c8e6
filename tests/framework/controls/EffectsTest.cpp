/*
 * Shadow and glow effects are checked through the pixels they add around a blue rectangle on the
 * white form. A shadow falls to the side its direction sets, moves with its control, and stops
 * when it is disabled or deleted. A glow tints a thin band on every side in its colour and leaves
 * the control itself unchanged. Darker tells shadow pixels from both the panel and the background.
 */
#include <kokit/framework/GlowEffect.h>
#include <kokit/framework/Rectangle.h>
#include <kokit/framework/ShadowEffect.h>

#include "ControlsTestSupport.h"

#include <gtest/gtest.h>

namespace kokit::fw {
namespace {

// The panel's red and green differ, so no panel pixel can pass the grey test in Darker.
constexpr TAlphaColor Panel = 0xFF2290FC;

class EffectsTest : public TControlsTest {
protected:
    TRectangle* PanelAt(const TRectF& bounds) {
        auto* r = Add<TRectangle>(Form, bounds);
        r->Fill().SetColor(Panel);
        r->Stroke().SetKind(TBrushKind::None);
        return r;
    }
    // A shadow blended onto white stays grey with red equal to green. Requiring red below 0xF8
    // ignores faint near-white edges.
    static bool Darker(TAlphaColor c) {
        return c != Background && RedOf(c) == GreenOf(c) && RedOf(c) < 0xF8;
    }
};

TEST_F(EffectsTest, ShadowDarkensBelowTheControlAndLeavesItIntact) {
    auto* bar = PanelAt({20, 20, 180, 70});
    auto* shadow = new TShadowEffect(bar);
    shadow->SetParent(bar);
    shadow->SetDistance(3);
    shadow->SetDirection(90); // straight down
    EXPECT_EQ(Pixel(100, 45), Panel);
    // The bar's bottom edge is at y = 70, so y = 71 is the first row beneath it.
    EXPECT_TRUE(Darker(Pixel(100, 71))) << std::hex << Pixel(100, 71);
    EXPECT_TRUE(Darker(Pixel(100, 74)));
    EXPECT_EQ(Pixel(100, 85), Background); // the soft edge ends within a few units
    EXPECT_EQ(Pixel(100, 15), Background); // nothing above: the shadow falls down

    // A disabled effect paints nothing, so the row just below the bar shows the background again.
    shadow->SetEnabled(false);
    EXPECT_EQ(Pixel(100, 72), Background);
}

TEST_F(EffectsTest, MovingAShadowedControlClearsTheOldShadow) {
    auto* card = PanelAt({20, 20, 80, 80});
    (new TShadowEffect(Form))->SetParent(card);
    EXPECT_TRUE(Darker(Pixel(50, 82)));
    // The 60 × 60 card moves to (100, 100), so its new bottom edge is 160. The old spot must
    // repaint clean, with no leftover shadow.
    card->SetPosition({100, 100});
    EXPECT_EQ(Pixel(50, 82), Background);
    EXPECT_TRUE(Darker(Pixel(130, 162)));

    // The effect is the card's only child, so Children(0) is the effect.
    delete card->Children(0); // the effect goes, and its shadow with it
    EXPECT_EQ(Pixel(130, 162), Background);
}

TEST_F(EffectsTest, GlowSurroundsTheControlInItsColour) {
    auto* pill = PanelAt({60, 60, 140, 140});
    auto* glow = new TGlowEffect(pill);
    glow->SetParent(pill);
    glow->SetGlowColor(0xFFFF0000);
    // Each probe lies 3 units outside one side of the pill. A full red channel with green pulled
    // down from white shows the red glow blended over the background.
    for (const auto& [x, y] : {std::pair{100, 57}, {100, 142}, {57, 100}, {142, 100}}) {
        const TAlphaColor c = Pixel(x, y);
        EXPECT_TRUE(RedOf(c) == 0xFF && GreenOf(c) < 0xF0)
            << std::hex << c << " at " << std::dec << x << "," << y;
    }
    EXPECT_EQ(Pixel(100, 100), Panel);
    EXPECT_EQ(Pixel(100, 40), Background);
}

} // namespace
} // namespace kokit::fw
