/*
 * Implements a rectangle control with grips that the user drags to move or resize it within its
 * parent. MouseDown picks the grip under the pointer and records the grab offset and aspect ratio.
 * Each MouseMove builds new bounds with Dragged, corrects them in Limited (minimum size,
 * proportional corners, then KeptInParent), applies them and fires OnChange. MouseUp ends the drag
 * by setting the grip back to None. Paint draws an accent outline and one disc per active grip,
 * and UpdateRect widens the repaint area to cover grips that reach outside the bounds.
 */
#include <kokit/framework/Canvas.h>
#include <kokit/framework/Form.h>
#include <kokit/framework/SelectionFrame.h>

#include "PhoneLook.h"

#include <algorithm>
#include <cmath>

namespace kokit::fw {

namespace {
using enum TSelectionGrip;

constexpr float OutlineThickness = 1;
constexpr float GripRimThickness = 1.5f;
constexpr float MaxGripSize = 64;

bool MovesLeft(TSelectionGrip g) { return g == LeftTop || g == Left || g == LeftBottom; }
bool MovesRight(TSelectionGrip g) { return g == RightTop || g == Right || g == RightBottom; }
bool MovesTop(TSelectionGrip g) { return g == LeftTop || g == Top || g == RightTop; }
bool MovesBottom(TSelectionGrip g) { return g == LeftBottom || g == Bottom || g == RightBottom; }
bool IsCorner(TSelectionGrip g) { return (MovesLeft(g) || MovesRight(g)) && (MovesTop(g) || MovesBottom(g)); }

bool SameBounds(const TRectF& a, const TRectF& b) {
    return SameValue(a.Left, b.Left) && SameValue(a.Top, b.Top) && SameValue(a.Right, b.Right) &&
           SameValue(a.Bottom, b.Bottom);
}
} // namespace

TSelectionFrame::TSelectionFrame(TComponent* AOwner) : TControl(AOwner) { SetSize(120, 90); }

void TSelectionFrame::SetGripSize(float v) {
    v = std::clamp(v, 1.0f, MaxGripSize);
    if (SameValue(v, FGripSize)) return;
    // Repaints before and after the change, so that both the old and the new extent from
    // UpdateRect get invalidated.
    Repaint();
    FGripSize = v;
    Repaint();
}

void TSelectionFrame::SetProportional(bool v) {
    if (v == FProportional) return;
    FProportional = v;
    Repaint();
}

// Handles change UpdateRect's extent, so both the old and the new area are repainted.
void TSelectionFrame::SetShowHandles(bool v) {
    if (v == FShowHandles) return;
    Repaint();
    FShowHandles = v;
    Repaint();
}

// Has no repaint, because the minimum only takes effect during a drag, in Limited.
void TSelectionFrame::SetMinSize(float v) { FMinSize = std::max(0.0f, v); }

// ---- grips ----------------------------------------------------------------------------

std::vector<TSelectionGrip> TSelectionFrame::ActiveGrips() const {
    if (!FShowHandles) return {};
    if (FProportional) return {LeftTop, RightTop, RightBottom, LeftBottom};
    // Corners first: where grips overlap on a small frame, the corner wins.
    return {LeftTop, RightTop, RightBottom, LeftBottom, Top, Right, Bottom, Left};
}

// Corner grips sit on the frame's corners and edge grips at the middle of their side; for example,
// Right on a 120x90 frame is centred at (120, 45). Body and None move no side and map to the
// centre.
TPointF TSelectionFrame::GripCenter(TSelectionGrip grip) const {
    const float x = MovesLeft(grip) ? 0 : MovesRight(grip) ? Width() : Width() / 2;
    const float y = MovesTop(grip) ? 0 : MovesBottom(grip) ? Height() : Height() / 2;
    return {x, y};
}

TSelectionGrip TSelectionFrame::GripAt(TPointF local) const {
    // A hit is a square test within half the grip size plus GripTolerance on both axes. The first
    // grip in ActiveGrips order wins.
    const float reach = FGripSize / 2 + GripTolerance;
    for (TSelectionGrip g : ActiveGrips()) {
        const TPointF c = GripCenter(g);
        if (std::fabs(local.X - c.X) <= reach && std::fabs(local.Y - c.Y) <= reach) return g;
    }
    // Points outside every grip but inside the bounds grab the body; anything else is None.
    // Because PointInObject uses this, grip areas that stick out of the frame still take clicks.
    return LocalRect().Contains(local) ? Body : None;
}

bool TSelectionFrame::PointInObject(TPointF local) const { return GripAt(local) != None; }

TRectF TSelectionFrame::UpdateRect() const {
    // Grips are centred on the edges, so they extend half their size plus the rim stroke past the
    // bounds. Without handles, only the outline's width is needed.
    const float reach = FShowHandles ? FGripSize / 2 + GripRimThickness : OutlineThickness;
    return LocalRect().Inflate(reach, reach);
}

// ---- dragging -------------------------------------------------------------------------

void TSelectionFrame::MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) {
    TControl::MouseDown(Button, Shift, X, Y);
    if (Button != TMouseButton::Left) return;
    FGrip = GripAt({X, Y});
    // For a grip, the offset is measured from its centre, so the grip centre lands on the target.
    // For example, pressing at (118, 44) on a Right grip centred at (120, 45) gives (-2, -1). For
    // Body, the offset is measured from the top-left, so the frame keeps its place under the
    // pointer.
    const TPointF grabbed = FGrip == Body ? TPointF{} : GripCenter(FGrip);
    FGrabOffset = TPointF{X, Y} - grabbed;
    // The aspect ratio is fixed at the start of the drag; a zero height falls back to 1.
    FAspect = Height() > 0 ? Width() / Height() : 1;
}

