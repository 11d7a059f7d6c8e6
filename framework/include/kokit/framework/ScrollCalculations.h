#pragma once
// The scrolling model of a scroll box: where the viewport lies over the content, the
// range it may move in, and how a pointer drag moves it. It knows no controls, so richer
// motion (kinetic flinging, elastic edges) can extend it without touching the control.

#include <kokit/framework/Clock.h>
#include <kokit/framework/Types.h>

#include <functional>

namespace kokit::fw {

class TScrollCalculations {
public:
    /// A press becomes a drag once the pointer moved more than this many units along a
    /// scrolling direction; the same tolerance a tap allows.
    static constexpr float DragThreshold = 5;

    TScrollCalculations(bool horizontal, bool vertical);
    virtual ~TScrollCalculations() = default;
    TScrollCalculations(const TScrollCalculations&) = delete;
    TScrollCalculations& operator=(const TScrollCalculations&) = delete;

    bool Horizontal() const { return FHorizontal; }
    bool Vertical() const { return FVertical; }

    /// The area the content covers, in content coordinates.
    const TRectF& ContentBounds() const { return FContentBounds; }
    void SetContentBounds(const TRectF& bounds);
    TSizeF ViewportSize() const { return FViewportSize; }
    void SetViewportSize(TSizeF size);

    /// The content point shown at the viewport's top-left corner.
    TPointF ViewportPosition() const { return FPosition; }
    /// Moves the viewport, kept within MinPosition..MaxPosition and to the scrolling
    /// directions; OnChanged follows a real move.
    virtual void SetViewportPosition(TPointF position);
    TPointF MinPosition() const;
    TPointF MaxPosition() const;
    /// Whether the content is larger than the viewport along an axis.
    bool CanScrollHorizontally() const { return FHorizontal && MaxPosition().X > MinPosition().X; }
    bool CanScrollVertically() const { return FVertical && MaxPosition().Y > MinPosition().Y; }

    /// Pointer tracking, with points in the scroll box's own coordinates. A move only
    /// scrolls once the pointer left the threshold; from then on Dragging() is true.
    virtual void MouseDown(TPointF point, TTimeMs time);
    virtual void MouseMove(TPointF point, TTimeMs time);
    virtual void MouseUp(TPointF point, TTimeMs time);
    /// Forgets the press without treating it as a release (another box took the drag).
    void Cancel();
    bool Down() const { return FDown; }
    bool Dragging() const { return FDragging; }

    /// After the viewport position changed.
    std::function<void()> OnChanged;

private:
    TPointF Clamped(TPointF position) const;
    /// How far the pointer travelled along the scrolling directions.
    float TravelAlongDirections(TPointF from, TPointF to) const;

    bool FHorizontal, FVertical;
    TRectF FContentBounds;
    TSizeF FViewportSize;
    TPointF FPosition;
    bool FDown = false, FDragging = false;
    TPointF FPressPoint, FLastPoint;
};

} // namespace kokit::fw
