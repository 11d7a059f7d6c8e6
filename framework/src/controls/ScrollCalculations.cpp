/*
 * A kinetic scrolling model: it keeps a viewport position within content bounds and turns pointer
 * drags that pass a threshold into position changes. With bounds animation on, a drag past an edge
 * rubber-bands. On release, each axis gets a starting speed, and a frame timer steps the axes
 * until both stop. Every position change goes through MoveTo, which calls OnChanged only on a real
 * change. A press stops any motion, and range changes clamp the position only while no drag or
 * motion is under way.
 */
#include <kokit/framework/ScrollCalculations.h>
#include <kokit/framework/Timer.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace kokit::fw {

namespace {
constexpr double MillisecondsPerSecond = 1000;

/// A release speed along one axis as a fling starts it: capped, and nothing when slow.
float FlingSpeed(float velocity) {
    // Speeds under MinFlingVelocity give no fling; faster ones are capped at ±MaxFlingVelocity
    // with their sign kept.
    if (std::fabs(velocity) < TScrollCalculations::MinFlingVelocity) return 0;
    return std::clamp(velocity, -TScrollCalculations::MaxFlingVelocity,
                      TScrollCalculations::MaxFlingVelocity);
}

/// Where a drag that reached raw shows the content along one axis.
float DraggedAlong(float raw, float min, float max, float viewport) {
    // Within min..max the content follows the drag exactly. Past an edge, only RubberBandOffset of
    // the overshoot shows, scaled by the viewport's size.
    if (raw < min) return min - RubberBandOffset(min - raw, viewport);
    if (raw > max) return max + RubberBandOffset(raw - max, viewport);
    return raw;
}

// Maps the other way through RubberBandPull, from a shown position to a raw drag value. It is used
// when a drag starts, so the drag carries on from where the content is shown.
float RawAlong(float position, float min, float max, float viewport) {
    if (position < min) return min - RubberBandPull(min - position, viewport);
    if (position > max) return max + RubberBandPull(position - max, viewport);
    return position;
}
} // namespace

TScrollCalculations::TScrollCalculations(bool horizontal, bool vertical)
    : FHorizontal(horizontal), FVertical(vertical), FTimer(std::make_unique<TTimer>(nullptr)) {
    FTimer->SetEnabled(false);
    FTimer->SetInterval(FrameInterval);
    FTimer->OnTimer = [this](TComponent*) { Tick(); }; // the timer dies with this object
}

TScrollCalculations::~TScrollCalculations() = default;

// ---- range and position ---------------------------------------------------------------

void TScrollCalculations::SetContentBounds(const TRectF& bounds) {
    FContentBounds = bounds;
    RangeChanged();
}

void TScrollCalculations::SetViewportSize(TSizeF size) {
    FViewportSize = size;
    RangeChanged();
}

void TScrollCalculations::RangeChanged() {
    // A drag or a running motion keeps its place past an edge; it comes back by itself.
    if (FDown || Moving()) return;
    MoveTo(Clamped(FPosition));
}

TPointF TScrollCalculations::MinPosition() const {
    return FContentBounds.TopLeft();
}

TPointF TScrollCalculations::MaxPosition() const {
    const TPointF min = MinPosition();
    // Max is the content's far edge less the viewport, but never below min. A 300-high content in
    // a 500-high viewport with its top at 0 gives a max Y of 0, so nothing scrolls.
    return {std::max(min.X, FContentBounds.Right - FViewportSize.Width),
            std::max(min.Y, FContentBounds.Bottom - FViewportSize.Height)};
}

TPointF TScrollCalculations::Clamped(TPointF position) const {
    const TPointF min = MinPosition(), max = MaxPosition();
    // An axis the box was not built to scroll always stays at the content's start.
    return {FHorizontal ? std::clamp(position.X, min.X, max.X) : min.X,
            FVertical ? std::clamp(position.Y, min.Y, max.Y) : min.Y};
}

