/*
 * Tests how a headless application turns mouse, touch and wheel input into interactive gestures
 * (zoom, pan, long tap, double tap) and delivers them to controls that asked for them. TGestureLog
 * records each gesture event and counts plain mouse moves, wheel turns and clicks, so a test can
 * see what became a gesture and what still reached the control as ordinary input. The fixture
 * places a control that wants all four gestures beside one that wants none. Time only moves
 * through Advance, so delays and intervals can be hit exactly.
 */
#include <kokit/framework/Control.h>
#include <kokit/framework/Form.h>
#include <kokit/framework/backend/HeadlessApplication.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kokit::fw;

namespace {
using enum TInteractiveGesture;

/// A control that records the gestures it gets and answers Handled as told.
class TGestureLog : public TControl {
public:
    TGestureLog(TFmxObject* parent, TRectF r, TInteractiveGestures wanted) : TControl(parent) {
        SetParent(parent);
        SetBounds(r.Left, r.Top, r.Width(), r.Height());
        SetInteractiveGestures(wanted);
        // handled is read from Handles when each event arrives, so a test can flip Handles between
        // gestures to check bubbling and the fallback to ordinary input.
        OnGesture = [this](TComponent*, const TGestureEventInfo& info, bool& handled) {
            Events.push_back(info);
            handled = Handles;
        };
        OnMouseMove = [this](TComponent*, TShiftState, float, float) { ++Moves; };
        OnMouseWheel = [this](TComponent*, TShiftState, int, bool&) { ++Wheels; };
        OnClick = [this](TComponent*) { ++Clicks; };
    }
    // Counts the recorded events with this GestureID; each comparison adds 0 or 1.
    int Count(int id) const {
        int n = 0;
        for (const auto& e : Events) n += e.GestureID == id;
        return n;
    }

    std::vector<TGestureEventInfo> Events;
    bool Handles = true;
    int Moves = 0, Wheels = 0, Clicks = 0;
};

struct GestureFixture : ::testing::Test {
    THeadlessApplication h;
    TForm* form = h.App().CreateForm<TForm>();
    // The left 200 units want all four gestures and the right 100 want none; both controls are
    // owned by the form.
    TGestureLog* all = new TGestureLog(form, {0, 0, 200, 200}, {Zoom, Pan, LongTap, DoubleTap});
    TGestureLog* plain = new TGestureLog(form, {200, 0, 300, 200}, {});

    GestureFixture() {
        form->SetClientSize({300, 200});
        form->Show();
    }
    void Tap(TPointF p) { h.Click(*form, p); }
};

// Flag sets are compared as a whole, so an event carrying both flags does not equal Begin.
const TInteractiveGestureFlags Begin{TInteractiveGestureFlag::gfBegin};
const TInteractiveGestureFlags End{TInteractiveGestureFlag::gfEnd};
const TInteractiveGestureFlags BeginEnd{TInteractiveGestureFlag::gfBegin,
                                       TInteractiveGestureFlag::gfEnd};
} // namespace

TEST_F(GestureFixture, PinchReportsTheFingerDistanceFromBeginToEnd) {
    // Two fingers centred on (100,100) spread from 60 apart to 140 apart in 4 steps.
    h.Pinch(*form, {100, 100}, 60, 140, 4);
    const auto& e = all->Events;
    ASSERT_GE(e.size(), 3u);
    EXPECT_EQ(e.front().GestureID, igiZoom);
    EXPECT_EQ(e.front().Flags, Begin);
    EXPECT_FLOAT_EQ(e.front().Distance, 60);
    EXPECT_EQ(e.back().Flags, End);
    EXPECT_FLOAT_EQ(e.back().Distance, 140);
    for (std::size_t i = 1; i < e.size(); ++i) {
        EXPECT_EQ(e[i].GestureID, igiZoom);
        // The distance never shrinks while the fingers spread, and no event after the first
        // carries gfBegin.
        EXPECT_GE(e[i].Distance, e[i - 1].Distance) << "event " << i;
        EXPECT_EQ(e[i].Flags.Contains(TInteractiveGestureFlag::gfBegin), false);
    }
    EXPECT_EQ(e.back().Location, (TPointF{100, 100})); // the middle between the fingers
    EXPECT_EQ(all->Count(igiPan), 0);
}

