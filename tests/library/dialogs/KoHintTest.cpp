/*
 * Checks the PlaceHint geometry, then TKoHint on a form. A hint shows only once per form and
 * control, and this stays true after the settings are reloaded from a file in a temporary app
 * directory. The form has one bubble at a time, parented to the control it points at. The bubble
 * wraps long text, flips above the control near the bottom of the form, and closes once on a
 * double tap or Back.
 */
#include <kokit/dialogs/KoHint.h>

#include "library/core/TempAppDir.h"
#include "library/dialogs/DialogTestSupport.h"

#include <kokit/data/ConfigFile.h>
#include <kokit/framework/CalloutRectangle.h>
#include <kokit/framework/Rectangle.h>

#include <gtest/gtest.h>

namespace kokit {
namespace {

using fw::TCalloutPosition;

TEST(PlaceHint, FlipsSlidesAndKeepsTheArrowOnTheBubble) {
    const fw::TSizeF form{320, 480};
    struct TCase {
        const char* What;
        THintSide Wanted;
        fw::TPointF Spot;
        TCalloutPosition Arrow;
        float Left, Top;
    };
    const fw::TSizeF content{100, 30}; // bubble 106 × 45 above or below
    // First case: 160 - 106 / 2 = 107. Second: 460 + 45 passes 480, so the bubble goes above at
    // 460 - 45 = 415. The edge cases clamp to 0 and to 320 - 106 = 214. The last case centres the
    // bubble vertically on the spot, which gives the half-pixel Top.
    const TCase cases[] = {
        {"below, centred on the spot", THintSide::Bottom, {160, 100}, TCalloutPosition::Top, 107, 100},
        {"no room below: above", THintSide::Bottom, {160, 460}, TCalloutPosition::Bottom, 107, 415},
        {"no room above: below", THintSide::Top, {160, 20}, TCalloutPosition::Top, 107, 20},
        {"near the left edge", THintSide::Bottom, {10, 100}, TCalloutPosition::Top, 0, 100},
        {"near the right edge", THintSide::Bottom, {315, 100}, TCalloutPosition::Top, 214, 100},
        {"no room right: left", THintSide::Right, {300, 100}, TCalloutPosition::Right, 183, 78.5f},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        const THintPlacement p = PlaceHint(c.Wanted, content, c.Spot, form);
        EXPECT_EQ(p.Side, c.Arrow);
        EXPECT_FLOAT_EQ(p.Bounds.Left, c.Left);
        EXPECT_FLOAT_EQ(p.Bounds.Top, c.Top);
        const bool vertical = c.Arrow == TCalloutPosition::Top || c.Arrow == TCalloutPosition::Bottom;
        const float edge = vertical ? p.Bounds.Width() : p.Bounds.Height();
        EXPECT_GT(p.ArrowOffset, 0) << "a callout reads 0 and less as other places";
        // The arrow must fit entirely along the edge it sits on.
        EXPECT_LE(p.ArrowOffset + fw::TCalloutRectangle::DefaultCalloutWidth, edge);
    }
}

// A 400 × 600 bubble on a 320 × 480 form can't fit, but its origin is still clamped to be
// non-negative.
TEST(PlaceHint, ABubbleLargerThanTheFormStillStartsInsideIt) {
    const THintPlacement p = PlaceHint(THintSide::Top, {400, 600}, {10, 10}, {320, 480});
    EXPECT_GE(p.Bounds.Left, 0);
    EXPECT_GE(p.Bounds.Top, 0);
}

class HintTest : public dialogtest::DialogTest {
protected:
    HintTest() {
        // Reads the settings from the temporary app directory made by AppDir, so no records carry
        // over from other tests.
        ConfigFileReload();
        // These names matter because shown hints are recorded per form and control.
        Form->SetName("Form24");
        Button = new fw::TRectangle(Form);
        Button->SetName("KoButton35");
        Button->SetParent(Form);
        Button->SetBounds(20, 100, 120, 40);
        Hint = new TKoHint(Form);
    }
    fw::TCalloutRectangle* Bubble() const {
        // The form holds a single bubble under this fixed name.
        return dynamic_cast<fw::TCalloutRectangle*>(Form->FindComponent("KoMyCalloutRectangle_ko"));
    }

    test::TTempAppDir AppDir; // before the form: the settings file lives here
    fw::TRectangle* Button = nullptr;
    TKoHint* Hint = nullptr;
};

TEST_F(HintTest, ShowsOncePerFormAndControlAlsoAfterARestart) {
    EXPECT_TRUE(Hint->Show(Button, "这里显示您要提示的说明的内容"));
    ASSERT_NE(Bubble(), nullptr);
    EXPECT_EQ(Bubble()->Parent(), Button) << "the bubble moves and goes with its control";
    ConfigFileReload(); // as after a restart: read back from the file
    // False means the hint was not shown, because its record survived the reload.
    EXPECT_FALSE(Hint->Show(Button, "again"));
    auto* other = new fw::TRectangle(Form);
    other->SetName("KoButton3");
    other->SetParent(Form);
    other->SetBounds(20, 200, 120, 40);
    EXPECT_TRUE(Hint->Show(other, "other"));
    EXPECT_EQ(Bubble()->Parent(), other) << "a second hint replaces the first bubble";

    // Clearing the records lets Button's hint show again through a second component on the same
    // form.
    ConfigFileClear();
    TKoHint second(Form); // another hint component on the same form
    EXPECT_TRUE(second.Show(Button, "third"));
    EXPECT_EQ(Bubble()->Parent(), Button) << "still one bubble on the form";
}

TEST_F(HintTest, LongTextWrapsSoTheBubbleIs226Wide) {
    Hint->Show(Button, "这里显示您要提示的说明的内容，如果内容很多会怎么样？这里显示您要提示的说明的内容，如果内容很多会怎么样？");
    ASSERT_NE(Bubble(), nullptr);
    // Long text wraps so that the bubble is exactly 226 wide.
    EXPECT_FLOAT_EQ(Bubble()->Width(), 226);
}

TEST_F(HintTest, NearTheBottomTheBubblePointsAtTheControlsTopEdge) {
    // With the button near the bottom there is no room below, so the arrow points down and the
    // bubble's bottom meets the button's top edge.
    Button->SetBounds(20, 660, 120, 40);
    Hint->Show(Button, "提示");
    ASSERT_NE(Bubble(), nullptr);
    EXPECT_EQ(Bubble()->CalloutPosition(), TCalloutPosition::Bottom);
    EXPECT_FLOAT_EQ(Bubble()->AbsoluteRect().Bottom, Button->AbsoluteRect().Top);
}

TEST_F(HintTest, DoubleTapAndBackRemoveTheBubbleOnce) {
    Hint->Show(Button, "提示");
    fw::TCalloutRectangle* bubble = Bubble();
    Click(bubble);
    Click(bubble);
    // Two clicks make a double tap that starts closing, so Back returns false and finds nothing to
    // cancel.
    EXPECT_FALSE(Hint->HardwareBack_CancelDialogs()) << "already closing";
    Settle();
    EXPECT_EQ(Bubble(), nullptr);
    ConfigFileClear();
    Hint->Show(Button, "提示");
    // Back returns true when it closes an open bubble; Settle then lets the deferred free run.
    EXPECT_TRUE(Hint->HardwareBack_CancelDialogs());
    Settle();
    EXPECT_EQ(Bubble(), nullptr);
}

} // namespace
} // namespace kokit
