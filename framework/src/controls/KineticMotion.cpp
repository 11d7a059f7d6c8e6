#include <kokit/framework/KineticMotion.h>

#include <algorithm>
#include <cmath>

namespace kokit::fw {

namespace {
constexpr double MillisecondsPerSecond = 1000;
/// The spring is integrated in steps no longer than this, so a late frame stays stable.
constexpr float MaxStepSeconds = 1.0f / 240;
/// How stiff a pulled edge feels: the share of the pull the content follows at first.
constexpr float RubberBandStiffness = 0.55f;
} // namespace

// ---- TVelocityTracker -----------------------------------------------------------------

void TVelocityTracker::Add(TTimeMs time, TPointF point) {
    // A pointer that stays put adds nothing: the release that usually repeats the last
    // move's point must not read as a stop.
    if (FCount > 0 && Newest(0).Point == point) return;
    FSamples[FNext] = {time, point};
    FNext = (FNext + 1) % Capacity;
    FCount = std::min(FCount + 1, Capacity);
}

const TVelocityTracker::TSample& TVelocityTracker::Newest(std::size_t back) const {
    return FSamples[(FNext + Capacity - 1 - back) % Capacity];
}

TPointF TVelocityTracker::Velocity(TTimeMs now, bool averaging) const {
    if (FCount < 2) return {};
    const TSample& last = Newest(0);
    if (now - last.Time > Window) return {};
    // The oldest sample still inside the window, or with averaging off the newest one
    // taken at an earlier time than the last (moves within one millisecond tell no speed).
    const TSample* first = nullptr;
    for (std::size_t back = 1; back < FCount; ++back) {
        const TSample& s = Newest(back);
        if (now - s.Time > Window) break;
        if (s.Time < last.Time) {
            first = &s;
            if (!averaging) break;
        }
    }
    if (!first) return {};
    const float seconds = float(double(last.Time - first->Time) / MillisecondsPerSecond);
    return (last.Point - first->Point) * (1 / seconds);
}

// ---- TKineticAxis ---------------------------------------------------------------------

void TKineticAxis::Start(float position, float velocity) {
    FPosition = position;
    FVelocity = velocity;
    FMoving = true;
}

void TKineticAxis::Step(float seconds, float min, float max, const TKineticSettings& settings) {
    while (FMoving && seconds > 0) {
        const float step = std::min(seconds, MaxStepSeconds);
        seconds -= step;
        if (FPosition < min)
            StepBeyond(step, min, settings);
        else if (FPosition > max)
            StepBeyond(step, max, settings);
        else
            StepInside(step, min, max, settings);
    }
}

void TKineticAxis::StepInside(float seconds, float min, float max,
                              const TKineticSettings& settings) {
    FVelocity *= std::exp(-settings.DecelerationRate * seconds);
    FPosition += FVelocity * seconds;
    if (!settings.BoundsAnimation && (FPosition < min || FPosition > max)) {
        FPosition = std::clamp(FPosition, min, max);
        Stop();
        return;
    }
    if (std::fabs(FVelocity) < RestVelocity && FPosition >= min && FPosition <= max) Stop();
}

void TKineticAxis::StepBeyond(float seconds, float edge, const TKineticSettings& settings) {
    if (!settings.BoundsAnimation) {
        FPosition = edge;
        Stop();
        return;
    }
    // Critically damped: the quickest return that does not swing through the edge.
    const float omega = settings.Elasticity;
    const float before = FPosition - edge;
    FVelocity += (-omega * omega * before - 2 * omega * FVelocity) * seconds;
    FPosition += FVelocity * seconds;
    const float after = FPosition - edge;
    const bool crossed = (before < 0) != (after < 0);
    if (crossed || (std::fabs(after) < SettleDistance && std::fabs(FVelocity) < RestVelocity)) {
        FPosition = edge;
        Stop();
    }
}

// ---- rubber band ----------------------------------------------------------------------

float RubberBandOffset(float pulled, float viewport) {
    if (pulled <= 0 || viewport <= 0) return 0;
    return (1 - 1 / (pulled * RubberBandStiffness / viewport + 1)) * viewport;
}

float RubberBandPull(float offset, float viewport) {
    if (offset <= 0 || viewport <= 0) return 0;
    // Offsets approach the viewport size but never reach it.
    const float share = std::min(offset / viewport, 0.999f);
    return (1 / (1 - share) - 1) * viewport / RubberBandStiffness;
}

} // namespace kokit::fw