TEST_F(GestureFixture, SecondFingerEndsAPanAndStartsAZoom) {
    h.TouchDown(*form, 7, {50, 100});
    h.TouchMove(*form, 7, {80, 100});
    h.TouchDown(*form, 8, {150, 100});
    h.TouchMove(*form, 8, {170, 100});
    h.TouchUp(*form, 8, {170, 100});
    h.TouchMove(*form, 7, {20, 100}); // the finger left behind starts nothing new
    h.TouchUp(*form, 7, {20, 100});
    std::vector<std::pair<int, TInteractiveGestureFlags>> seen;
    for (const auto& e : all->Events) seen.emplace_back(e.GestureID, e.Flags);
    const std::vector<std::pair<int, TInteractiveGestureFlags>> expected{
        {igiPan, Begin}, {igiPan, End}, {igiZoom, Begin}, {igiZoom, {}}, {igiZoom, End}};
    EXPECT_EQ(seen, expected);
    // Events[2], the zoom begin, has fingers at 80 and 150, which gives 70. Events[4], the end,
    // has them at 80 and 170, which gives 90.
    EXPECT_FLOAT_EQ(all->Events[2].Distance, 70);
    EXPECT_FLOAT_EQ(all->Events[4].Distance, 90);
}

TEST_F(GestureFixture, CtrlWheelZoomsInPlaceOfTheWheelWhenHandled) {
    h.Wheel(*form, {100, 100}, 120); // no Ctrl: a plain wheel turn
    EXPECT_EQ(all->Wheels, 1);
    // A Ctrl wheel turn becomes a zoom of three events whose distance grows for a positive delta.
    // While the zoom is handled, the plain wheel count stays at 1.
    form->MouseWheel({TShiftStateItem::Ctrl}, 240, 100, 100);
    EXPECT_EQ(all->Wheels, 1);
    ASSERT_EQ(all->Count(igiZoom), 3);
    EXPECT_GT(all->Events[2].Distance, all->Events[0].Distance);
    all->Handles = false;
    form->MouseWheel({TShiftStateItem::Ctrl}, -120, 100, 100);
    EXPECT_EQ(all->Wheels, 2) << "an unhandled zoom leaves the wheel turn to the controls";
    // A negative delta pinches inward, ending below the base distance.
    EXPECT_LT(all->Events.back().Distance, TGestureRecognizer::PinchBaseDistance);
}

TEST_F(GestureFixture, DoubleTapNeedsTwoQuickNearbyTaps) {
    struct Case {
        const char* name;
        TPointF second;
        TTimeMs pause;
        int doubleTaps;
    };
    const Case cases[] = {
        {"quick and close", {105, 100}, 100, 1},
        {"too slow", {100, 100}, TGestureRecognizer::DoubleTapInterval + 50, 0},
        {"too far apart", {100 + TGestureRecognizer::DoubleTapSlop + 5, 100}, 100, 0},
    };
    for (const Case& c : cases) {
        all->Events.clear();
        h.Advance(1000); // forget earlier taps
        Tap({100, 100});
        h.Advance(c.pause);
        Tap(c.second);
        EXPECT_EQ(all->Count(igiDoubleTap), c.doubleTaps) << c.name;
        if (c.doubleTaps == 0) continue;
        const TGestureEventInfo& e = all->Events.back();
        EXPECT_EQ(e.Flags, BeginEnd) << c.name;
        EXPECT_EQ(e.Location, c.second) << c.name;
        // TapLocation keeps the first tap and Location holds the second.
        EXPECT_EQ(e.TapLocation, (TPointF{100, 100})) << c.name;
    }
}

TEST_F(GestureFixture, HandledDoubleTapStandsForTheSecondClick) {
    Tap({100, 100});
    Tap({100, 100});
    EXPECT_EQ(all->Count(igiDoubleTap), 1);
    // The handled double tap replaces the second click, so only one click lands. Unhandled, both
    // taps click: 1 + 2 = 3.
    EXPECT_EQ(all->Clicks, 1);
    h.Advance(1000);
    all->Handles = false;
    Tap({100, 100});
    Tap({100, 100});
    EXPECT_EQ(all->Count(igiDoubleTap), 2);
    EXPECT_EQ(all->Clicks, 3);
    // A third quick tap starts a new pair rather than making a second double tap.
    Tap({100, 100});
    EXPECT_EQ(all->Count(igiDoubleTap), 2);
}

TEST_F(GestureFixture, LongTapFiresOnceAfterAStillPress) {
    h.TouchDown(*form, 1, {100, 100});
    // Ten ms short of the delay nothing has fired yet. A move within the slop keeps the timer
    // running, and 20 more ms crosses the delay.
    h.Advance(TGestureRecognizer::LongTapDelay - 10);
    EXPECT_EQ(all->Count(igiLongTap), 0);
    h.TouchMove(*form, 1, {104, 103}); // within the slop
    h.Advance(20);
    ASSERT_EQ(all->Count(igiLongTap), 1);
    EXPECT_EQ(all->Events.back().Flags, BeginEnd);
    // The long tap reports the last position the finger held within the slop.
    EXPECT_EQ(all->Events.back().Location, (TPointF{104, 103}));
    h.Advance(2000);
    h.TouchMove(*form, 1, {160, 100}); // after a long tap, no pan
    h.TouchUp(*form, 1, {160, 100});
    // Only the long tap was recorded; the later move and release raised no pan.
    EXPECT_EQ(all->Events.size(), 1u);
}

