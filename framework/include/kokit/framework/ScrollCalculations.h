#pragma once
// The scrolling model of a scroll box: where the viewport lies over the content, the
// range it may move in, and how the pointer moves it. A drag moves the viewport with the
// pointer; on release a fling carries it on and slows it down, and an edge pulled past
// springs back (kinetic scrolling, as on phones). The motion runs on a main-thread timer
// over the framework clock, so a test clock steps it exactly. It knows no controls.

#include <kokit/framework/Clock.h>
#include <kokit/framework/KineticMotion.h>
#include <kokit/framework/Types.h>

#include <functional>
#include <memory>

namespace kokit::fw {

class TTimer;

/// The directions in which a drag scrolls.
enum class TTouchTrackingItem { ttVertical, ttHorizontal };
using TTouchTracking = TSet<TTouchTrackingItem>;

class TScrollCalculations {
public:
    /// A press becomes a drag once the pointer moved more than this many units along a
    /// scrolling direction; the same tolerance a tap allows.
    static constexpr float DragThreshold = 5;
    /// Milliseconds between two frames of a fling or a bounds animation.
    static constexpr int FrameInterval = 16;
    /// A release slower than this (units per second) flings nothing.
    static constexpr float MinFlingVelocity = 50;
    /// Flings never start faster than this (units per second).
    static constexpr float MaxFlingVelocity = 8000;
    /// Friction presets (see TKineticSettings::DecelerationRate).
    static constexpr float DecelerationRateNormal = 2;
    static constexpr float DecelerationRateFast = 10;

    TScrollCalculations(bool horizontal, bool vertical);
    virtual ~TScrollCalculations();
    TScrollCalculations(const TScrollCalculations&) = delete;
    TScrollCalculations& operator=(const TScrollCalculations&) = delete;

    bool Horizontal() const { return FHorizontal; }
    bool Vertical() const { return FVertical; }

    /// The area the content covers, in content coordinates.
    const TRectF& ContentBounds() const { return FContentBounds; }
    void SetContentBounds(const TRectF& bounds);
    TSizeF ViewportSize() const { return FViewportSize; }
    void SetViewportSize(TSizeF size);

    /// The content point shown at the viewport's top-left corner. While an edge is
    /// pulled past or springs back it lies outside MinPosition..MaxPosition.
    TPointF ViewportPosition() const { return FPosition; }
    /// Moves the viewport, kept within MinPosition..MaxPosition and to the scrolling
    /// directions, and stops any fling; OnChanged follows a real move.
    virtual void SetViewportPosition(TPointF position);
    TPointF MinPosition() const;
    TPointF MaxPosition() const;
    /// Whether the content is larger than the viewport along an axis.
    bool CanScrollHorizontally() const { return FHorizontal && MaxPosition().X > MinPosition().X; }
    bool CanScrollVertically() const { return FVertical && MaxPosition().Y > MinPosition().Y; }

    // Kinetic behaviour.
    /// Whether a release flings the content on (kinetic scrolling). Switching it off
    /// stops a fling where it is.
    bool Animation() const { return FAnimation; }
    void SetAnimation(bool v);
    /// Whether the content may be pulled past an edge and springs back when let go;
    /// otherwise it stops at the edge. Switching it off brings it back inside at once.
    bool BoundsAnimation() const { return FSettings.BoundsAnimation; }
    void SetBoundsAnimation(bool v);
    /// Whether the fling speed is averaged over the last moves rather than taken from
    /// the last one.
    bool Averaging() const { return FAveraging; }
    void SetAveraging(bool v) { FAveraging = v; }
    /// The directions a drag scrolls in (both by default; a box scrolls only along the
    /// directions it was made for).
    TTouchTracking TouchTracking() const { return FTouchTracking; }
    void SetTouchTracking(TTouchTracking v);
    float DecelerationRate() const { return FSettings.DecelerationRate; }
    /// Values not above 0 are refused with std::invalid_argument.
    void SetDecelerationRate(float v);
    float Elasticity() const { return FSettings.Elasticity; }
    /// Values not above 0 are refused with std::invalid_argument.
    void SetElasticity(float v);
    /// True while a fling or a bounds animation moves the viewport.
    bool Moving() const;
    /// Ends a fling or bounds animation; the viewport is brought inside its range.
    void StopMotion();

    /// Pointer tracking, with points in the scroll box's own coordinates. A move only
    /// scrolls once the pointer left the threshold; from then on Dragging() is true.
    /// A press stops a fling (PressStoppedMotion tells, so the tap that stopped it is
    /// not taken for a click).
    virtual void MouseDown(TPointF point, TTimeMs time);
    virtual void MouseMove(TPointF point, TTimeMs time);
    /// Ends the press; a drag released fast enough flings on.
    virtual void MouseUp(TPointF point, TTimeMs time);
    /// Forgets the press without treating it as a release (another box took the drag).
    void Cancel();
    bool Down() const { return FDown; }
    bool Dragging() const { return FDragging; }
    bool PressStoppedMotion() const { return FPressStoppedMotion; }

    /// After the viewport position changed.
    std::function<void()> OnChanged;

private:
    TPointF Clamped(TPointF position) const;
    /// Sets the position as it is and reports a real change.
    void MoveTo(TPointF position);
    /// A new range or viewport: the position follows unless the user or a motion
    /// holds it past an edge for now.
    void RangeChanged();
    bool Tracks(TTouchTrackingItem direction) const;
    /// How far the pointer travelled along the scrolling directions.
    float TravelAlongDirections(TPointF from, TPointF to) const;
    /// Where a drag that reached raw (content coordinates, unbounded) shows the content.
    TPointF DraggedPosition(TPointF raw) const;
    /// The unbounded drag position that shows position (inverse of DraggedPosition).
    TPointF RawDragPosition(TPointF position) const;
    /// Starts a fling or a return inside after a release; nothing when at rest inside.
    void Release(TPointF velocity);
    void Tick();

    bool FHorizontal, FVertical;
    TRectF FContentBounds;
    TSizeF FViewportSize;
    TPointF FPosition;
    bool FDown = false, FDragging = false, FPressStoppedMotion = false;
    TPointF FPressPoint, FLastPoint, FRawDragPosition;
    bool FAnimation = true, FAveraging = false;
    TTouchTracking FTouchTracking{TTouchTrackingItem::ttVertical, TTouchTrackingItem::ttHorizontal};
    TKineticSettings FSettings;
    TVelocityTracker FVelocity;
    TKineticAxis FAxisX, FAxisY;
    TTimeMs FLastTick = 0;
    std::unique_ptr<TTimer> FTimer;
};

} // namespace kokit::fw
