/*
 * Tests momentum scrolling in TScrollCalculations by feeding it pointer events on a headless test
 * clock and sampling the viewport position frame by frame, then repeats the key cases through a
 * TVertScrollBox on a form. Swipe sends a press, moves spaced MoveInterval apart and a release,
 * and Frames then advances the clock one FrameInterval at a time while the model reports Moving.
 * One Model serves every case of a looped test, so each case sets the position and settings it
 * relies on before swiping, and lets any motion finish before the next.
 */
#include <kokit/framework/Rectangle.h>
#include <kokit/framework/ScrollBox.h>
#include <kokit/framework/ScrollCalculations.h>

#include "ControlsTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace kokit::fw {
namespace {

// The largest Y the viewport can reach, so edge checks compare against 0 and this.
constexpr float MaxY = 800; // content 1000 high under a viewport 200 high
// With 20-unit steps this gives the 1000 units per second the first test relies on.
constexpr TTimeMs MoveInterval = 20;
// Cap for Frames so a motion that never ends stops the loop instead of hanging the test.
constexpr TTimeMs LongEnoughToSettle = 6000;

/// A vertical model over the test clock: content 100 × 1000 under a 100 × 200 viewport.
class KineticScrollingTest : public ::testing::Test {
protected:
    // Content as wide as the viewport leaves no horizontal range; vertically the position runs
    // from 0 to 800.
    KineticScrollingTest() {
        Model.SetContentBounds({0, 0, 100, 1000});
        Model.SetViewportSize({100, 200});
    }

    // Every event is stamped with the time App.Advance has reached, which is what the velocity
    // tracking sees.
    TTimeMs Now() { return App.Clock().Now(); }

    /// Presses at fromY and moves to toY in steps MoveInterval apart, then lets go
    /// after holdMs of standing still.
    void Swipe(float fromY, float toY, int steps, TTimeMs holdMs = 0) {
        Model.MouseDown({50, fromY}, Now());
        for (int i = 1; i <= steps; ++i) {
            App.Advance(MoveInterval);
            // The i-th move lies i/steps of the way; Swipe(200, 100, 5) moves to 180, 160, 140,
            // 120 and 100, each 20 ms after the last.
            Model.MouseMove({50, fromY + (toY - fromY) * float(i) / float(steps)}, Now());
        }
        // With holdMs 0 the release follows the last move at once, so it still carries the swipe's
        // velocity.
        App.Advance(holdMs);
        Model.MouseUp({50, toY}, Now());
    }

    /// The positions frame by frame until the motion ends (or the time is up).
    std::vector<float> Frames(TTimeMs limit = LongEnoughToSettle) {
        std::vector<float> frames;
        // Moving is checked before each advance, so the last entry is the first position sampled
        // after the motion ended, or the one where limit ran out.
        for (TTimeMs t = 0; t < limit && Model.Moving(); t += TScrollCalculations::FrameInterval) {
            App.Advance(TScrollCalculations::FrameInterval);
            frames.push_back(Model.ViewportPosition().Y);
        }
        return frames;
    }

