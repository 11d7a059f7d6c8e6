/*
 * Checks a horizontal track bar through pointer, keyboard and wheel input and through direct value
 * setting. The fixture builds a 0..100 bar on the form, counts OnChange calls and maps a share of
 * the range to a form x on the track. Tests cover following the pointer with clamping, clamping
 * and snapping to a frequency with a change counted only when the value really changes, arrow,
 * page, Home and End keys, the filled part of the track, and grabbing the knob away from its
 * centre.
 */
#include <kokit/framework/TrackBar.h>

#include "ControlsTestSupport.h"

#include <cmath>

using namespace kokit::fw;

namespace {
struct TrackBarTest : TControlsTest {
    // A 0..100 bar whose track runs from x = 22 to 222 in form coordinates.
    TTrackBar* Bar = Add<TTrackBar>(Form, {10, 50, 10 + 200 + TTrackBar::KnobDiameter, 82});
    int Changes = 0;
    TrackBarTest() {
        Bar->SetMax(100);
        Bar->OnChange = [this](TComponent*) { ++Changes; };
    }
    // A share of 0 gives x 22 and 1 gives 222, e.g. 0.25 gives 22 + 50 = 72.
    float TrackX(float share) const { return 22 + 200 * share; }
};
} // namespace

TEST_F(TrackBarTest, DraggingTheKnobFollowsThePointerWithinTheRange) {
    App.Click(*Form, {TrackX(0.5f), 66});
    EXPECT_FLOAT_EQ(Bar->Value(), 50) << "a tap puts the knob there";
    // The drag ends at y 90, below the bar's bottom at 82, yet the value still follows the
    // pointer's x.
    App.Drag(*Form, {TrackX(0.5f), 66}, {TrackX(0.75f), 90}, 4);
    EXPECT_FLOAT_EQ(Bar->Value(), 75) << "leaving the bar vertically keeps dragging";
    // Pointer positions past either end of the track clamp the value to 100 or 0.
    App.Drag(*Form, {TrackX(0.75f), 66}, {400, 66});
    EXPECT_FLOAT_EQ(Bar->Value(), 100);
    App.Drag(*Form, {TrackX(1), 66}, {-50, 66});
    EXPECT_FLOAT_EQ(Bar->Value(), 0);
    // The tap and the three drags each changed the value at least once.
    EXPECT_GE(Changes, 4);
    const int before = Changes;
    // Moving without a pressed button must neither change the value nor raise OnChange.
    App.MouseMove(*Form, {TrackX(0.9f), 66}); // no button held
    EXPECT_EQ(Changes, before);
    EXPECT_FLOAT_EQ(Bar->Value(), 0);
}

TEST_F(TrackBarTest, ValuesAreClampedAndSnappedWithOneChangePerRealChange) {
    struct Case {
        float min, max, frequency, set, expected;
    };
    // With frequency 10, 44 snaps to 40 and 46 to 50; with a maximum of 95, 94 goes to 95, the
    // closest allowed value; NaN falls to the minimum.
    const Case cases[] = {
        {0, 100, 0, 42.5f, 42.5f}, {0, 100, 0, 130, 100},  {0, 100, 0, -3, 0},
        {0.1f, 10, 0, 0, 0.1f},    {0, 100, 10, 44, 40},   {0, 100, 10, 46, 50},
        {0, 95, 10, 94, 95},       {0, 95, 10, 89, 90},  {0, 100, 0, NAN, 0},
    };
    for (const Case& c : cases) {
        // A bar with no owner; SetMax runs before SetMin so each case's range is valid while it is
        // built.
        TTrackBar bar(nullptr);
        bar.SetMax(c.max);
        bar.SetMin(c.min);
        bar.SetFrequency(c.frequency);
        bar.SetValue(c.set);
        EXPECT_FLOAT_EQ(bar.Value(), c.expected) << c.set << " in " << c.min << ".." << c.max;
    }
    Bar->SetValue(30);
    Bar->SetValue(30);
    // The second SetValue(30) is no real change, so only one OnChange is counted.
    EXPECT_EQ(Changes, 1);
    // The value 30 is above the new maximum 20, so it is pulled down to 20, and that counts as a
    // change.
    Bar->SetMax(20); // the value follows the range, and says so
    EXPECT_FLOAT_EQ(Bar->Value(), 20);
    EXPECT_EQ(Changes, 2);
    // A minimum of 50 over a maximum of 20 pushes the maximum up to 50, and the value, still 20,
    // rises to 50 with it.
    Bar->SetMin(50); // a minimum above the maximum raises it
    EXPECT_FLOAT_EQ(Bar->Max(), 50);
    EXPECT_FLOAT_EQ(Bar->Value(), 50);
}

