/*
 * Tests TPushButton on a headless form: taps and focused keys firing OnClick, the focus ring
 * appearing only after keyboard use, the pressed look, the stepper chevrons' direction and taps
 * passing through a label placed over the button. The fixture places the button at (20, 20), 100 ×
 * 36, and counts clicks; the checks read rendered pixels at fixed spots.
 */
#include <kokit/framework/Label.h>
#include <kokit/framework/PushButton.h>

#include "ControlsTestSupport.h"

using namespace kokit::fw;

namespace {
struct PushButtonTest : TControlsTest {
    TPushButton* Button = Add<TPushButton>(Form, {20, 20, 120, 56});
    int Clicks = 0;
    PushButtonTest() {
        Button->SetText("OK");
        Button->OnClick = [this](TComponent*) { ++Clicks; };
    }
};

// Sum of the three channels, 0 to 765, for comparing lighter and darker.
int Brightness(TAlphaColor c) { return RedOf(c) + GreenOf(c) + BlueOf(c); }
} // namespace

TEST_F(PushButtonTest, TapsAndTheFocusedKeysClick) {
    App.Click(*Form, {30, 30});
    EXPECT_EQ(Clicks, 1);
    EXPECT_TRUE(Button->IsFocused());
    // Space and Return each click the focused button, bringing the count from 1 to 3.
    App.PressKey(*Form, vkKeys::Space, U' ');
    App.PressKey(*Form, vkKeys::Return);
    EXPECT_EQ(Clicks, 3);
    App.Drag(*Form, {30, 30}, {150, 150}); // sliding off cancels
    EXPECT_EQ(Clicks, 3);
}

TEST_F(PushButtonTest, TheFocusRingShowsOnlyWhileTheKeyboardIsInUse) {
    // The ring lies just outside the button's left edge.
    const auto ringShown = [this] { return Pixel(19, 38) != Background; };
    App.Click(*Form, {30, 30});
    ASSERT_TRUE(Button->IsFocused());
    EXPECT_FALSE(ringShown()) << "a tapped button needs no ring";
    // Neither a modifier nor Back counts as keyboard use, but the Left arrow does, and a later tap
    // hides the ring again.
    for (int key : {vkKeys::Shift, vkKeys::HardwareBack}) {
        App.PressKey(*Form, key);
        EXPECT_FALSE(ringShown()) << "a modifier or a phone's Back button is no keyboard use: " << key;
    }
    App.PressKey(*Form, vkKeys::Left);
    EXPECT_TRUE(ringShown());
    App.Click(*Form, {30, 30});
    EXPECT_FALSE(ringShown());
}

TEST_F(PushButtonTest, PressingDarkensTheFaceWhileThePointerStaysOn) {
    const int idle = Brightness(Pixel(25, 50));
    App.MouseDown(*Form, {25, 50});
    const int pressed = Brightness(Pixel(25, 50));
    EXPECT_LT(pressed, idle);
    App.MouseMove(*Form, {180, 180});
    EXPECT_GT(Brightness(Pixel(25, 50)), pressed) << "slid off: no longer shown pressed";
    App.MouseUp(*Form, {180, 180});
}

TEST_F(PushButtonTest, StepperLooksDrawAChevronPointingTheirWay) {
    // The bounds and the scan below put the button's middle at x 42 and y 41.
    Button->SetBounds(20, 20, 44, 42);
    // The chevron's tip lies on the middle line, on the side it points to.
    const auto tipSide = [this] {
        const int y = 41;
        int left = 0, right = 0;
        for (int x = 22; x < 62; ++x) {
            const TAlphaColor c = Pixel(x, y);
            // Strongly blue pixels on the middle line are counted left and right of x 42; the
            // difference shows which way the tip points.
            if (BlueOf(c) > RedOf(c) + 80) (x < 42 ? left : right)++;
        }
        return right - left;
    };
    Button->SetLook(TPushButtonLook::StepperRight);
    EXPECT_GT(tipSide(), 0);
    Button->SetLook(TPushButtonLook::StepperLeft);
    EXPECT_LT(tipSide(), 0);
}

TEST_F(PushButtonTest, ALabelOverAButtonLetsTheTapThrough) {
    auto* label = Add<TLabel>(Form, {20, 20, 120, 56});
    label->SetText("Caption");
    // The tap lands on the label yet reaches the button beneath.
    App.Click(*Form, {40, 38});
    EXPECT_EQ(Clicks, 1);
}