    THeadlessApplication App;
    TScrollCalculations Model{false, true};
};

// A fast upward swipe moves the content position up, so the fling must keep Y rising while
// slowing, and stop at or below MaxY.
TEST_F(KineticScrollingTest, AFlingDeceleratesAndComesToRestInsideTheRange) {
    // 20 units every 20 ms: the pointer leaves at 1000 units per second, upwards.
    Swipe(200, 100, 5);
    const float released = Model.ViewportPosition().Y;
    EXPECT_NEAR(released, 80, 0.01f); // the first 20 only crossed the threshold
    ASSERT_TRUE(Model.Moving());

    const std::vector<float> frames = Frames();
    EXPECT_FALSE(Model.Moving());
    ASSERT_GT(frames.size(), 10u);
    // A huge first previousStep lets the first frame pass the never-speeds-up check.
    float previous = released, previousStep = 1e9f;
    for (const float y : frames) {
        const float step = y - previous;
        EXPECT_GE(step, 0) << "the content keeps moving the way it was flung";
        EXPECT_LE(step, previousStep + 1e-3f) << "and never speeds up";
        previous = y;
        previousStep = step;
    }
    // Friction e^-2t from 1000 units per second carries it about 1000 / 2 further.
    EXPECT_NEAR(Model.ViewportPosition().Y, released + 500, 15);
    EXPECT_LE(Model.ViewportPosition().Y, MaxY);
}

TEST_F(KineticScrollingTest, AFlingAtAnEdgeStopsThereOrSpringsBackToIt) {
    struct Case {
        bool BoundsAnimation;
        float From, To, Edge;
    };
    // Each edge with and without elastic bounds; From 100 to To 0 pushes toward MaxY, From 0 to To
    // 100 toward 0.
    for (const Case c : {Case{false, 100, 0, MaxY}, Case{true, 100, 0, MaxY},
                         Case{false, 0, 100, 0}, Case{true, 0, 100, 0}}) {
        SCOPED_TRACE(testing::Message()
                     << "bounds animation " << c.BoundsAnimation << ", edge " << c.Edge);
        Model.SetBoundsAnimation(c.BoundsAnimation);
        // Starts 150 short of the edge being flung at, e.g. 650 for MaxY, so a swipe of 50 units
        // per 20 ms must reach the edge.
        Model.SetViewportPosition({0, c.Edge == 0 ? 150 : MaxY - 150});
        Swipe(c.From + 50, c.To + 50, 2); // 50 units per 20 ms: far past the edge
        const std::vector<float> frames = Frames();
        ASSERT_FALSE(frames.empty());
        // Distance beyond the edge, positive either way: y = -7 at edge 0 gives 7, y = 812 at MaxY
        // gives 12.
        const auto pastTheEdge = [&](float y) { return c.Edge == 0 ? -y : y - MaxY; };
        // Starting at 0 means frames inside the range never count as overshoot.
        float furthestPast = 0;
        for (const float y : frames)
            furthestPast = std::max(furthestPast, pastTheEdge(y));
        if (c.BoundsAnimation)
            EXPECT_GT(furthestPast, 5) << "elastic edges let the content run past";
        else
            EXPECT_EQ(furthestPast, 0) << "hard edges stop it";
        EXPECT_FALSE(Model.Moving());
        // Exact equality: both hard and springy edges settle exactly on the edge value.
        EXPECT_EQ(Model.ViewportPosition().Y, c.Edge);
    }
}

TEST_F(KineticScrollingTest, AnEdgePulledPastFollowsWithResistanceAndSpringsBack) {
    Model.SetBoundsAnimation(true);
    Model.SetViewportPosition({0, MaxY});
    // Starting at MaxY, the pointer pulls 80 past the edge after the threshold's 20; holding still
    // for two tracker windows removes the fling velocity, so the motion left is only the spring
    // back.
    Swipe(150, 50, 5, 2 * TVelocityTracker::Window); // let go after standing still
    const float pulled = Model.ViewportPosition().Y - MaxY;
    EXPECT_GT(pulled, 10);
    EXPECT_LT(pulled, 80) << "the content follows less than the 80 the pointer pulled";
    ASSERT_TRUE(Model.Moving());
    // Runs the spring back to its end before the exact edge check.
    Frames();
    EXPECT_EQ(Model.ViewportPosition().Y, MaxY);

    // Pulling past the edge and back again returns to the same content point.
    Model.MouseDown({50, 100}, Now());
    // The clock does not advance between these moves; the pointer ends where its first move
    // landed, so the damped stretch past the edge must undo itself exactly.
    for (const float y : {80.0f, 20.0f, -40.0f, 20.0f, 80.0f})
        Model.MouseMove({50, y}, Now());
    EXPECT_NEAR(Model.ViewportPosition().Y, MaxY, 0.01f);
    Model.MouseUp({50, 80}, Now());
}

TEST_F(KineticScrollingTest, WhatFlingsAndWhatDoesNot) {
    struct Case {
        const char* Name;
        bool Animation;
        TTimeMs Hold;
        float Distance;
        bool Flings;
    };
    // Long enough standing still that the release should read as zero velocity.
    constexpr TTimeMs stillness = 2 * TVelocityTracker::Window;
    for (const Case c : {Case{"fast release", true, 0, 100, true},
                         Case{"held still before the release", true, stillness, 100, false},
                         Case{"a slow drag", true, 0, 10, false},
                         Case{"kinetic scrolling off", false, 0, 100, false}}) {
        SCOPED_TRACE(c.Name);
        Model.SetAnimation(c.Animation);
        // Each case starts at 300, away from both edges, so an edge cannot stop a fling early.
        Model.SetViewportPosition({0, 300});
        // Slow drags move 10 units over 20 steps (25 units per second).
        Swipe(200, 200 - c.Distance, c.Distance > 50 ? 5 : 20, c.Hold);
        EXPECT_EQ(Model.Moving(), c.Flings);
        // Lets any fling run out so the next case starts at rest.
        Frames();
    }
}

TEST_F(KineticScrollingTest, APressStopsAFlingWhereItIs) {
    Swipe(200, 100, 5);
    // 100 ms into the fling, so the content is moving when the press comes.
    App.Advance(100);
    ASSERT_TRUE(Model.Moving());
    const float stoppedAt = Model.ViewportPosition().Y;
    Model.MouseDown({50, 100}, Now());
    // The press was used up stopping the motion, unlike the press at rest further down.
    EXPECT_TRUE(Model.PressStoppedMotion());
    EXPECT_FALSE(Model.Moving());
    App.Advance(500);
    Model.MouseUp({50, 100}, Now());
    // Neither the 500 ms hold nor the release moves the content from where the press stopped it.
    EXPECT_EQ(Model.ViewportPosition().Y, stoppedAt);
    EXPECT_FALSE(Model.Moving());

    Model.MouseDown({50, 100}, Now()); // at rest: an ordinary press
    EXPECT_FALSE(Model.PressStoppedMotion());
    Model.MouseUp({50, 100}, Now());
}

TEST_F(KineticScrollingTest, SettingThePositionOrSwitchingKineticsOffEndsAFling) {
    Swipe(200, 100, 5);
    // Setting the position during a fling ends the motion; the later check shows nothing moves it
    // afterwards.
    Model.SetViewportPosition({0, 40});
    EXPECT_FALSE(Model.Moving());
    App.Advance(500);
    EXPECT_EQ(Model.ViewportPosition().Y, 40);

    Swipe(200, 100, 5);
    ASSERT_TRUE(Model.Moving());
    Model.SetAnimation(false);
    EXPECT_FALSE(Model.Moving());
}

TEST_F(KineticScrollingTest, TouchTrackingLimitsTheDirectionsADragScrolls) {
    Model.SetTouchTracking({TTouchTrackingItem::ttHorizontal}); // the model scrolls vertically only
    Swipe(200, 100, 5);
    // A vertical swipe with only horizontal tracking allowed neither drags nor scrolls.
    EXPECT_EQ(Model.ViewportPosition().Y, 0);
    EXPECT_FALSE(Model.Dragging());
    Model.SetTouchTracking({TTouchTrackingItem::ttVertical});
    // Held still before release, so the 80 is the drag alone: 100 pulled minus the 20 used to
    // cross the threshold.
    Swipe(200, 100, 5, 2 * TVelocityTracker::Window);
    EXPECT_NEAR(Model.ViewportPosition().Y, 80, 0.01f);
}

TEST_F(KineticScrollingTest, KineticSettingsRefuseValuesThatCannotWork) {
    // Zero and negative values are both refused by each setter.
    for (const float bad : {0.0f, -1.0f}) {
        EXPECT_THROW(Model.SetDecelerationRate(bad), std::invalid_argument);
        EXPECT_THROW(Model.SetElasticity(bad), std::invalid_argument);
    }
    Model.SetDecelerationRate(TScrollCalculations::DecelerationRateFast);
    EXPECT_EQ(Model.DecelerationRate(), TScrollCalculations::DecelerationRateFast);
}

/// A scroll box of ten 50-high rows that log their clicks.
class KineticScrollBoxTest : public TControlsTest {
protected:
    // Box 200 × 200 at the form's origin holding ten top-aligned rows 50 high, so content is 500
    // and the range 0 to 300; each row logs its own index when clicked.
    KineticScrollBoxTest() : Box(Add<TVertScrollBox>(Form, {0, 0, 200, 200})) {
        for (int i = 0; i < 10; ++i) {
            auto* row = new TRectangle(Form);
            row->SetAlign(TAlignLayout::Top);
            row->SetHeight(50);
            row->SetParent(Box);
            row->OnClick = [this, i](TComponent*) { Clicks.push_back(i); };
        }
    }

