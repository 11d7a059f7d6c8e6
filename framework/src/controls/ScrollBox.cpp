#include <kokit/framework/Canvas.h>
#include <kokit/framework/Form.h>
#include <kokit/framework/ScrollBox.h>
#include <kokit/framework/Timer.h>

#include "ScrollBoxOverlay.h"
#include "ScrollIndicator.h"

#include <memory>

namespace kokit::fw {

namespace {
TRectF WithMargins(const TControl& c) {
    const TBounds& m = c.Margins();
    const TRectF r = c.BoundsRect();
    return {r.Left - m.Left, r.Top - m.Top, r.Right + m.Right, r.Bottom + m.Bottom};
}
} // namespace

// ---- TScrollContent and the overlay ---------------------------------------------------

TScrollContent::TScrollContent(TCustomScrollBox* box) : TControl(box), FBox(*box) {
    SetHitTest(false); // presses on empty content reach the box
}

void TScrollContent::DoRealign() {
    TControl::DoRealign();
    FBox.UpdateContentBounds();
}

void TScrollContent::DoAddObject(TFmxObject* AObject) {
    TControl::DoAddObject(AObject);
    FBox.UpdateContentBounds();
}

void TScrollContent::DoRemoveObject(TFmxObject* AObject) {
    TControl::DoRemoveObject(AObject);
    FBox.UpdateContentBounds();
}

TScrollBoxOverlay::TScrollBoxOverlay(TCustomScrollBox* box) : TControl(box), FBox(*box) {
    SetHitTest(false);
    SetAlign(TAlignLayout::Contents);
}

// ---- TCustomScrollBox -----------------------------------------------------------------

TCustomScrollBox::TCustomScrollBox(TComponent* AOwner, bool horizontal, bool vertical)
    : TControl(AOwner), FCalculations(std::make_unique<TScrollCalculations>(horizontal, vertical)),
      FContent(new TScrollContent(this)), FOverlay(new TScrollBoxOverlay(this)),
      FHideBarsTimer(new TTimer(this)) {
    SetClipChildren(true);
    FContent->SetParent(this);
    FOverlay->SetParent(this);
    FHideBarsTimer->SetEnabled(false);
    FHideBarsTimer->SetInterval(ScrollBarHideDelay);
    // Both the timer and the calculations belong to this object and die with it.
    FHideBarsTimer->OnTimer = [this](TComponent*) {
        FHideBarsTimer->SetEnabled(false);
        FBarsShown = false;
        FOverlay->Repaint();
    };
    FCalculations->OnChanged = [this] { ViewportChanged(); };
}

TCustomScrollBox::~TCustomScrollBox() {
    // Children leaving during teardown must not reach back into a half-destroyed box.
    BeginDestruction();
}

void TCustomScrollBox::DoAddObject(TFmxObject* AObject) {
    auto* control = dynamic_cast<TControl*>(AObject);
    if (control && control != FContent && control != FOverlay) {
        // Controls added to the box scroll with its content, under the overlay.
        control->SetParent(FContent);
        return;
    }
    TControl::DoAddObject(AObject); // its own layers, effects, animations
}

void TCustomScrollBox::DoRealign() {
    TControl::DoRealign(); // the overlay covers the box
    PlaceContent();
    UpdateContentBounds();
}

void TCustomScrollBox::PlaceContent() {
    const TRectF viewport = ViewportRect();
    const TPointF position = FCalculations->ViewportPosition();
    FCalculations->SetViewportSize(viewport.Size());
    FContent->SetBounds(viewport.Left - position.X, viewport.Top - position.Y, viewport.Width(),
                        viewport.Height());
}

TRectF TCustomScrollBox::CalcContentBounds() {
    TRectF bounds;
    for (TFmxObject* child : FContent->ChildList())
        if (auto* c = dynamic_cast<TControl*>(child); c && c->Visible())
            bounds = bounds.Union(WithMargins(*c));
    if (OnCalcContentBounds) OnCalcContentBounds(this, bounds);
    // The viewport's own area always counts, so the range starts at the origin.
    const TSizeF viewport = ViewportRect().Size();
    return bounds.Union(TRectF::FromSize(viewport.Width, viewport.Height));
}

void TCustomScrollBox::UpdateContentBounds() {
    // Nothing to lay out, and no handler to call, while the box or its form goes away.
    const TCommonCustomForm* form = Form();
    if (IsDestroying() || IsLoading() || (form && form->IsDestroying())) return;
    FCalculations->SetContentBounds(CalcContentBounds());
    if (FCalculations->ContentBounds() != FLastBounds) ViewportChanged();
}

void TCustomScrollBox::RealignContent() {
    UpdateContentBounds();
}

void TCustomScrollBox::SetViewportPosition(TPointF position) {
    UpdateContentBounds();
    FCalculations->SetViewportPosition(position);
}

void TCustomScrollBox::ViewportChanged() {
    const TPointF position = FCalculations->ViewportPosition();
    const TRectF bounds = FCalculations->ContentBounds();
    const bool moved = position != FLastPosition;
    const bool resized = bounds.Size() != FLastBounds.Size();
    const TPointF old = FLastPosition;
    FLastPosition = position;
    FLastBounds = bounds;
    const TRectF viewport = ViewportRect();
    FContent->SetPosition({viewport.Left - position.X, viewport.Top - position.Y});
    if (moved) ShowBarsForAWhile();
    if ((moved || resized) && OnViewportPositionChange)
        OnViewportPositionChange(this, old, position, resized);
}

// ---- scroll bars ----------------------------------------------------------------------

void TCustomScrollBox::SetShowScrollBars(bool v) {
    if (v == FShowScrollBars) return;
    FShowScrollBars = v;
    FOverlay->Repaint();
}

void TCustomScrollBox::ShowBarsForAWhile() {
    FBarsShown = true;
    FHideBarsTimer->SetEnabled(false); // restarts the countdown
    FHideBarsTimer->SetEnabled(true);
    FOverlay->Repaint();
}

void TCustomScrollBox::PaintOverContent(TCanvas& canvas) {
    if (FShowScrollBars && FBarsShown)
        PaintScrollBars(canvas, *FCalculations, ViewportRect(), AbsoluteOpacity());
}

// ---- pointer --------------------------------------------------------------------------

void TCustomScrollBox::BeginTracking(TPointF local) {
    UpdateContentBounds();
    FCalculations->MouseDown(local, Clock().Now());
}

void TCustomScrollBox::EndTracking(TPointF local) {
    if (!FCalculations->Down()) return;
    const bool dragged = FCalculations->Dragging();
    FCalculations->MouseUp(local, Clock().Now());
    FPressedChild.Reset();
    if (dragged) ReleaseCapture();
}

void TCustomScrollBox::MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) {
    TControl::MouseDown(Button, Shift, X, Y);
    if (Button == TMouseButton::Left) BeginTracking({X, Y});
}