void TScrollCalculations::SetViewportPosition(TPointF position) {
    // Setting the position directly cancels any motion. It also keeps FRawDragPosition in step, so
    // no stale drag value remains.
    FAxisX.Stop();
    FAxisY.Stop();
    FTimer->SetEnabled(false);
    const TPointF clamped = Clamped(position);
    FRawDragPosition = clamped;
    MoveTo(clamped);
}

void TScrollCalculations::MoveTo(TPointF position) {
    // Changes within SameValue's tolerance are dropped, so OnChanged fires only for real moves.
    if (SameValue(position.X, FPosition.X) && SameValue(position.Y, FPosition.Y)) return;
    FPosition = position;
    if (OnChanged) OnChanged();
}

// ---- kinetic settings -----------------------------------------------------------------

void TScrollCalculations::SetAnimation(bool v) {
    FAnimation = v;
    if (!v && Moving()) StopMotion();
}

void TScrollCalculations::SetBoundsAnimation(bool v) {
    FSettings.BoundsAnimation = v;
    // With bounds animation off, running motion is stopped (StopMotion also clamps), or the
    // position snaps back inside at once.
    if (!v) {
        if (Moving())
            StopMotion();
        else
            MoveTo(Clamped(FPosition));
    }
}

void TScrollCalculations::SetTouchTracking(TTouchTracking v) {
    FTouchTracking = v;
}

void TScrollCalculations::SetDecelerationRate(float v) {
    // The negated test also rejects NaN, which fails every comparison.
    if (!(v > 0))
        throw std::invalid_argument("TScrollCalculations: the deceleration rate must be above 0");
    FSettings.DecelerationRate = v;
}

void TScrollCalculations::SetElasticity(float v) {
    if (!(v > 0))
        throw std::invalid_argument("TScrollCalculations: the elasticity must be above 0");
    FSettings.Elasticity = v;
}

bool TScrollCalculations::Moving() const {
    return FAxisX.Moving() || FAxisY.Moving();
}

void TScrollCalculations::StopMotion() {
    FAxisX.Stop();
    FAxisY.Stop();
    FTimer->SetEnabled(false);
    MoveTo(Clamped(FPosition));
}

// ---- pointer --------------------------------------------------------------------------

bool TScrollCalculations::Tracks(TTouchTrackingItem direction) const {
    // A direction counts only when the box was built to scroll that way and touch tracking
    // includes it.
    const bool built = direction == TTouchTrackingItem::ttHorizontal ? FHorizontal : FVertical;
    return built && FTouchTracking.Contains(direction);
}

float TScrollCalculations::TravelAlongDirections(TPointF from, TPointF to) const {
    const float dx = Tracks(TTouchTrackingItem::ttHorizontal) ? to.X - from.X : 0;
    const float dy = Tracks(TTouchTrackingItem::ttVertical) ? to.Y - from.Y : 0;
    // Only tracked directions count towards the distance, so sideways wobble on a vertical-only
    // box does not start a drag.
    return std::hypot(dx, dy);
}

TPointF TScrollCalculations::DraggedPosition(TPointF raw) const {
    const TPointF min = MinPosition(), max = MaxPosition();
    return {FHorizontal ? DraggedAlong(raw.X, min.X, max.X, FViewportSize.Width) : min.X,
            FVertical ? DraggedAlong(raw.Y, min.Y, max.Y, FViewportSize.Height) : min.Y};
}

TPointF TScrollCalculations::RawDragPosition(TPointF position) const {
    const TPointF min = MinPosition(), max = MaxPosition();
    return {RawAlong(position.X, min.X, max.X, FViewportSize.Width),
            RawAlong(position.Y, min.Y, max.Y, FViewportSize.Height)};
}

void TScrollCalculations::MouseDown(TPointF point, TTimeMs time) {
    // A touch stops the content where it is, even past an edge: the finger holds it.
    FPressStoppedMotion = Moving();
    FAxisX.Stop();
    FAxisY.Stop();
    FTimer->SetEnabled(false);
    FDown = true;
    FDragging = false;
    FPressPoint = point;
    // Velocity sampling starts afresh at the press point.
    FVelocity.Reset();
    FVelocity.Add(time, point);
}

