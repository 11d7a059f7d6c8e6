// Pointer, key, group, progress and lock-out behaviour of TKoButton on a headless form,
// with the framework clock driven by the test.

#include <kokit/visual/KoButton.h>

#include "library/core/LoopbackHttpServer.h"
#include "library/core/TempAppDir.h"

#include <kokit/framework/Edit.h>
#include <kokit/framework/Layout.h>
#include <kokit/framework/MainThread.h>
#include <kokit/framework/backend/HeadlessApplication.h>
#include <kokit/visual/KoButtonPresets.h>

#include <gtest/gtest.h>

#include <cmath>

namespace kokit {
namespace {

using fw::TPointF;

// Pure colours make it easy to tell sampled pixels and colour properties apart.
constexpr fw::TAlphaColor Red = 0xFFFF0000;
constexpr fw::TAlphaColor Green = 0xFF00FF00;
constexpr fw::TAlphaColor Blue = 0xFF0000FF;
constexpr fw::TPointF ButtonOrigin{20, 20}; // where Add puts a button's (0, 0) by default

// An 8 × 8 picture of one colour; tests sample its pixel (1, 1) to tell which picture a slot
// shows.
fw::TBitmap Filled(fw::TAlphaColor color) {
    fw::TBitmap bitmap(8, 8);
    bitmap.Clear(color);
    return bitmap;
}

class KoButtonInteractionTest : public ::testing::Test {
protected:
    // The form is shown so that headless pointer and key events reach its controls and rendering
    // produces pixels.
    KoButtonInteractionTest() {
        Form = Headless.App().CreateForm<fw::TForm>();
        Form->SetClientSize({400, 300});
        Form->Show();
    }

    // The rectangle is left, top, right, bottom, so the default makes a 100 × 40 button at (20,
    // 20); SetBounds needs a width and height, which are computed from it.
    TKoButton* Add(fw::TRectF bounds = {ButtonOrigin.X, ButtonOrigin.Y, 120, 60},
                   fw::TFmxObject* parent = nullptr) {
        auto* button = new TKoButton(Form);
        button->SetParent(parent ? parent : Form);
        button->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
        return button;
    }
    /// Counts the button's OnMouseUp, OnMouseDown and OnClick events.
    void Count(TKoButton& button) {
        // The handlers only bump the fixture's counters, which tests reset themselves where they
        // need to.
        button.OnMouseUp = [this](fw::TComponent*, fw::TMouseButton, fw::TShiftState, float,
                                  float) { ++Ups; };
        button.OnMouseDown = [this](fw::TComponent*, fw::TMouseButton, fw::TShiftState, float,
                                    float) { ++Downs; };
        button.OnClick = [this](fw::TComponent*) { ++Clicks; };
    }
    // Headless events take form coordinates, so points local to a button are converted first.
    TPointF At(const TKoButton& button, TPointF local) const {
        return button.LocalToAbsolute(local);
    }
    void Tap(const TKoButton& button, TPointF local = {10, 10}) {
        Headless.Click(*Form, At(button, local));
    }
    /// Presses at one local point and releases at another, moving there in steps.
    void PressAndRelease(const TKoButton& button, TPointF from, TPointF to) {
        // Four intermediate moves make OnMouseMove run between the press and the release.
        Headless.Drag(*Form, At(button, from), At(button, to), 4);
    }

