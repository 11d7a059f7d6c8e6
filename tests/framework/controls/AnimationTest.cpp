/*
 * Tests float animations and easing curves. Each animation is a TFloatAnimation child of a
 * rectangle that writes Value through setter and getter lambdas, so the test reads progress from
 * Value and counts OnFinish calls in Finished while App.Advance moves the clock. Sampled values
 * are compared within 2 units, as frames fall on the clock's own steps. The cases cover delay,
 * inverse, auto-reverse and loop, both ways of stopping, a finish handler that restarts or deletes
 * its animation, the self-freeing AnimateFloat helper, and the endpoints and midpoints of the
 * interpolation curves.
 */
#include <kokit/framework/Animation.h>
#include <kokit/framework/Rectangle.h>

#include "ControlsTestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kokit::fw {
namespace {

class AnimationTest : public TControlsTest {
protected:
    // Value starts at -1, a mark that no animation has written it yet.
    AnimationTest() : Target(Add<TRectangle>(Form, {0, 0, 10, 10})) {}

    /// An animation of Value from 0 to 100 over one second.
    TFloatAnimation* Animation() {
        // Parented to Target, so Target's child count shows how many animations are alive.
        auto* a = new TFloatAnimation(Target);
        a->SetParent(Target);
        a->SetProperty([this](float v) { Value = v; }, [this] { return Value; });
        a->SetStartValue(0);
        a->SetStopValue(100);
        a->SetDuration(1);
        a->OnFinish = [this](TComponent*) { ++Finished; };
        return a;
    }
    /// The value at each of the given moments (ms after the previous one).
    std::vector<float> Samples(std::initializer_list<TTimeMs> steps) {
        // Steps add up: steps of 250, 250 and 250 sample the value at 250, 500 and 750 ms after
        // the start.
        std::vector<float> values;
        for (TTimeMs step : steps) {
            App.Advance(step);
            values.push_back(Value);
        }
        return values;
    }

