/*
 * TControl adds geometry, layout, visibility, hit testing, focus, painting and input to the
 * parent-child tree of TFmxObject. Bounds changes go through ApplyBounds, which repaints, records
 * anchor distances for moves not made by layout, and on resize moves unaligned children by anchors
 * and arranges aligned ones through TAlignEngine. Focus, capture and invalidation go to the
 * IControlHost at the root of the parent chain; without one they do nothing. Painting starts in
 * PaintTo, where an enabled effect child diverts the control into an offscreen bitmap. Realign is
 * deferred while updating, loading or already arranging, and EndUpdate or Loaded run it later.
 */
#include <kokit/framework/Canvas.h>
#include <kokit/framework/Control.h>
#include <kokit/framework/Effect.h>

#include "AlignEngine.h"

#include <algorithm>
#include <cmath>

namespace kokit::fw {

TControl::TControl(TComponent* AOwner) : TFmxObject(AOwner) {}

TControl::~TControl() {
    // This runs before ~TFmxObject detaches the control, so Host() can still walk up to the root.
    BeginDestruction();
    if (IControlHost* host = Host()) host->ControlDying(this);
}

// Climbs to the topmost parent; that root counts as the host only if it implements IControlHost,
// otherwise the result is null.
IControlHost* TControl::Host() const {
    const TFmxObject* root = this;
    while (root->Parent()) root = root->Parent();
    return dynamic_cast<IControlHost*>(const_cast<TFmxObject*>(root));
}

// ---- geometry -------------------------------------------------------------------------

void TControl::SetPosition(TPointF p) { ApplyBounds(p.X, p.Y, FWidth, FHeight, false); }

void TControl::SetSize(float w, float h) { ApplyBounds(FPosition.X, FPosition.Y, w, h, false); }

void TControl::SetBounds(float x, float y, float w, float h) { ApplyBounds(x, y, w, h, false); }

// Negative sizes clamp to 0, and changes within SameValue's tolerance are ignored. ParentResized
// passes fromLayout as true.
void TControl::ApplyBounds(float x, float y, float w, float h, bool fromLayout) {
    w = std::max(0.0f, w);
    h = std::max(0.0f, h);
    const bool moved = !SameValue(x, FPosition.X) || !SameValue(y, FPosition.Y);
    const bool resized = !SameValue(w, FWidth) || !SameValue(h, FHeight);
    if (!moved && !resized) return;
    // The first Repaint invalidates the old area; the one at the end invalidates the new area.
    Repaint();
    // The old size is taken before the fields change, so ApplyAnchors gets both sizes.
    const TSizeF oldSize = Size();
    FPosition = {x, y};
    FWidth = w;
    FHeight = h;
    // A move by code becomes the new anchor reference; layout moves keep the recorded distances,
    // so repeated parent resizes do not drift.
    if (!fromLayout) RecordAnchorDistances();
    if (resized) {
        // Anchored children move first, then aligned ones are arranged, and only then do the
        // resize events fire, with the children already placed.
        TAlignEngine::ApplyAnchors(ChildList(), oldSize, Size());
        Realign();
        Resize();
    }
    Repaint();
    // Moving an aligned control by hand makes its parent arrange it again, which puts it back in
    // its aligned place.
    if (!fromLayout && FAlign != TAlignLayout::None) RealignParent();
}

void TControl::Resize() {
    if (OnResize) OnResize(this);
    if (OnResized) OnResized(this);
}

void TControl::SetRotationAngle(float degrees) {
    if (SameValue(degrees, FRotationAngle)) return;
    Repaint();
    FRotationAngle = degrees;
    Repaint();
}

void TControl::SetScale(TPointF s) {
    if (s == FScale) return;
    Repaint();
    FScale = s;
    Repaint();
}

// Scale, then rotation about the scaled centre, then position: a 100×50 control at scale 2 turns
// about (100, 50).
TMatrix TControl::LocalMatrix() const {
    TMatrix m;
    if (FScale.X != 1 || FScale.Y != 1) m = m * TMatrix::Scaling(FScale.X, FScale.Y);
    if (FRotationAngle != 0) {
        // Rotation about the control's centre.
        const TPointF c{FWidth * FScale.X / 2, FHeight * FScale.Y / 2};
        m = m * TMatrix::Translation(-c.X, -c.Y) * TMatrix::Rotation(DegToRad(FRotationAngle)) *
            TMatrix::Translation(c.X, c.Y);
    }
    return m * TMatrix::Translation(FPosition.X, FPosition.Y);
}

TMatrix TControl::AbsoluteMatrix() const {
    TMatrix m = LocalMatrix();
    // Parent matrices are composed outward, stopping at the first parent that is not a TControl,
    // so the host's own placement is not included.
    for (TControl* p = ParentControl(); p; p = p->ParentControl()) m = m * p->LocalMatrix();
    return m;
}

TPointF TControl::LocalToAbsolute(TPointF p) const { return AbsoluteMatrix().Map(p); }

TPointF TControl::AbsoluteToLocal(TPointF p) const { return AbsoluteMatrix().Inverse().Map(p); }

TRectF TControl::AbsoluteRect() const { return AbsoluteMatrix().MapRect(LocalRect()); }

TControl* TControl::ParentControl() const { return dynamic_cast<TControl*>(Parent()); }

// ---- layout ---------------------------------------------------------------------------

void TControl::SetAlign(TAlignLayout a) {
    // Switching to None records the current place as the anchor reference; the parent realigns
    // unless both the old and new values are None.
    if (a == FAlign) return;
    const TAlignLayout old = FAlign;
    FAlign = a;
    if (a == TAlignLayout::None) RecordAnchorDistances();
    if (old != TAlignLayout::None || a != TAlignLayout::None) RealignParent();
}

void TControl::SetAnchors(TAnchors a) {
    // There is no equality check, so setting the same anchors still re-records the distances.
    FAnchors = a;
    RecordAnchorDistances();
}

void TControl::SetMargins(const TBounds& m) {
    if (m == FMargins) return;
    FMargins = m;
    // Margins only affect aligned controls, so an unaligned one needs no relayout.
    if (FAlign != TAlignLayout::None) RealignParent();
}

void TControl::SetPadding(const TBounds& p) {
    if (p == FPadding) return;
    FPadding = p;
    // Padding changes the content rect that this control's own children are arranged in.
    Realign();
}

TRectF TControl::ContentRect() const { return FPadding.Apply(LocalRect()); }

void TControl::Realign() {
    if (IsDestroying()) return;
    // A deferred request only sets FNeedsRealign; EndUpdate and Loaded check it. FRealigning keeps
    // an arrange that triggers further realign requests from nesting.
    if (FUpdating > 0 || IsLoading() || FRealigning) {
        FNeedsRealign = true;
        return;
    }
    FRealigning = true;
    FNeedsRealign = false;
    DoRealign();
    FRealigning = false;
}

void TControl::DoRealign() { TAlignEngine::Arrange(ChildList(), ContentRect(), LocalRect()); }

// A top-level control whose parent is the host asks the host to arrange instead.
void TControl::RealignParent() {
    if (TControl* p = ParentControl())
        p->Realign();
    else if (auto* host = dynamic_cast<IControlHost*>(Parent()))
        host->Realign();
}

void TControl::EndUpdate() {
    // BeginUpdate calls nest: after two of them, only the second EndUpdate realigns and repaints.
    // An extra EndUpdate at zero is ignored.
    if (FUpdating > 0 && --FUpdating == 0) {
        if (FNeedsRealign) Realign();
        Repaint();
    }
}

// Positions and parent sizes are final only once loading ends, so anchors are recorded here.
void TControl::Loaded() {
    TFmxObject::Loaded();
    RecordAnchorDistances();
    if (FNeedsRealign) Realign();
}

// The parent's size comes from the parent control or from the host's client size; with neither,
// the old distances stay.
void TControl::RecordAnchorDistances() {
    TSizeF parent;
    if (TControl* p = ParentControl())
        parent = p->Size();
    else if (auto* host = dynamic_cast<IControlHost*>(Parent()))
        parent = host->ClientSize();
    else
        return;
    // For a parent 400 wide, X 300 and width 50: right distance 50, centre fraction 325/400 =
    // 0.8125.
    FAnchorRight = parent.Width - FPosition.X - FWidth;
    FAnchorBottom = parent.Height - FPosition.Y - FHeight;
    FAnchorCenterX = parent.Width > 0 ? (FPosition.X + FWidth / 2) / parent.Width : 0;
    FAnchorCenterY = parent.Height > 0 ? (FPosition.Y + FHeight / 2) / parent.Height : 0;
}

// Left and Right stretch the width and keep both distances; Right alone keeps the right distance;
// neither keeps the relative centre; Left alone keeps x. A right-anchored X 300, W 50 control in a
// parent growing from 400 to 600 moves to 600 − 50 − 50 = 500. The old size is unused.
void TControl::ParentResized(TSizeF, TSizeF newParent) {
    const bool left = FAnchors.Contains(TAnchorKind::Left);
    const bool right = FAnchors.Contains(TAnchorKind::Right);
    const bool top = FAnchors.Contains(TAnchorKind::Top);
    const bool bottom = FAnchors.Contains(TAnchorKind::Bottom);
    float x = FPosition.X, y = FPosition.Y, w = FWidth, h = FHeight;
    if (left && right)
        w = newParent.Width - x - FAnchorRight;
    else if (right)
        x = newParent.Width - w - FAnchorRight;
    else if (!left)
        x = FAnchorCenterX * newParent.Width - w / 2;
    if (top && bottom)
        h = newParent.Height - y - FAnchorBottom;
    else if (bottom)
        y = newParent.Height - h - FAnchorBottom;
    else if (!top)
        y = FAnchorCenterY * newParent.Height - h / 2;
    // fromLayout keeps the recorded distances instead of recomputing them from this move.
    ApplyBounds(x, y, w, h, true);
}

// ChildAdded decides whether layout must run; an effect child changes how this control paints,
// hence the repaint.
void TControl::DoAddObject(TFmxObject* AObject) {
    TFmxObject::DoAddObject(AObject);
    if (TAlignEngine::ChildAdded(AObject)) Realign();
    if (dynamic_cast<TEffect*>(AObject)) Repaint();
}

void TControl::DoRemoveObject(TFmxObject* AObject) {
    TFmxObject::DoRemoveObject(AObject);
    // Only an aligned child's departure changes the arrangement of its siblings.
    if (auto* c = dynamic_cast<TControl*>(AObject); c && c->Align() != TAlignLayout::None)
        Realign();
    Repaint();
}

void TControl::ParentChanged() {
    TFmxObject::ParentChanged();
    // A new parent means new anchor distances, and only unaligned controls use them.
    if (FAlign == TAlignLayout::None) RecordAnchorDistances();
}

void TControl::ChildrenOrderChanged() {
    Realign();
    Repaint();
}

// ---- state ----------------------------------------------------------------------------

void TControl::SetVisible(bool v) {
    if (v == FVisible) return;
    // InvalidateRect ignores invisible controls, so hiding repaints before the flag clears and
    // showing repaints after it is set.
    if (!v) Repaint();
    FVisible = v;
    if (v) Repaint();
    if (FAlign != TAlignLayout::None) RealignParent();
    // The host is told after the control has become hidden.
    if (!v)
        if (IControlHost* host = Host()) host->ControlHidden(this);
}

void TControl::SetEnabled(bool v) {
    if (v == FEnabled) return;
    FEnabled = v;
    if (!v)
        if (IControlHost* host = Host()) host->ControlHidden(this);
    EnabledChanged();
    Repaint();
}

bool TControl::AbsoluteEnabled() const {
    // Any disabled control on the way up disables everything below it.
    for (const TControl* c = this; c; c = c->ParentControl())
        if (!c->FEnabled) return false;
    return true;
}

void TControl::SetOpacity(float v) {
    v = std::clamp(v, 0.0f, 1.0f);
    if (SameValue(v, FOpacity)) return;
    FOpacity = v;
    Repaint();
}

// Opacities multiply, so 0.5 inside 0.5 shows at 0.25.
float TControl::AbsoluteOpacity() const {
    float o = 1;
    for (const TControl* c = this; c; c = c->ParentControl()) o *= c->FOpacity;
    return o;
}

void TControl::SetClipChildren(bool v) {
    if (v == FClipChildren) return;
    FClipChildren = v;
    Repaint();
}

// ---- hit testing ----------------------------------------------------------------------

bool TControl::PointInObject(TPointF local) const { return LocalRect().Contains(local); }

// The point stays in absolute coordinates for each child; children are tried last to first, the
// last one being painted on top. An invisible or disabled control hides its whole subtree, yet
// FHitTest false still lets its children be hit.
TControl* TControl::ObjectAtPoint(TPointF absolute) {
    if (!FVisible || !FEnabled) return nullptr;
    const TPointF local = AbsoluteToLocal(absolute);
    // Without clipping, children reaching outside this control's bounds can still be hit.
    if (FClipChildren && !LocalRect().Contains(local)) return nullptr;
    const auto& children = ChildList();
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (auto* c = dynamic_cast<TControl*>(*it))
            if (TControl* hit = c->ObjectAtPoint(absolute)) return hit;
    return FHitTest && PointInObject(local) ? this : nullptr;
}

// ---- focus and capture ----------------------------------------------------------------

bool TControl::IsFocused() const {
    const IControlHost* host = Host();
    return host && host->Focused() == this;
}

bool TControl::ShowsFocusRing() const {
    const IControlHost* host = Host();
    // The ring shows only while the host reports keyboard use, not after focus came from a click.
    return IsFocused() && host && host->KeyboardInUse();
}

void TControl::SetFocus() {
    // Focus needs a host, FCanFocus, and no disabled control anywhere up the chain.
    if (IControlHost* host = Host(); host && FCanFocus && AbsoluteEnabled())
        host->SetFocused(this);
}

void TControl::ResetFocus() {
    // IsFocused is true only when Host() returned a host, so the dereference has one.
    if (IsFocused()) Host()->SetFocused(nullptr);
}

void TControl::Capture() {
    if (IControlHost* host = Host()) host->SetCaptured(this);
}

void TControl::ReleaseCapture() {
    if (IControlHost* host = Host(); host && host->Captured() == this)
        host->SetCaptured(nullptr);
}

// ---- painting -------------------------------------------------------------------------

// The area the last paint through an effect covered is included, so that a shadow that
// shrank, was switched off or removed is cleared too.
void TControl::Repaint() { InvalidateRect(UpdateRect().Union(FEffectArea)); }

// Nothing is invalidated while loading, destroying or hidden; only this control's own flag is
// checked.
void TControl::InvalidateRect(const TRectF& local) {
    if (IsLoading() || IsDestroying() || !FVisible) return;
    IControlHost* host = Host();
    if (!host) return;
    // An effect on this control or an ancestor spreads the change (a shadow moves with
    // what casts it), so the area grows through each effect on the way up.
    TRectF area = local;
    // Each step maps the area into the parent's space with LocalMatrix, so the host receives it in
    // the coordinates of the topmost control's parent.
    for (const TControl* c = this; c; c = c->ParentControl()) {
        if (const TEffect* effect = c->ActiveEffect()) area = effect->EffectRect(area);
        area = c->LocalMatrix().MapRect(area);
    }
    host->Invalidate(area);
}

void TControl::Paint(TCanvas&) {}

// The first enabled effect among the children is used; any others are ignored.
TEffect* TControl::ActiveEffect() const {
    for (TFmxObject* child : ChildList())
        if (auto* e = dynamic_cast<TEffect*>(child); e && e->Enabled()) return e;
    return nullptr;
}

void TControl::PaintTo(TCanvas& canvas) {
    if (!FVisible) return;
    // The saved state restores the matrix and clip on every return path.
    TCanvasSaveState saved(canvas);
    canvas.MultiplyMatrix(LocalMatrix());
    TEffect* effect = ActiveEffect();
    if (!effect) {
        // Cleared so the next Repaint no longer includes the area of an effect that is gone.
        FEffectArea = {};
        PaintSelfAndChildren(canvas);
        return;
    }
    // Paint the control off-screen, then let the effect place it.
    const TRectF area = effect->EffectRect(LocalRect());
    FEffectArea = area;
    const float scale = canvas.Scale();
    // Rounded up and at least one pixel: an area 10.2 wide at scale 2 gives 21 pixels.
    TBitmap image(std::max(1, int(std::ceil(area.Width() * scale))),
                  std::max(1, int(std::ceil(area.Height() * scale))));
    {
        TCanvas offscreen(image, scale);
        // Shifts the effect rect's top-left to the bitmap's origin, which matters when a shadow
        // reaches into negative coordinates.
        offscreen.SetMatrix(TMatrix::Translation(-area.Left, -area.Top));
        PaintSelfAndChildren(offscreen);
    }
    // The inner block has ended the offscreen canvas, so the image is complete when the effect
    // draws it.
    effect->PaintEffect(canvas, image, area, scale, 1);
}

// The update rect is inflated by one unit so that rounding at its edges does not skip a control
// that touches the clip.
void TControl::PaintSelfAndChildren(TCanvas& canvas) {
    // A control outside the area being repainted keeps its pixels: neither it nor its
    // OnPaint runs (a caret blinking elsewhere must not repaint a list). Children may
    // reach beyond their parent, so they decide for themselves.
    if (canvas.ClipBounds().IntersectsWith(UpdateRect().Inflate(1, 1))) {
        const TRectF r = LocalRect();
        if (OnPainting) OnPainting(this, canvas, r);
        Paint(canvas);
        if (OnPaint) OnPaint(this, canvas, r);
    }
    PaintChildren(canvas);
}

void TControl::PaintChildren(TCanvas& canvas) {
    if (ChildList().empty()) return;
    TCanvasSaveState saved(canvas);
    // The clip applies to the children only; the control's own painting already ran.
    if (FClipChildren) canvas.IntersectClipRect(LocalRect());
    for (TFmxObject* child : ChildList())
        if (auto* c = dynamic_cast<TControl*>(child)) c->PaintTo(canvas);
}

// ---- input ----------------------------------------------------------------------------

void TControl::MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) {
    // Only the left button sets the pressed state, and MouseUp clears it only for that button.
    if (Button == TMouseButton::Left) FPressed = true;
    if (OnMouseDown) OnMouseDown(this, Button, Shift, X, Y);
}