    // Press at 190, then four moves 30 units up every 20 ms (1500 units per second) and an
    // immediate release, so a fling follows.
    void Fling() {
        App.MouseDown(*Form, {100, 190});
        for (const float y : {170.0f, 140.0f, 110.0f, 80.0f}) {
            App.Advance(MoveInterval);
            App.MouseMove(*Form, {100, y});
        }
        App.MouseUp(*Form, {100, 80});
    }

    TVertScrollBox* Box;
    std::vector<int> Clicks;
};

TEST_F(KineticScrollBoxTest, AFlungBoxScrollsOnAndATouchStopsItWithoutAClick) {
    Fling();
    const float released = Box->ViewportPosition().Y;
    App.Advance(100);
    EXPECT_GT(Box->ViewportPosition().Y, released);
    ASSERT_TRUE(Box->AniCalculations().Moving());

    // A tap during the fling only stops it: no row click and no control left capturing the
    // pointer.
    App.Click(*Form, {100, 100});
    EXPECT_FALSE(Box->AniCalculations().Moving());
    EXPECT_TRUE(Clicks.empty()) << "the touch only stopped the content";
    EXPECT_EQ(Form->Captured(), nullptr);

    // Once at rest, the same tap reaches the row under it.
    App.Click(*Form, {100, 100}); // at rest a tap reaches the row again
    EXPECT_EQ(Clicks.size(), 1u);
}

TEST_F(KineticScrollBoxTest, ElasticEdgesShowTheGapAndCloseIt) {
    Box->AniCalculations().SetBoundsAnimation(true);
    // Dragging down from the top with elastic bounds pulls the viewport below 0 and moves the
    // content down, leaving a gap.
    App.MouseDown(*Form, {100, 50});
    for (float y = 60; y <= 150; y += 10)
        App.MouseMove(*Form, {100, y});
    EXPECT_LT(Box->ViewportPosition().Y, 0);
    EXPECT_GT(Box->Content()->Position().Y, 0) << "the content moved down, leaving a gap";
    // Waits 300 ms with the pointer still before letting go.
    App.Advance(300);
    App.MouseUp(*Form, {100, 150});
    // Enough time for the spring back to finish, closing the gap exactly.
    App.Advance(2000);
    EXPECT_EQ(Box->ViewportPosition().Y, 0);
    EXPECT_EQ(Box->Content()->Position().Y, 0);
}

} // namespace
} // namespace kokit::fw