    TRectangle* Target;
    float Value = -1;
    int Finished = 0;
};

// Equal lengths, and each value within 2 of the expected one.
MATCHER_P(ValuesNear, expected, "") {
    if (arg.size() != expected.size()) return false;
    for (std::size_t i = 0; i < arg.size(); ++i)
        if (std::abs(arg[i] - expected[i]) > 2.0f) return false;
    return true;
}

TEST_F(AnimationTest, RunsOverTheClockAndFinishesOnTheStopValue) {
    auto* a = Animation();
    a->Start();
    EXPECT_TRUE(a->Running());
    EXPECT_EQ(Value, 0); // the first frame shows at once
    // A linear run from 0 to 100 over 1000 ms gives 25, 50 and 75 at 250, 500 and 750 ms.
    EXPECT_THAT(Samples({250, 250, 250}), ValuesNear(std::vector<float>{25, 50, 75}));
    EXPECT_EQ(Finished, 0);
    // At 1050 ms the run is over: exactly 100, not running, finished once, and later time brings
    // no second OnFinish.
    App.Advance(300);
    EXPECT_EQ(Value, 100);
    EXPECT_FALSE(a->Running());
    EXPECT_EQ(Finished, 1);
    App.Advance(500);
    EXPECT_EQ(Finished, 1);
}

TEST_F(AnimationTest, DelayInverseAutoReverseAndLoopShapeTheTimeline) {
    struct Case {
        const char* Name;
        float Delay;
        bool Inverse, AutoReverse, Loop;
        std::vector<float> Expected; // every half pass
        int Finished;
    };
    // 960 ms passes sampled every 480 ms land exactly on frames (16 ms apart).
    constexpr float Pass = 0.96f;
    constexpr TTimeMs HalfPass = 480;
    // With 480 ms samples of a 960 ms pass: a one-pass delay leaves -1 then starts at 0; inverse
    // runs from 100 down; auto-reverse goes up and back in two passes and finishes once; looping
    // restarts at each pass's end and never finishes.
    const std::vector<Case> cases{
        {"delay", Pass, false, false, false, {-1, 0, 50, 100}, 1},
        {"inverse", 0, true, false, false, {50, 0, 0, 0}, 1},
        {"auto-reverse", 0, false, true, false, {50, 100, 50, 0}, 1},
        {"loop", 0, false, false, true, {50, 0, 50, 0}, 0},
        {"loop with auto-reverse", 0, false, true, true, {50, 100, 50, 0, 50}, 0},
    };
    for (const Case& c : cases) {
        Value = -1;
        Finished = 0;
        auto* a = Animation();
        a->SetDuration(Pass);
        a->SetDelay(c.Delay);
        a->SetInverse(c.Inverse);
        a->SetAutoReverse(c.AutoReverse);
        a->SetLoop(c.Loop);
        a->Start();
        std::vector<float> values;
        for (std::size_t i = 0; i < c.Expected.size(); ++i) {
            App.Advance(HalfPass);
            values.push_back(Value);
        }
        EXPECT_THAT(values, ValuesNear(c.Expected)) << c.Name;
        EXPECT_EQ(Finished, c.Finished) << c.Name;
        // Each case's animation is freed before the next is made.
        delete a;
    }
}

TEST_F(AnimationTest, StopJumpsToTheEndAndStopAtCurrentStaysBothFinish) {
    auto* a = Animation();
    a->Start();
    App.Advance(400);
    // At 400 ms of 1000 the value stays near 40, OnFinish runs, and later time leaves it there.
    a->StopAtCurrent();
    EXPECT_NEAR(Value, 40, 2);
    EXPECT_EQ(Finished, 1);
    App.Advance(400);
    EXPECT_NEAR(Value, 40, 2);

    a->Start();
    App.Advance(200);
    // Stop during a run jumps to the stop value 100 and counts as a finish; stopping again while
    // idle does nothing.
    a->Stop();
    EXPECT_EQ(Value, 100);
    EXPECT_EQ(Finished, 2);
    a->Stop(); // not running: nothing
    EXPECT_EQ(Finished, 2);
}

TEST_F(AnimationTest, StartFromCurrentEnabledAndZeroDuration) {
    auto* a = Animation();
    Value = 60;
    a->SetStartFromCurrent(true);
    a->SetEnabled(true); // starts it
    App.Advance(500);
    // Starting from the current 60 toward 100 over 1 s gives 60 + 0.5 × 40 = 80 at 500 ms.
    EXPECT_NEAR(Value, 80, 2);
    a->SetEnabled(false); // stops it at the end
    EXPECT_EQ(Value, 100);

    a->SetDuration(0);
    a->SetStartFromCurrent(false);
    // With zero duration Start sets the stop value at once and leaves the animation idle.
    a->Start();
    EXPECT_EQ(Value, 100);
    EXPECT_FALSE(a->Running());
}

TEST_F(AnimationTest, FinishHandlerMayRestartOrFreeTheAnimation) {
    // A fade in, then, from its own finish, a fade out after a pause; then it frees itself.
    auto* a = Animation();
    a->SetDuration(0.1f);
    std::vector<std::string> phases;
    a->OnFinish = [&](TComponent* sender) {
        auto* self = static_cast<TFloatAnimation*>(sender);
        if (!self->Inverse()) {
            phases.push_back("in");
            self->SetInverse(true);
            self->SetDelay(1);
            self->SetDuration(0.2f);
            self->Start();
        } else {
            phases.push_back("out");
            delete self;
        }
    };
    // Fade in over 100 ms to 100; the handler then restarts it inverted with a 1 s delay, so at
    // 1050 ms it still holds 100, and by 1450 ms the 200 ms fade out has reached 0 and the handler
    // has deleted the animation.
    a->Start();
    App.Advance(150);
    EXPECT_EQ(Value, 100);
    App.Advance(900);
    EXPECT_EQ(Value, 100); // holding
    App.Advance(400);
    EXPECT_EQ(Value, 0);
    EXPECT_EQ(phases, (std::vector<std::string>{"in", "out"}));
    EXPECT_EQ(Target->ChildrenCount(), 0);
}

TEST_F(AnimationTest, AnimateFloatRunsFromTheCurrentValueAndFreesItself) {
    Target->SetOpacity(1);
    // Animates Target's opacity from its current 1 to 0 over 0.5 s: about 0.5 at 250 ms and
    // exactly 0 after 550 ms.
    AnimateFloat(
        Target, [this](float v) { Target->SetOpacity(v); }, [this] { return Target->Opacity(); }, 0,
        0.5f);
    EXPECT_EQ(Target->ChildrenCount(), 1);
    App.Advance(250);
    EXPECT_NEAR(Target->Opacity(), 0.5f, 0.02f);
    App.Advance(300);
    EXPECT_EQ(Target->Opacity(), 0);
    EXPECT_EQ(Target->ChildrenCount(), 0); // released by the loop
    // An empty setter and getter throw.
    EXPECT_THROW(AnimateFloat(Target, {}, {}, 1, 1), std::invalid_argument);
}

TEST(Interpolation, CurvesStartAtZeroEndAtOneAndShapeTheMiddle) {
    using I = TInterpolationType;
    using A = TAnimationType;
    struct Case {
        I Interpolation;
        A Type;
        float Mid; // the eased value at t = 0.5
    };
    const Case cases[] = {
        {I::Linear, A::In, 0.5f},
        {I::Quadratic, A::In, 0.25f},
        {I::Quadratic, A::Out, 0.75f},
        {I::Quadratic, A::InOut, 0.5f},
        {I::Cubic, A::In, 0.125f},
        {I::Circular, A::In, 1 - std::sqrt(0.75f)},
        {I::Sinusoidal, A::In, 1 - std::cos(3.14159265f / 4)},
    };
    // Midpoints follow the curve formulas at t = 0.5: quadratic in 0.5² = 0.25, cubic in 0.125,
    // circular in 1 - sqrt(1 - 0.25), sinusoidal in 1 - cos(π/4).
    for (const Case& c : cases) {
        EXPECT_NEAR(Interpolate(c.Interpolation, c.Type, 0.5f), c.Mid, 1e-4f)
            << int(c.Interpolation);
        EXPECT_NEAR(Interpolate(c.Interpolation, c.Type, 0), 0, 1e-4f);
        EXPECT_NEAR(Interpolate(c.Interpolation, c.Type, 1), 1, 1e-4f);
    }
    // For these curves only the endpoints are checked, with a looser tolerance.
    for (I i : {I::Quartic, I::Quintic, I::Exponential, I::Elastic, I::Back, I::Bounce})
        for (A a : {A::In, A::Out, A::InOut}) {
            EXPECT_NEAR(Interpolate(i, a, 0), 0, 2e-3f) << int(i) << "/" << int(a);
            EXPECT_NEAR(Interpolate(i, a, 1), 1, 2e-3f) << int(i) << "/" << int(a);
        }
    // Back eased in dips below 0 early on.
    EXPECT_LT(Interpolate(I::Back, A::In, 0.2f), 0); // overshoots backwards first
}

} // namespace
} // namespace kokit::fw