    fw::THeadlessApplication Headless;
    fw::TForm* Form = nullptr;
    int Ups = 0, Downs = 0, Clicks = 0;
};

// --- tap rule, hover and press ----------------------------------------------------------

TEST_F(KoButtonInteractionTest, ReleaseWithinFiveUnitsIsATapAndFartherIsNot) {
    TKoButton& button = *Add();
    Count(button);
    // The distances are 5, √(9 + 16) = 5, 6 and 30 units from the press at (10, 10), so 5 itself
    // still counts as a tap.
    const std::pair<TPointF, bool> cases[] = {
        {{15, 10}, true}, {{13, 14}, true}, {{16, 10}, false}, {{10, 40}, false}};
    // The press moves the button by PressDistance; the distance is still measured as the
    // pointer moved, not against the moved button.
    for (const float pressDistance : {0.0f, 3.0f}) {
        button.SetPressDistance(pressDistance);
        for (const auto& [release, tap] : cases) {
            Ups = 0;
            // Both points are taken before the press moves the button, so the release is measured
            // from where the pointer went down.
            const TPointF from = At(button, {10, 10}), to = At(button, release);
            Headless.MouseDown(*Form, from);
            Headless.MouseUp(*Form, to);
            EXPECT_EQ(Ups, tap ? 1 : 0) << release.X << "," << release.Y << " moved by "
                                        << pressDistance;
            EXPECT_FALSE(button.IsPressed()) << "the press ends either way";
        }
    }
    // Each of the 4 releases runs for 2 press distances, and every press fires OnMouseDown whether
    // or not it ends in a tap.
    EXPECT_EQ(Downs, 8);
}

TEST_F(KoButtonInteractionTest, HoverAndPressShowTheirLookAndGiveItBack) {
    TKoButton& button = *Add();
    button.SetMouseEnterColor(0x20000000);
    button.SetMouseDownColor(0x40000000);
    button.SetMouseEnterTextColor(Red);
    button.SetMouseEnterBorderColor(Blue);
    button.SetPressDistance(2);
    button.SetPressOpacity(0.5f);
    button.KoText2().TextSettings().SetFontColor(Green);
    button.KoBitmap1().SetNewBitmapColor(Green);
    button.KoBitmap1().SetNewBitmapColorMouseEnter(Red);
    // The enter colour only replaces a picture colour that is already set.
    button.KoBitmap2().SetNewBitmapColorMouseEnter(Red); // no colour of its own: stays 0

    const TPointF point = At(button, {10, 10});
    // Moving the pointer over the button, without pressing, gives it the hover look.
    Headless.MouseMove(*Form, point);
    EXPECT_EQ(button.BackgroundColor(), 0x20000000u);
    EXPECT_EQ(button.KoText1().TextSettings().FontColor(), Red);
    // The second text also takes the hover text colour over its own green.
    EXPECT_EQ(button.KoText2().TextSettings().FontColor(), Red);
    EXPECT_EQ(button.Stroke().Color(), Blue);
    EXPECT_EQ(button.KoBitmap1().NewBitmapColor(), Red);
    EXPECT_EQ(button.KoBitmap2().NewBitmapColor(), 0u);

    Headless.MouseDown(*Form, point);
    EXPECT_EQ(button.BackgroundColor(), 0x40000000u);
    // A press distance of 2 moves the button from (20, 20) down and right to (22, 22).
    EXPECT_EQ(button.Position(), TPointF(22, 22));
    EXPECT_FLOAT_EQ(button.Opacity(), 0.5f);
    Headless.MouseUp(*Form, point);
    EXPECT_EQ(button.BackgroundColor(), 0x20000000u) << "back to the hover look";
    EXPECT_EQ(button.Position(), ButtonOrigin);
    EXPECT_FLOAT_EQ(button.Opacity(), 1);

    Headless.MouseMove(*Form, {390, 290});
    // Leaving gives every colour back: no background, black first text, green second text, default
    // border and green first picture.
    EXPECT_EQ(button.BackgroundColor(), 0u);
    EXPECT_EQ(button.KoText1().TextSettings().FontColor(), 0xFF000000u);
    EXPECT_EQ(button.KoText2().TextSettings().FontColor(), Green);
    EXPECT_EQ(button.Stroke().Color(), TKoButton::DefaultStrokeColor);
    EXPECT_EQ(button.KoBitmap1().NewBitmapColor(), Green);
}

TEST_F(KoButtonInteractionTest, PointerLeavingDuringAPressUndoesThePress) {
    TKoButton& button = *Add();
    button.SetPressDistance(3);
    Headless.MouseDown(*Form, At(button, {10, 10}));
    Headless.MouseMove(*Form, {390, 290});
    // The press is undone as soon as the pointer leaves, before any release.
    EXPECT_EQ(button.Position(), ButtonOrigin);
    Headless.MouseUp(*Form, {390, 290});
    EXPECT_EQ(button.Position(), ButtonOrigin);
}

TEST_F(KoButtonInteractionTest, DisabledButtonIgnoresTapsAndShowsItsOverlay) {
    TKoButton& button = *Add();
    Count(button);
    button.SetDisabledColor(Red);
    button.SetEnabled(false);
    Tap(button);
    EXPECT_EQ(Downs + Ups + Clicks, 0);
    // Point (70, 50) is inside the 100 × 40 button, so the overlay colour shows there while it is
    // disabled.
    EXPECT_EQ(Headless.Render(*Form).GetPixel(int(ButtonOrigin.X) + 50, int(ButtonOrigin.Y) + 30),
              Red);
    button.SetEnabled(true);
    EXPECT_NE(Headless.Render(*Form).GetPixel(int(ButtonOrigin.X) + 50, int(ButtonOrigin.Y) + 30),
              Red);
    Tap(button);
    EXPECT_EQ(Downs, 1);
    EXPECT_EQ(Ups, 1);
    EXPECT_EQ(Clicks, 1);
}

TEST_F(KoButtonInteractionTest, CaptionAndMoreAnswersOnlyOnTheArrow) {
    // The bounds give a 300 × 65 button, and the preset for the mode lays out its caption and
    // arrow.
    TKoButton& button = *Add({0, 0, 300, 65});
    button.SetButtonMode(TButtonMode::bmCaptionAndMore);
    ApplyButtonModePreset(button);
    Count(button);
    Tap(button, {30, 30});
    EXPECT_EQ(Ups, 0) << "caption";
    // Only a tap near the right end, on the arrow, fires OnMouseUp.
    Tap(button, {290, 30});
    EXPECT_EQ(Ups, 1) << "arrow";
}

// --- check boxes and groups -------------------------------------------------------------

TEST_F(KoButtonInteractionTest, CheckBoxTogglesAndShowsPictureTwoWhileChecked) {
    for (const bool withPictureTwo : {true, false}) {
        // Each pass adds a new button at the same default bounds, so the previous one is deleted
        // at the end of the pass to keep it from catching these taps.
        SCOPED_TRACE(withPictureTwo ? "with picture 2" : "without picture 2");
        TKoButton& box = *Add();
        box.SetButtonMode(TButtonMode::bmCheckBox);
        box.KoBitmap1().SetBitmap(Filled(Red));
        if (withPictureTwo) box.KoBitmap2().SetBitmap(Filled(Blue));
        Tap(box);
        EXPECT_TRUE(box.IsChecked());
        // While checked, slot 1 shows picture 2 if there is one and otherwise keeps picture 1.
        EXPECT_EQ(box.Bitmap(1)->GetPixel(1, 1), withPictureTwo ? Blue : Red);
        Tap(box);
        EXPECT_FALSE(box.IsChecked());
        EXPECT_EQ(box.Bitmap(1)->GetPixel(1, 1), Red);
        delete &box;
    }
}

TEST_F(KoButtonInteractionTest, TappingAGroupMemberChecksItAndUnchecksTheOthers) {
    constexpr fw::TAlphaColor OwnFill = 0xFFEEEEEE, OwnStroke = 0xFF999999;
    TKoButton* members[3];
    for (int i = 0; i < 3; ++i) {
        // Each member spans 100 units and the three sit side by side, tied together only by group
        // ID 7.
        members[i] = Add({float(10 + 110 * i), 20, float(110 + 110 * i), 60}); // unnamed
        members[i]->SetGroupID(7);
        members[i]->Fill().SetColor(OwnFill);
    }
    // With no group ID the outsider's checked state must not be touched by the group.
    TKoButton& outsider = *Add({10, 100, 100, 140});
    members[0]->SetIsChecked(true);
    outsider.SetIsChecked(true);

    // Tapping member 1 checks it, unchecks the other members and gives it the group selection
    // colours for fill, border and first text.
    Tap(*members[1]);
    EXPECT_FALSE(members[0]->IsChecked());
    EXPECT_TRUE(members[1]->IsChecked());
    EXPECT_FALSE(members[2]->IsChecked());
    EXPECT_TRUE(outsider.IsChecked()) << "no group: untouched";
    EXPECT_EQ(members[1]->Fill().Color(), TKoButton::DefaultGroupSelectedColor);
    EXPECT_EQ(members[1]->Stroke().Color(), TKoButton::DefaultGroupSelectedColor);
    EXPECT_EQ(members[1]->KoText1().TextSettings().FontColor(),
              TKoButton::DefaultGroupSelectedFontColor);
    // The unchecked members show their own fill and OwnStroke rather than the selection colour.
    for (const TKoButton* other : {members[0], members[2]}) {
        EXPECT_EQ(other->Fill().Color(), OwnFill);
        EXPECT_EQ(other->Stroke().Color(), OwnStroke);
    }

    // Unlike a check box, tapping the checked member again does not uncheck it.
    Tap(*members[1]);
    EXPECT_TRUE(members[1]->IsChecked()) << "the checked member stays checked";
    EXPECT_EQ(members[1]->Fill().Color(), TKoButton::DefaultGroupSelectedColor);
    EXPECT_FALSE(members[0]->IsChecked());
}

TEST_F(KoButtonInteractionTest, GroupColourChangesShowAtOnceAndTheOwnColourComesBack) {
    TKoButton& a = *Add({10, 20, 100, 60});
    TKoButton& b = *Add({110, 20, 200, 60});
    for (TKoButton* member : {&a, &b})
        member->SetGroupID(1);
    a.SetIsChecked(true);
    // A is checked, so its new selection colour shows at once.
    a.SetGroupSelectedColor(Red);
    EXPECT_EQ(a.Fill().Color(), Red);
    b.SetGroupSelectedColor(Green); // unchecked: shows later
    EXPECT_EQ(b.Fill().Color(), TKoButton::DefaultFillColor);
    // Zero drops the selection colour and gives back the button's own fill.
    a.SetGroupSelectedColor(0);
    EXPECT_EQ(a.Fill().Color(), TKoButton::DefaultFillColor) << "0 = its own colour";
    a.SetGroupSelectedColor(Blue);
    // Checking b unchecks a, so a shows its own fill and b the green it was given earlier.
    b.SetIsChecked(true);
    EXPECT_EQ(a.Fill().Color(), TKoButton::DefaultFillColor);
    EXPECT_EQ(b.Fill().Color(), Green);
}

TEST_F(KoButtonInteractionTest, GroupColoursTakenWhileHoveredSurviveTheLeave) {
    TKoButton& tab = *Add();
    tab.SetGroupID(2);
    tab.SetMouseEnterTextColor(Red);
    tab.SetMouseEnterBorderColor(Green);
    // A tap first moves the pointer over the tab and then checks it.
    Tap(tab); // hovers, then checks
    Headless.MouseMove(*Form, {390, 290});
    // After leaving, the checked tab keeps the group colours for its first text and border instead
    // of returning to its hover-time values.
    EXPECT_EQ(tab.KoText1().TextSettings().FontColor(), TKoButton::DefaultGroupSelectedFontColor);
    EXPECT_EQ(tab.Stroke().Color(), TKoButton::DefaultGroupSelectedColor);
    EXPECT_EQ(tab.KoText2().TextSettings().FontColor(), 0xFF000000u) << "not a group colour";

    TKoButton& other = *Add({150, 20, 250, 80});
    other.SetGroupID(2);
    Headless.MouseMove(*Form, At(tab, {10, 10}));
    // The program checks the other tab, which unchecks this one while it is still hovered.
    other.SetIsChecked(true); // by the program, while the pointer is over the first tab
    EXPECT_EQ(tab.KoText1().TextSettings().FontColor(), Red) << "hovered";
    Headless.MouseMove(*Form, {390, 290});
    // Leaving now gives back the tab's own colours, not the group colours it held when the hover
    // began.
    EXPECT_EQ(tab.KoText1().TextSettings().FontColor(), 0xFF000000u) << "its own colour";
    EXPECT_EQ(tab.Stroke().Color(), TKoButton::DefaultStrokeColor);
}

// --- progress bar and slider ------------------------------------------------------------

class KoButtonProgressTest : public KoButtonInteractionTest {
protected:
    // 200 × 30 with the preset: the track runs from x 10 to 190.
    TKoButton& Bar(TButtonMode mode = TButtonMode::bmProgressBar_LeftToRight) {
        // The preset replaces these 50 × 50 bounds with its own size, so the starting bounds do
        // not matter.
        TKoButton& bar = *Add({0, 0, 50, 50});
        bar.SetButtonMode(mode);
        ApplyButtonModePreset(bar);
        return bar;
    }
};

TEST_F(KoButtonProgressTest, PositionSetsBarKnobAndPercentage) {
    TKoButton& bar = Bar();
    // Half the 180-unit track is 90, and the knob's centre sits at 10 + 90 = 100.
    bar.SetProgressBarPos(50);
    EXPECT_EQ(bar.KoText1().Text(), "50%");
    EXPECT_FLOAT_EQ(bar.KoBitmap2().GetBitmapRect().Width(), 90) << "half the track";
    EXPECT_FLOAT_EQ(bar.KoBitmap3().GetBitmapRect().Center().X, 100) << "knob on the bar's end";
    bar.SetProgressBarPos(29);
    EXPECT_EQ(bar.KoText1().Text(), "29%");
    bar.SetProgressBarPos(150); // not clamped
    // 150 percent of 180 gives a bar 270 wide, running past the track.
    EXPECT_FLOAT_EQ(bar.KoBitmap2().Width(), 270);

    TKoButton& column = Bar(TButtonMode::bmProgressBar_TopToBottom); // track y 10 to 190
    column.SetProgressBarPos(25);
    EXPECT_EQ(column.KoText1().Text(), "25%");
    // 25 percent of 180 is 45, so the knob's centre is at 10 + 45 = 55.
    EXPECT_FLOAT_EQ(column.KoBitmap2().Height(), 45);
    EXPECT_FLOAT_EQ(column.KoBitmap3().GetBitmapRect().Center().Y, 55);
}

TEST_F(KoButtonProgressTest, RangeKeepsMaximumAboveMinimum) {
    TKoButton& bar = Bar();
    bar.SetProgressBarMin(10);
    // A maximum below the minimum becomes minimum + 1 = 11.
    bar.SetProgressBarMax(5);
    EXPECT_FLOAT_EQ(bar.ProgressBarMax(), 11) << "minimum + 1";
    // A minimum above the maximum becomes maximum − 1 = 10, which leaves the maximum unchanged.
    bar.SetProgressBarMin(30);
    EXPECT_FLOAT_EQ(bar.ProgressBarMin(), 10) << "maximum - 1";
    EXPECT_FLOAT_EQ(bar.ProgressBarMax(), 11);
    bar.SetProgressBarMax(100);
    bar.SetProgressBarMin(0);
    bar.SetProgressBarPos(20);
    bar.SetProgressBarMax(50); // the position is laid out again for the new span
    // Position 20 in the range 0 to 50 is shown as 20 / 50 = 40%.
    EXPECT_EQ(bar.KoText1().Text(), "40%");
}

TEST_F(KoButtonProgressTest, TapRoundsDownAndDragRoundsUp) {
    TKoButton& bar = Bar();
    // A tap moves the position only when an OnMouseUp handler is set, so an empty one is
    // installed.
    bar.OnMouseUp = [](fw::TComponent*, fw::TMouseButton, fw::TShiftState, float, float) {};
    Tap(bar, {101, 15}); // 100 × 91 / 180 = 50.6
    // The 50.6 from the tap is rounded down to 50.
    EXPECT_FLOAT_EQ(bar.ProgressBarPos(), 50);
    Tap(bar, {10, 15}); // on the track's edge: not strictly inside
    EXPECT_FLOAT_EQ(bar.ProgressBarPos(), 50);

    bar.OnMouseMove = [](fw::TComponent*, fw::TShiftState, float, float) {};
    PressAndRelease(bar, {140, 15}, {153, 15}); // the last move, at 153: 79.4
    // The last move gives (153 − 10) × 100 / 180 = 79.4, which a drag rounds up to 80.
    EXPECT_FLOAT_EQ(bar.ProgressBarPos(), 80);
    EXPECT_EQ(bar.KoText1().Text(), "80%");
    Headless.MouseMove(*Form, At(bar, {60, 15}));
    EXPECT_FLOAT_EQ(bar.ProgressBarPos(), 80) << "moving without a press drags nothing";
    // The release at x 190 gives 180 / 180, or 100.
    PressAndRelease(bar, {12, 15}, {190, 15});
    EXPECT_FLOAT_EQ(bar.ProgressBarPos(), 100) << "the edge is on the track for a drag";
}

TEST_F(KoButtonProgressTest, TapsWithoutAHandlerOrInAGroupLeaveThePosition) {
    TKoButton& bar = Bar();
    Tap(bar, {100, 15});
    // 20 is the position the preset leaves, unchanged because the bar has no OnMouseUp handler.
    EXPECT_FLOAT_EQ(bar.ProgressBarPos(), 20) << "no OnMouseUp";
    bar.OnMouseUp = [](fw::TComponent*, fw::TMouseButton, fw::TShiftState, float, float) {};
    // A group ID also stops taps from moving the position, even with a handler set.
    bar.SetGroupID(3);
    Tap(bar, {100, 15});
    EXPECT_FLOAT_EQ(bar.ProgressBarPos(), 20);
}

// --- lock-out ----------------------------------------------------------------------------

TEST_F(KoButtonInteractionTest, LockOutIgnoresTapsUntilTheDelayHasPassed) {
    TKoButton& button = *Add();
    Count(button);
    button.SetNextEnableDelay(1000); // locked for (1000 div 10 + 2) × 10 = 1020 ms
    // The tap that starts the lock-out is still delivered in full.
    Tap(button);
    EXPECT_EQ(Ups, 1);
    EXPECT_EQ(Clicks, 1) << "the tap that locks the button out still clicks";
    EXPECT_FALSE(button.Enabled());

    // At 500 ms the button is still locked, so this tap is ignored.
    Headless.Advance(500);
    Tap(button);
    EXPECT_EQ(Ups, 1);
    EXPECT_EQ(Clicks, 1);

    Headless.Advance(510);
    // Pending main-thread work is run, so an early enable would show here.
    Headless.ProcessMessages();
    EXPECT_FALSE(button.Enabled()) << "1010 ms: still locked";
    // The total of 1100 ms passes 1020; the enable arrives through queued work, so the test waits
    // for it rather than checking once.
    Headless.Advance(90);
    ASSERT_TRUE(Headless.WaitUntil([&] { return button.Enabled(); }));
    Tap(button);
    EXPECT_EQ(Ups, 2);
    EXPECT_EQ(Clicks, 2);
}

TEST_F(KoButtonInteractionTest, LockOutNeedsAHandler) {
    TKoButton& button = *Add();
    button.SetNextEnableDelay(1000);
    Tap(button);
    // Without OnMouseUp or OnClick handlers the delay has no effect and the button stays enabled.
    EXPECT_TRUE(button.Enabled());
}

TEST_F(KoButtonInteractionTest, ButtonFreedDuringItsLockOutIsNeverTouched) {
    for (const bool timeIsUp : {false, true}) {
        TKoButton* button = Add();
        Count(*button);
        button->SetNextEnableDelay(200);
        Tap(*button);
        ASSERT_FALSE(button->Enabled());
        // With the time up, the worker may already wait for the main thread to enable it.
        if (timeIsUp) Headless.Clock().Advance(1000);
        delete button;
        // Advancing past the delay lets any pending enable run; the test passes when none of it
        // touches the deleted button.
        Headless.Advance(1000);
    }
}

// --- keys and focus -----------------------------------------------------------------------

TEST_F(KoButtonInteractionTest, EnterAndSpaceClickTheFocusedButton) {
    TKoButton& button = *Add();
    Count(button);
    button.SetFocus();
    // Each case gives a key code, a character, a shift state and whether the press clicks: Return,
    // the Space key and a bare space character click, while Shift+Return and 'A' do not.
    const std::tuple<int, char32_t, fw::TShiftState, bool> cases[] = {
        {fw::vkKeys::Return, 0, {}, true},
        {fw::vkKeys::Space, U' ', {}, true},
        {0, U' ', {}, true},
        {fw::vkKeys::Return, 0, {fw::TShiftStateItem::Shift}, false},
        {'A', U'a', {}, false}};
    for (const auto& [key, keyChar, shift, clicks] : cases) {
        Clicks = 0;
        // PressKey returns what is left of the key after handling, and 0 means the key was
        // consumed.
        const int left = Headless.PressKey(*Form, key, keyChar, shift);
        EXPECT_EQ(Clicks, clicks ? 1 : 0) << key;
        EXPECT_EQ(left == 0, clicks) << "a click consumes the key";
    }
}

TEST_F(KoButtonInteractionTest, DefaultAndCancelButtonsAnswerEnterAndEscape) {
    auto* edit = new fw::TEdit(Form);
    edit->SetParent(Form);
    edit->SetBounds(10, 200, 100, 30);
    TKoButton& ok = *Add({10, 20, 100, 60});
    TKoButton& cancel = *Add({110, 20, 200, 60});
    ok.SetDefault(true);
    cancel.SetCancel(true);
    int okClicks = 0, cancelClicks = 0;
    ok.OnClick = [&](fw::TComponent*) { ++okClicks; };
    cancel.OnClick = [&](fw::TComponent*) { ++cancelClicks; };
    // The edit has focus, so neither button is focused: Enter has to reach the Default button and
    // Escape the Cancel one.
    edit->SetFocus();
    Headless.PressKey(*Form, fw::vkKeys::Return);
    Headless.PressKey(*Form, fw::vkKeys::Escape);
    EXPECT_EQ(okClicks, 1);
    EXPECT_EQ(cancelClicks, 1);
}

TEST_F(KoButtonInteractionTest, FocusToNextTakesTheNextTabOrderAmongSiblings) {
    TKoButton& first = *Add({10, 20, 60, 60});
    TKoButton& hidden = *Add({70, 20, 120, 60});
    TKoButton& third = *Add({130, 20, 180, 60});
    TKoButton& fourth = *Add({190, 20, 240, 60});
    first.SetTabOrder(1);
    hidden.SetTabOrder(2);
    // The hidden button with tab order 2 must be skipped.
    hidden.SetVisible(false);
    fourth.SetTabOrder(4);
    // The third button's order is set after the fourth's, so the order comes from the TabOrder
    // values and not from the order of the calls.
    third.SetTabOrder(3);
    first.FocusToNext();
    EXPECT_TRUE(third.IsFocused());
    // Nothing follows tab order 4, so focus stays on the third button.
    fourth.FocusToNext();
    EXPECT_TRUE(third.IsFocused()) << "nothing after the last";
}

TEST_F(KoButtonInteractionTest, SetFocusObjectFocusesTheFirstFocusableDescendant) {
    TKoButton& button = *Add();
    auto* panel = new fw::TLayout(Form);
    panel->SetParent(Form);
    auto* disabled = new fw::TEdit(Form);
    disabled->SetParent(panel);
    // The first child is disabled, so the search has to pass it and go down into the nested
    // layout.
    disabled->SetEnabled(false);
    auto* inner = new fw::TLayout(Form);
    inner->SetParent(panel);
    auto* edit = new fw::TEdit(Form);
    edit->SetParent(inner);
    EXPECT_TRUE(button.SetFocusObject(panel));
    EXPECT_TRUE(edit->IsFocused());
    edit->SetVisible(false);
    // With the only enabled edit hidden, nothing in the panel can take focus.
    EXPECT_FALSE(button.SetFocusObject(panel)) << "nothing left to focus";
}

// --- pictures from the web ----------------------------------------------------------------

TEST_F(KoButtonInteractionTest, BitmapUrlDownloadsIntoTheSlotThroughTheCache) {
    // The test gets its own temporary application directory and a local HTTP server to download
    // from.
    test::TTempAppDir appDir;
    test::TLoopbackHttpServer server;
    fw::TBitmap red = Filled(Red);
    const std::vector<std::uint8_t> png = red.SaveToMemory();
    // The server answers with status 200 and the PNG bytes of the red picture.
    server.SetAnswer("/red.png", {200, std::string(png.begin(), png.end())});

    TKoButton& button = *Add();
    button.KoBitmap1().SetBitmapUrl(server.Url("/red.png"));
    // Downloads run as background work, so the test waits for it before reading the slot.
    fw::WaitForBackgroundWork();
    ASSERT_NE(button.Bitmap(1), nullptr);
    EXPECT_EQ(button.Bitmap(1)->GetPixel(1, 1), Red);

    TKoButton& other = *Add({150, 20, 250, 80});
    // The slot has no address and none is passed, so no request is made.
    other.KoBitmap2().DownloadFromBitmapUrl(); // no address anywhere: nothing happens
    other.KoBitmap2().DownloadFromBitmapUrl(server.Url("/red.png"));
    fw::WaitForBackgroundWork();
    EXPECT_EQ(other.KoBitmap2().BitmapUrl(), "") << "the address is not kept";
    ASSERT_NE(other.Bitmap(2), nullptr);
    EXPECT_EQ(other.Bitmap(2)->GetPixel(1, 1), Red);
    // Only the first download reached the server.
    EXPECT_EQ(server.Requests(), 1) << "the second came from the cache";
}

} // namespace
} // namespace kokit