void TScrollCalculations::MouseMove(TPointF point, TTimeMs time) {
    if (!FDown) return;
    FVelocity.Add(time, point);
    if (!FDragging) {
        // Until the pointer has moved beyond DragThreshold along tracked directions, nothing
        // scrolls.
        if (TravelAlongDirections(FPressPoint, point) <= DragThreshold) return;
        // Scrolling starts here, so the content does not jump by the threshold.
        FDragging = true;
        FLastPoint = point;
        // The raw value is rebuilt from the current position, which may lie past an edge, so the
        // rubber band continues without a jump.
        FRawDragPosition = RawDragPosition(FPosition);
        return;
    }
    const TPointF step{Tracks(TTouchTrackingItem::ttHorizontal) ? point.X - FLastPoint.X : 0,
                       Tracks(TTouchTrackingItem::ttVertical) ? point.Y - FLastPoint.Y : 0};
    FLastPoint = point;
    if (FSettings.BoundsAnimation) {
        // The content moves against the pointer: dragging down by 10 lowers the raw position by
        // 10. DraggedPosition then damps any part past an edge.
        FRawDragPosition = FRawDragPosition - step;
        MoveTo(DraggedPosition(FRawDragPosition));
    } else {
        // Step by step, so that after hitting an edge the content follows the pointer
        // back at once.
        MoveTo(Clamped(FPosition - step));
    }
}

void TScrollCalculations::MouseUp(TPointF point, TTimeMs time) {
    if (!FDown) return;
    // The release point counts as a last move, so its step and velocity sample are not lost.
    MouseMove(point, time);
    // Only a real drag with animation on flings. A tap, or animation off, releases with zero
    // speed, and that still brings back a position left past an edge.
    const bool flings = FDragging && FAnimation;
    FDown = false;
    FDragging = false;
    // The content moves against the pointer: a finger flung upwards scrolls down.
    const TPointF pointer = flings ? FVelocity.Velocity(time, FAveraging) : TPointF{};
    Release({Tracks(TTouchTrackingItem::ttHorizontal) ? -FlingSpeed(pointer.X) : 0,
             Tracks(TTouchTrackingItem::ttVertical) ? -FlingSpeed(pointer.Y) : 0});
}

void TScrollCalculations::Cancel() {
    const bool wasDown = FDown;
    FDown = false;
    FDragging = false;
    // Released with no speed, the content moves only if it was left outside the range.
    if (wasDown) Release({});
}

void TScrollCalculations::Release(TPointF velocity) {
    const bool outside = Clamped(FPosition) != FPosition;
    // With no speed and the position inside the range there is nothing to animate, and the timer
    // stays off.
    if (velocity == TPointF{} && !outside) return;
    FAxisX.Start(FPosition.X, velocity.X);
    FAxisY.Start(FPosition.Y, velocity.Y);
    // Taking the time here makes the first Tick measure from the release, not from some earlier
    // tick.
    FLastTick = Clock().Now();
    FTimer->SetEnabled(true);
}

void TScrollCalculations::Tick() {
    const TTimeMs now = Clock().Now();
    // The elapsed milliseconds are converted to seconds: 16 ms gives 0.016.
    const float seconds = float(double(now - FLastTick) / MillisecondsPerSecond);
    FLastTick = now;
    const TPointF min = MinPosition(), max = MaxPosition();
    // An axis the box does not scroll along has no room to move in.
    FAxisX.Step(seconds, min.X, FHorizontal ? max.X : min.X, FSettings);
    FAxisY.Step(seconds, min.Y, FVertical ? max.Y : min.Y, FSettings);
    // Once both axes have settled the timer stops, and the final position is still reported below.
    if (!Moving()) FTimer->SetEnabled(false);
    MoveTo({FAxisX.Position(), FAxisY.Position()});
}

} // namespace kokit::fw
