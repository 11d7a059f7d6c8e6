/*
 * Maps animation progress to an eased value. Interpolate clamps t to 0..1 and builds the Out and
 * InOut forms by mirroring and halving the curves from EaseIn.
 */
#include <kokit/framework/Animation.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kokit::fw {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float BackOvershoot = 1.70158f; // the classic 10 % overshoot
// The period of the elastic swing, as a share of the run.
constexpr float ElasticPeriod = 0.3f;

// Four parabolic arcs, each landing lower than the one before. At t = 1, t becomes about 0.0455,
// giving 7.5625 * 0.00207 + 0.984375 = 1.
float BounceOut(float t) {
    constexpr float k = 7.5625f, d = 2.75f;
    if (t < 1 / d) return k * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return k * t * t + 0.984375f;
}

/// The curves, each shaped at the start ("in"); Out and InOut are built from them.
float EaseIn(TInterpolationType interpolation, float t) {
    using I = TInterpolationType;
    switch (interpolation) {
    case I::Linear:
        return t;
    case I::Quadratic:
        return t * t;
    case I::Cubic:
        return t * t * t;
    case I::Quartic:
        return t * t * t * t;
    case I::Quintic:
        return t * t * t * t * t;
    case I::Sinusoidal:
        return 1 - std::cos(t * Pi / 2);
    case I::Exponential:
        // t = 0 gives exactly 0 rather than 2^-10.
        return t <= 0 ? 0 : std::pow(2.0f, 10 * (t - 1));
    case I::Circular:
        // The max keeps rounding from passing a negative number to sqrt.
        return 1 - std::sqrt(std::max(0.0f, 1 - t * t));
    case I::Elastic:
        // The ends return exactly 0 and 1.
        if (t <= 0 || t >= 1) return t;
        return -std::pow(2.0f, 10 * (t - 1)) *
               std::sin((t - 1 - ElasticPeriod / 4) * 2 * Pi / ElasticPeriod);
    case I::Back:
        // Dips below zero before rising: t = 0.5 gives 0.25 * (1.35 - 1.70), which is about
        // -0.088.
        return t * t * ((BackOvershoot + 1) * t - BackOvershoot);
    case I::Bounce:
        // Bounce in is bounce out mirrored.
        return 1 - BounceOut(1 - t);
    }
    return t;
}

} // namespace

float Interpolate(TInterpolationType interpolation, TAnimationType type, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (type) {
    case TAnimationType::In:
        return EaseIn(interpolation, t);
    case TAnimationType::Out:
        // Mirrors the curve: Quadratic at t = 0.25 gives 1 - 0.75^2 = 0.4375.
        return 1 - EaseIn(interpolation, 1 - t);
    case TAnimationType::InOut:
        // The first half runs In at double speed and halves it, and the second half mirrors it.
        // Quadratic at t = 0.25 gives 0.5^2 / 2 = 0.125, and both halves meet at 0.5 for t = 0.5.
        return t < 0.5f ? EaseIn(interpolation, 2 * t) / 2
                        : 1 - EaseIn(interpolation, 2 - 2 * t) / 2;
    }
    return t;
}

} // namespace kokit::fw
