#pragma once
// TSelectionFrame: a rectangle the user moves by dragging its inside and resizes by the
// grips on its corners and edge middles (corners only when Proportional). The grips sit
// centred on the outline, half outside the bounds.

#include <kokit/framework/Control.h>

#include <vector>

namespace kokit::fw {

/// What a press on the frame grabs.
enum class TSelectionGrip {
    None, Body, LeftTop, Top, RightTop, Right, RightBottom, Bottom, LeftBottom, Left
};

class TSelectionFrame : public TControl {
public:
    /// A press this far outside a grip still takes it (fingers are wider than grips).
    static constexpr float GripTolerance = 4;

    /// Grips of 8, handles shown, kept inside the parent, at least 15 wide and high;
    /// 120 × 90.
    explicit TSelectionFrame(TComponent* AOwner);

    float GripSize() const { return FGripSize; }
    /// At least 1.
    void SetGripSize(float v);
    /// Corner grips keep the width-to-height ratio; there are no edge grips then.
    bool Proportional() const { return FProportional; }
    void SetProportional(bool v);
    /// Without handles the frame can only be moved.
    bool ShowHandles() const { return FShowHandles; }
    void SetShowHandles(bool v);
    /// Keeps the frame inside its parent's area while the user drags it.
    bool ParentBounds() const { return FParentBounds; }
    void SetParentBounds(bool v) { FParentBounds = v; }
    /// The smallest width and height a drag leaves.
    float MinSize() const { return FMinSize; }
    void SetMinSize(float v);

    /// The grip a local point would take.
    TSelectionGrip GripAt(TPointF local) const;
    /// The centre of a grip, in local coordinates.
    TPointF GripCenter(TSelectionGrip grip) const;

    /// The user moved or resized the frame (raised on every step of a drag).
    TNotifyEvent OnChange;

    void MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) override;
    void MouseMove(TShiftState Shift, float X, float Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) override;
    bool PointInObject(TPointF local) const override;

protected:
    void Paint(TCanvas& canvas) override;
    TRectF UpdateRect() const override;

private:
    std::vector<TSelectionGrip> ActiveGrips() const;
    /// The bounds a drag to a point (parent coordinates) gives, before any limits.
    TRectF Dragged(TPointF point) const;
    TRectF Limited(TRectF bounds) const;
    TRectF KeptInParent(TRectF bounds) const;
    /// The parent's area in its own coordinates; empty when there is none to keep to.
    TRectF ParentArea() const;

    float FGripSize = 8, FMinSize = 15;
    bool FProportional = false, FShowHandles = true, FParentBounds = true;
    TSelectionGrip FGrip = TSelectionGrip::None;
    /// Pointer minus the grabbed edges (or the frame's corner), at the press.
    TPointF FGrabOffset;
    float FAspect = 1;
};

} // namespace kokit::fw