void TCustomScrollBox::MouseMove(TShiftState Shift, float X, float Y) {
    TControl::MouseMove(Shift, X, Y);
    FCalculations->MouseMove({X, Y}, Clock().Now());
}

void TCustomScrollBox::MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) {
    TControl::MouseUp(Button, Shift, X, Y);
    if (Button == TMouseButton::Left) EndTracking({X, Y});
}

bool TCustomScrollBox::ChildrenMouseDown(TControl* AObject, TMouseButton Button, TShiftState,
                                         TPointF AbsolutePoint) {
    if (Button != TMouseButton::Left) return false;
    // With nothing to scroll, a drag belongs to the child under it (a slider, a colour
    // panel, a signature pad), not to the box.
    UpdateContentBounds();
    if (!FCalculations->CanScrollHorizontally() && !FCalculations->CanScrollVertically())
        return false;
    BeginTracking(AbsoluteToLocal(AbsolutePoint));
    if (FCalculations->PressStoppedMotion()) {
        // A touch that stops a fling only stops it: the child under it gets no press
        // and no click, and the pointer comes to the box in case a drag follows.
        Capture();
        return true;
    }
    FPressedChild = AObject;
    return false; // the child gets its press; it loses it only if a drag follows
}

bool TCustomScrollBox::ChildrenMouseMove(TControl* AObject, TShiftState Shift,
                                         TPointF AbsolutePoint) {
    if (!FCalculations->Down()) return false;
    // A scroll box inside this one already scrolls: the gesture is its own.
    if (auto* inner = dynamic_cast<TCustomScrollBox*>(AObject); inner && inner->IsDragging()) {
        FCalculations->Cancel();
        FPressedChild.Reset();
        return false;
    }
    FCalculations->MouseMove(AbsoluteToLocal(AbsolutePoint), Clock().Now());
    if (!FCalculations->Dragging()) return false;
    // The drag is ours from here: the pointer comes to the box and the child's press
    // ends where the pointer is, so it never turns into a click.
    Capture();
    if (TControl* child = FPressedChild.Get()) {
        FPressedChild.Reset();
        const TPointF local = child->AbsoluteToLocal(AbsolutePoint);
        child->MouseUp(TMouseButton::Left, Shift, local.X, local.Y);
    }
    return true;
}

bool TCustomScrollBox::ChildrenMouseUp(TControl*, TMouseButton Button, TShiftState,
                                       TPointF AbsolutePoint) {
    if (Button == TMouseButton::Left) EndTracking(AbsoluteToLocal(AbsolutePoint));
    return false;
}

void TCustomScrollBox::MouseWheel(TShiftState Shift, int WheelDelta, bool& Handled) {
    TControl::MouseWheel(Shift, WheelDelta, Handled);
    if (Handled) return;
    UpdateContentBounds();
    const float step = -float(WheelDelta) / WheelDeltaPerNotch * WheelStep;
    // The wheel scrolls down a column; sideways with Shift or when that is the only way.
    const bool sideways = !FCalculations->Vertical() ||
                          (Shift.Contains(TShiftStateItem::Shift) && FCalculations->Horizontal());
    const TPointF before = ViewportPosition();
    FCalculations->SetViewportPosition(sideways ? before + TPointF{step, 0}
                                                : before + TPointF{0, step});
    Handled = ViewportPosition() != before; // at an edge, an outer box may scroll instead
}

// ---- TFramedScrollBox -----------------------------------------------------------------

TRectF TFramedScrollBox::ViewportRect() const {
    return TCustomScrollBox::ViewportRect().Inflate(-FrameWidth, -FrameWidth);
}

void TFramedScrollBox::Paint(TCanvas& canvas) {
    TCanvasSaveState saved(canvas);
    canvas.Fill().SetKind(TBrushKind::Solid);
    canvas.Fill().SetColor(BackgroundColor);
    canvas.FillRect(LocalRect(), AbsoluteOpacity());
}

void TFramedScrollBox::PaintOverContent(TCanvas& canvas) {
    TCustomScrollBox::PaintOverContent(canvas);
    TCanvasSaveState saved(canvas);
    canvas.Stroke().SetKind(TBrushKind::Solid);
    canvas.Stroke().SetColor(FrameColor);
    canvas.Stroke().SetThickness(FrameWidth);
    canvas.Stroke().SetDash(TStrokeDash::Solid);
    canvas.DrawRect(LocalRect().Inflate(-FrameWidth / 2, -FrameWidth / 2), AbsoluteOpacity());
}

} // namespace kokit::fw