void TControl::MouseMove(TShiftState Shift, float X, float Y) {
    if (OnMouseMove) OnMouseMove(this, Shift, X, Y);
}

void TControl::MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) {
    // The weak reference is checked after the handler, since touching members of a freed control
    // is not possible.
    TWeakRef<TControl> self(this);
    if (OnMouseUp) OnMouseUp(this, Button, Shift, X, Y);
    if (self) ReleaseQuietly(Button); // the handler may have freed the control
}

void TControl::ReleaseQuietly(TMouseButton Button) {
    if (Button == TMouseButton::Left) FPressed = false;
}

// A Double flag in Shift turns the click into DblClick; other buttons produce neither.
void TControl::MouseClick(TMouseButton Button, TShiftState Shift, float, float) {
    if (Button != TMouseButton::Left) return;
    if (Shift.Contains(TShiftStateItem::Double))
        DblClick();
    else
        Click();
}

void TControl::MouseWheel(TShiftState Shift, int WheelDelta, bool& Handled) {
    if (OnMouseWheel) OnMouseWheel(this, Shift, WheelDelta, Handled);
}

void TControl::KeyDown(int& Key, char32_t& KeyChar, TShiftState Shift) {
    if (OnKeyDown) OnKeyDown(this, Key, KeyChar, Shift);
}