void TSelectionFrame::MouseMove(TShiftState Shift, float X, float Y) {
    // In the parent's coordinates, taken before a handler may move the frame.
    const TPointF point = LocalMatrix().Map({X, Y});
    TControl::MouseMove(Shift, X, Y);
    if (FGrip == None) return;
    // Dragged runs first and Limited corrects its result; both read FGrip and FGrabOffset from
    // MouseDown.
    const TRectF bounds = Limited(Dragged(point));
    // Skips SetBounds and OnChange when nothing moved, so OnChange reports only real changes.
    if (SameBounds(bounds, BoundsRect())) return;
    SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    if (OnChange) OnChange(this);
}

void TSelectionFrame::MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) {
    if (Button == TMouseButton::Left) FGrip = None;
    TControl::MouseUp(Button, Shift, X, Y);
}

TRectF TSelectionFrame::Dragged(TPointF point) const {
    // The grabbed corner or edges follow the pointer; everything else stays as it is now,
    // so changes a handler made during the drag are kept.
    const TPointF target = point - FGrabOffset;
    TRectF b = BoundsRect();
    // Moving the body translates the rectangle so its top-left lands on the target, keeping the
    // size.
    if (FGrip == Body) return b.Offset(target - b.TopLeft());
    // If a side is dragged past its opposite side, Width or Height goes negative here; Limited
    // then lifts it to FMinSize, anchored on the fixed edge.
    if (MovesLeft(FGrip)) b.Left = target.X;
    if (MovesRight(FGrip)) b.Right = target.X;
    if (MovesTop(FGrip)) b.Top = target.Y;
    if (MovesBottom(FGrip)) b.Bottom = target.Y;
    return b;
}

TRectF TSelectionFrame::Limited(TRectF b) const {
    if (FGrip == Body) return KeptInParent(b);
    // The edges that do not move anchor every correction.
    const auto setWidth = [&](float w) {
        if (MovesLeft(FGrip))
            b.Left = b.Right - w;
        else
            b.Right = b.Left + w;
    };
    const auto setHeight = [&](float h) {
        if (MovesTop(FGrip))
            b.Top = b.Bottom - h;
        else
            b.Bottom = b.Top + h;
    };
    // FMinSize is at least 0 (SetMinSize), so any inverted extent is always corrected here.
    if (b.Width() < FMinSize) setWidth(FMinSize);
    if (b.Height() < FMinSize) setHeight(FMinSize);
    // The side that is too short for FAspect is grown. For example, a drag from 120x90 (aspect
    // 4/3) to 160x100 gives 160 / (4/3) = 120 > 100, so the height becomes 120.
    if (FProportional && IsCorner(FGrip) && FAspect > 0) {
        if (b.Width() / FAspect > b.Height())
            setHeight(b.Width() / FAspect);
        else
            setWidth(b.Height() * FAspect);
    }
    return KeptInParent(b);
}

TRectF TSelectionFrame::KeptInParent(TRectF b) const {
    const TRectF area = ParentArea();
    // No clamping happens when FParentBounds is off or there is no parent area.
    if (!FParentBounds || area.IsEmpty()) return b;
    if (FGrip == Body) {
        // Shifts the frame back inside while keeping its size. If the frame is wider than the
        // area, the outer max wins and puts it at area.Left; for example, a 150-wide frame in a
        // 100-wide area goes to Left 0.
        const float x = std::max(area.Left, std::min(b.Left, area.Right - b.Width()));
        const float y = std::max(area.Top, std::min(b.Top, area.Bottom - b.Height()));
        return b.Offset(x - b.Left, y - b.Top);
    }
    // A resize clips each side to the area on its own, so the frame can shrink here.
    b.Left = std::max(b.Left, area.Left);
    b.Top = std::max(b.Top, area.Top);
    b.Right = std::min(b.Right, area.Right);
    b.Bottom = std::min(b.Bottom, area.Bottom);
    return b;
}

TRectF TSelectionFrame::ParentArea() const {
    // A parent control gives its local rect, and a form gives its client size at the origin.
    // Otherwise the result is empty, which turns off clamping.
    if (const TControl* parent = ParentControl()) return parent->LocalRect();
    if (const auto* form = dynamic_cast<const TCommonCustomForm*>(Parent()))
        return TRectF::FromSize(form->ClientWidth(), form->ClientHeight());
    return {};
}

// ---- painting -------------------------------------------------------------------------

void TSelectionFrame::Paint(TCanvas& canvas) {
    const float opacity = AbsoluteOpacity();
    TStrokeBrush& stroke = canvas.Stroke();
    stroke.SetKind(TBrushKind::Solid);
    stroke.SetColor(look::Accent);
    stroke.SetThickness(OutlineThickness);
    const float half = OutlineThickness / 2;
    // Inset by half the stroke, so the 1-pixel outline lies wholly inside the bounds.
    canvas.DrawRect(LocalRect().Inflate(-half, -half), opacity);
    canvas.Fill().SetKind(TBrushKind::Solid);
    canvas.Fill().SetColor(look::Surface);
    stroke.SetThickness(GripRimThickness);
    const float r = FGripSize / 2;
    for (TSelectionGrip g : ActiveGrips()) {
        const TPointF c = GripCenter(g);
        const TRectF disc{c.X - r, c.Y - r, c.X + r, c.Y + r};
        canvas.FillEllipse(disc, opacity);
        // The rim is inset by half its thickness, so it stays within the filled disc.
        canvas.DrawEllipse(disc.Inflate(-GripRimThickness / 2, -GripRimThickness / 2), opacity);
    }
}

} // namespace kokit::fw