TEST_F(GestureFixture, LongTapIsCancelledByMovingReleasingOrNotAsking) {
    h.MouseDown(*form, {100, 100});
    // The first press moves 30 units before the wait, which cancels it. The second press is
    // released after 100 ms, too early to count.
    h.MouseMove(*form, {130, 100});
    h.Advance(1000);
    h.MouseUp(*form, {130, 100});
    h.MouseDown(*form, {100, 100});
    h.Advance(100);
    h.MouseUp(*form, {100, 100});
    h.Advance(1000);
    h.MouseDown(*form, {250, 100}); // over a control that asked for nothing
    h.Advance(1000);
    h.MouseUp(*form, {250, 100});
    EXPECT_EQ(all->Count(igiLongTap), 0);
    EXPECT_EQ(plain->Events.size(), 0u);
    // The mouse too: a still press becomes a long tap.
    h.MouseDown(*form, {100, 100});
    h.Advance(TGestureRecognizer::LongTapDelay);
    EXPECT_EQ(all->Count(igiLongTap), 1);
    h.MouseUp(*form, {100, 100});
}

TEST_F(GestureFixture, MouseDragPansOnlyControlsThatAskedAndTakesTheirMoves) {
    h.Drag(*form, {50, 50}, {150, 50}, 5);
    ASSERT_EQ(all->Count(igiPan), 6); // begin at the first step, four steps, end
    EXPECT_EQ(all->Events.front().Flags, Begin);
    EXPECT_EQ(all->Events.back().Flags, End);
    EXPECT_EQ(all->Events.back().Location, (TPointF{150, 50}));
    EXPECT_EQ(all->Events.back().TapLocation, (TPointF{50, 50}));
    EXPECT_EQ(all->Moves, 1) << "only the hover move before the press reaches the control";

    h.Drag(*form, {220, 50}, {290, 50}, 5);
    EXPECT_EQ(plain->Events.size(), 0u);
    // plain asked for no pan, so the drag reaches it as ordinary moves, at least one per step.
    EXPECT_GE(plain->Moves, 5);
}

TEST_F(GestureFixture, GesturesBubbleToParentsThatAskedUntilHandled) {
    // The child asks for no gestures; the grandchild asks only for zoom and declines it.
    auto* child = new TGestureLog(all, {10, 10, 60, 60}, {});
    auto* grandchild = new TGestureLog(child, {0, 0, 20, 20}, {Zoom});
    grandchild->Handles = false;
    TGestureEventInfo info;
    info.GestureID = igiZoom;
    info.Location = {15, 15};
    info.Flags = Begin;
    // The result is true because all handles the zoom after the grandchild declines; the child is
    // skipped along the way.
    EXPECT_TRUE(h.Gesture(*form, info));
    EXPECT_EQ(grandchild->Events.size(), 1u);
    EXPECT_EQ(child->Events.size(), 0u) << "did not ask for zoom";
    EXPECT_EQ(all->Events.size(), 1u);
    grandchild->Handles = true;
    EXPECT_TRUE(h.Gesture(*form, info));
    // This time the grandchild handles the zoom, so all receives nothing new.
    EXPECT_EQ(all->Events.size(), 1u);
    info.GestureID = 999;
    // No control asked for id 999, so nothing handles it.
    EXPECT_FALSE(h.Gesture(*form, info));
    info.GestureID = igiZoom;
    info.Location = {250, 100};
    // The location lies over plain, which asked for nothing.
    EXPECT_FALSE(h.Gesture(*form, info));
}

TEST_F(GestureFixture, AHandlerMayFreeItsControlMidGesture) {
    auto* victim = new TGestureLog(form, {0, 0, 100, 100}, {Pan});
    // The handler deletes its own control on the first gesture event it gets.
    victim->OnGesture = [victim](TComponent*, const TGestureEventInfo&, bool& handled) {
        handled = true;
        delete victim;
    };
    h.Drag(*form, {20, 20}, {90, 20}, 4);
    h.TouchDown(*form, 1, {20, 20});
    h.TouchMove(*form, 1, {60, 20});
    h.TouchUp(*form, 1, {60, 20});
    // After the drag frees victim, the touch from 20 to 60 reaches all beneath it: a pan begin and
    // a pan end make 2.
    EXPECT_EQ(all->Count(igiPan), 2) << "the next press pans the control beneath";
}
