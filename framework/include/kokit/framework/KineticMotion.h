#pragma once
// The physics of kinetic scrolling, apart from any control: how fast the pointer moved
// when it let go, how a flung position slows down, and how an edge pulled past springs
// back. Units are the caller's (scroll units); time is in seconds unless named Ms.

#include <kokit/framework/Clock.h>
#include <kokit/framework/Types.h>

#include <array>
#include <cstddef>

namespace kokit::fw {

/// The pointer's recent positions, to tell the speed of a fling when the pointer leaves.
class TVelocityTracker {
public:
    /// Only moves this recent count: a pointer held still before its release flings nothing.
    static constexpr TTimeMs Window = 100;

    void Reset() { FCount = 0; }
    /// A point equal to the newest one is skipped, so a pause before the release shows.
    void Add(TTimeMs time, TPointF point);
    /// Units per second at time now. averaging: over the whole recent window (smooths
    /// a jittery finger); otherwise between the two newest samples.
    TPointF Velocity(TTimeMs now, bool averaging) const;

private:
    struct TSample {
        TTimeMs Time = 0;
        TPointF Point;
    };
    static constexpr std::size_t Capacity = 16;
    const TSample& Newest(std::size_t back) const;

    std::array<TSample, Capacity> FSamples{};
    std::size_t FNext = 0, FCount = 0;
};

/// How an axis moves on its own: friction while inside its range; beyond an edge, a
/// critically damped spring (with elastic edges) or a hard stop.
struct TKineticSettings {
    /// Friction: the velocity shrinks by the factor e^-DecelerationRate every second.
    float DecelerationRate = 2;
    /// The spring's natural frequency (per second): how briskly an edge pulls back.
    float Elasticity = 12;
    /// Whether the position may pass an edge and spring back; otherwise it stops there.
    bool BoundsAnimation = false;
};

/// One axis of a flung or released viewport.
class TKineticAxis {
public:
    /// Motion slower than this (units per second) has come to rest.
    static constexpr float RestVelocity = 10;
    /// Within this distance of its edge, a spring at rest velocity snaps onto it.
    static constexpr float SettleDistance = 0.5f;

    /// Starts moving from position with velocity (units per second).
    void Start(float position, float velocity);
    void Stop() {
        FMoving = false;
        FVelocity = 0;
    }
    bool Moving() const { return FMoving; }
    float Position() const { return FPosition; }
    float Velocity() const { return FVelocity; }

    /// Advances by seconds within the range min..max.
    void Step(float seconds, float min, float max, const TKineticSettings& settings);

private:
    void StepInside(float seconds, float min, float max, const TKineticSettings& settings);
    void StepBeyond(float seconds, float edge, const TKineticSettings& settings);

    float FPosition = 0, FVelocity = 0;
    bool FMoving = false;
};

/// Where a drag past an edge shows the content: the further the pointer pulls, the
/// less the content follows, never reaching a whole viewport. pulled ≥ 0 is how far the
/// pointer went past the edge; viewport is the size along the axis.
float RubberBandOffset(float pulled, float viewport);
/// The pull that RubberBandOffset turns into offset (its inverse).
float RubberBandPull(float offset, float viewport);

} // namespace kokit::fw