TEST_F(TrackBarTest, ArrowKeysStepTheFocusedBar) {
    Bar->SetFocus();
    // With no frequency set, one Right press moves the value from 0 to 5.
    App.PressKey(*Form, vkKeys::Right);
    EXPECT_FLOAT_EQ(Bar->Value(), 5);
    Bar->SetFrequency(20);
    // With frequency 20, Right from 5 lands on 20.
    App.PressKey(*Form, vkKeys::Right);
    EXPECT_FLOAT_EQ(Bar->Value(), 20);
    App.PressKey(*Form, vkKeys::End);
    EXPECT_FLOAT_EQ(Bar->Value(), 100);
    App.PressKey(*Form, vkKeys::Left);
    EXPECT_FLOAT_EQ(Bar->Value(), 80);
}

TEST_F(TrackBarTest, TheTrackFillsUpToTheKnob) {
    Bar->SetValue(25);
    const TPointF knob = Bar->LocalToAbsolute(Bar->KnobCenter());
    EXPECT_FLOAT_EQ(knob.X, TrackX(0.25f));
    EXPECT_EQ(Pixel(int(knob.X), int(knob.Y)), TAlphaColors::White);
    const TAlphaColor filled = Pixel(int(TrackX(0.1f)), int(knob.Y));
    const TAlphaColor empty = Pixel(int(TrackX(0.8f)), int(knob.Y));
    EXPECT_GT(BlueOf(filled), RedOf(filled) + 100) << std::hex << filled;
    EXPECT_TRUE(Near(RedOf(empty), GreenOf(empty), 8) && RedOf(empty) < 0xF0) << std::hex << empty;
}

TEST_F(TrackBarTest, AKnobGrabbedOffCentreDoesNotJumpAndPageKeysAndTheWheelStep) {
    Bar->SetValue(50);
    Changes = 0;
    // Grabbed 8 units right of its centre and let go: it stays.
    App.Click(*Form, {TrackX(0.5f) + 8, 66});
    EXPECT_FLOAT_EQ(Bar->Value(), 50);
    EXPECT_EQ(Changes, 0);
    // The pointer moves by 0.1 of the 200 track, 20 units, so the value goes from 50 to 60
    // whatever the offset of the grab.
    App.Drag(*Form, {TrackX(0.5f) + 8, 66}, {TrackX(0.6f) + 8, 66});
    EXPECT_NEAR(Bar->Value(), 60, 0.01) << "it moves as far as the pointer did";

    Bar->SetFocus();
    struct Case {
        int key;
        float expected;
    };
    // From 60, PageUp adds 10 and PageDown takes it away; Home goes to 0 and PageDown there stays
    // at 0.
    for (const Case& c : {Case{vkKeys::PageUp, 70}, Case{vkKeys::PageDown, 60},
                          Case{vkKeys::Home, 0}, Case{vkKeys::PageDown, 0}}) {
        App.PressKey(*Form, c.key);
        EXPECT_NEAR(Bar->Value(), c.expected, 0.01) << "key " << c.key;
    }
    // Each wheel notch steps 5 from 0, so two up give 10 and one down then gives 5.
    App.Wheel(*Form, {TrackX(0.5f), 66}, 2 * WheelDeltaPerNotch);
    EXPECT_NEAR(Bar->Value(), 10, 0.01) << "two notches up, two steps of 5";
    App.Wheel(*Form, {TrackX(0.5f), 66}, -WheelDeltaPerNotch);
    EXPECT_NEAR(Bar->Value(), 5, 0.01);
}