void TControl::KeyUp(int& Key, char32_t& KeyChar, TShiftState Shift) {
    if (OnKeyUp) OnKeyUp(this, Key, KeyChar, Shift);
}

void TControl::TextInput(const std::string&) {}
void TControl::TextComposition(const std::string&, int) {}
void TControl::DialogKey(int&, TShiftState) {}

// By default a control does not intercept its children's mouse events.
bool TControl::ChildrenMouseDown(TControl*, TMouseButton, TShiftState, TPointF) { return false; }
bool TControl::ChildrenMouseMove(TControl*, TShiftState, TPointF) { return false; }
bool TControl::ChildrenMouseUp(TControl*, TMouseButton, TShiftState, TPointF) { return false; }

void TControl::Click() {
    if (OnClick) OnClick(this);
}

void TControl::DblClick() {
    if (OnDblClick) OnDblClick(this);
}

void TControl::Gesture(const TGestureEventInfo& EventInfo, bool& Handled) {
    if (OnGesture) OnGesture(this, EventInfo, Handled);
}

void TControl::DoMouseEnter() {
    // The flag is set before the handler runs, so the handler sees the new state.
    FIsMouseOver = true;
    if (OnMouseEnter) OnMouseEnter(this);
}

void TControl::DoMouseLeave() {
    FIsMouseOver = false;
    if (OnMouseLeave) OnMouseLeave(this);
}

void TControl::DoEnter() {
    Repaint();
    if (OnEnter) OnEnter(this);
}

void TControl::DoExit() {
    Repaint();
    if (OnExit) OnExit(this);
}

} // namespace kokit::fw
