#include <kokit/framework/ScrollCalculations.h>

#include <algorithm>
#include <cmath>

namespace kokit::fw {

TScrollCalculations::TScrollCalculations(bool horizontal, bool vertical)
    : FHorizontal(horizontal), FVertical(vertical) {}

void TScrollCalculations::SetContentBounds(const TRectF& bounds) {
    FContentBounds = bounds;
    SetViewportPosition(FPosition);
}

void TScrollCalculations::SetViewportSize(TSizeF size) {
    FViewportSize = size;
    SetViewportPosition(FPosition);
}

TPointF TScrollCalculations::MinPosition() const {
    return FContentBounds.TopLeft();
}

TPointF TScrollCalculations::MaxPosition() const {
    const TPointF min = MinPosition();
    return {std::max(min.X, FContentBounds.Right - FViewportSize.Width),
            std::max(min.Y, FContentBounds.Bottom - FViewportSize.Height)};
}

TPointF TScrollCalculations::Clamped(TPointF position) const {
    const TPointF min = MinPosition(), max = MaxPosition();
    return {FHorizontal ? std::clamp(position.X, min.X, max.X) : min.X,
            FVertical ? std::clamp(position.Y, min.Y, max.Y) : min.Y};
}

void TScrollCalculations::SetViewportPosition(TPointF position) {
    const TPointF clamped = Clamped(position);
    if (SameValue(clamped.X, FPosition.X) && SameValue(clamped.Y, FPosition.Y)) return;
    FPosition = clamped;
    if (OnChanged) OnChanged();
}

float TScrollCalculations::TravelAlongDirections(TPointF from, TPointF to) const {
    const float dx = FHorizontal ? to.X - from.X : 0;
    const float dy = FVertical ? to.Y - from.Y : 0;
    return std::hypot(dx, dy);
}

void TScrollCalculations::MouseDown(TPointF point, TTimeMs) {
    FDown = true;
    FDragging = false;
    FPressPoint = point;
}

void TScrollCalculations::MouseMove(TPointF point, TTimeMs) {
    if (!FDown) return;
    if (!FDragging) {
        if (TravelAlongDirections(FPressPoint, point) <= DragThreshold) return;
        // Scrolling starts here, so the content does not jump by the threshold.
        FDragging = true;
        FLastPoint = point;
        return;
    }
    // Step by step, so that after hitting an edge the content follows the pointer back
    // at once.
    const TPointF step = point - FLastPoint;
    FLastPoint = point;
    SetViewportPosition(FPosition - step);
}

void TScrollCalculations::MouseUp(TPointF point, TTimeMs time) {
    MouseMove(point, time);
    Cancel();
}

void TScrollCalculations::Cancel() {
    FDown = false;
    FDragging = false;
}

} // namespace kokit::fw
