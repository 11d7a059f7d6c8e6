/*
 * Implements the form: it owns a platform window, lays out and paints its child controls into an
 * off-screen bitmap, and routes pointer, touch, key and text input to them. Input first updates
 * the hover, capture, focus and pressed-control references, then offers the event to the target's
 * ancestors before the target itself. Weak references guard each step where a handler may free a
 * control or the form. Invalidate gathers a dirty rectangle; Render repaints only that area and
 * presents it. The window is created on the first Show, and Close runs the close handlers, ends a
 * modal call and may terminate the application or release the form.
 */
#include <kokit/framework/Application.h>
#include <kokit/framework/Bitmap.h>
#include <kokit/framework/Canvas.h>
#include <kokit/framework/Form.h>

#include "../core/AlignEngine.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kokit::fw {

namespace {
// Also true when control is ancestor itself; walks the parent chain up to the root.
bool IsInside(const TControl* control, const TFmxObject* ancestor) {
    for (const TFmxObject* o = control; o; o = o->Parent())
        if (o == ancestor) return true;
    return false;
}

/// A modifier alone, or a phone's Back button, is no sign of someone working the keyboard.
bool MeansKeyboardUse(int key) {
    return key != vkKeys::Shift && key != vkKeys::Control && key != vkKeys::Menu &&
           key != vkKeys::HardwareBack;
}

// Depth-first, with each parent before its children. Objects that are not controls are not passed
// to f, but their children still are.
template <typename F> void ForEachControl(const TFmxObject* root, F&& f) {
    for (TFmxObject* child : root->ChildList()) {
        if (auto* c = dynamic_cast<TControl*>(child)) f(c);
        ForEachControl(child, f);
    }
}

/// Shows an event aimed at target to its ancestors, innermost first, until one takes
/// it; true when one did or when target died meanwhile.
template <typename F> bool OfferToAncestors(TControl* target, F&& offer) {
    // The whole chain is taken before any offer, so an offer that moves controls does not change
    // who is asked. An ancestor freed meanwhile is skipped.
    std::vector<TWeakRef<TControl>> ancestors;
    for (TControl* a = target->ParentControl(); a; a = a->ParentControl()) ancestors.emplace_back(a);
    TWeakRef<TControl> alive(target);
    for (auto& ref : ancestors) {
        if (!alive) return true;
        if (TControl* a = ref.Get(); a && offer(a)) return true;
    }
    // No ancestor took the event: the result is false unless the target died during the last
    // offer.
    return !alive;
}
} // namespace

TCommonCustomForm::TCommonCustomForm(TComponent* AOwner)
    : TFmxObject(AOwner), FGestures(std::make_unique<TGestureRecognizer>(*this)) {
    // Registers with the application, which repaints listed forms and picks one of them to
    // activate when a form hides.
    if (TApplication* app = Application()) app->FormCreated(this);
}

TCommonCustomForm::~TCommonCustomForm() {
    // Children go before the window, and the application hears of it last. Destroying the main
    // form ends the run loop.
    BeginDestruction();
    DeleteChildren();
    FWindow.reset();
    if (TApplication* app = Application()) {
        const bool wasMain = app->MainForm() == this;
        app->FormDestroyed(this);
        if (wasMain) app->Terminate();
    }
}

void TCommonCustomForm::DoCreate() {
    if (OnCreate) OnCreate(this);
}

// ---- window and geometry --------------------------------------------------------------

void TCommonCustomForm::SetCaption(const std::string& v) {
    FCaption = v;
    if (FWindow) FWindow->SetCaption(v);
}

void TCommonCustomForm::SetClientSize(TSizeF size) {
    // Negative sizes clamp to zero. An unchanged size does nothing, so neither layout nor OnResize
    // runs.
    size = {std::max(0.0f, size.Width), std::max(0.0f, size.Height)};
    if (size == FClientSize) return;
    const TSizeF old = FClientSize;
    FClientSize = size;
    if (FWindow) FWindow->SetClientSize(size);
    // Anchored children are moved using both the old and the new size before aligned children are
    // arranged.
    TAlignEngine::ApplyAnchors(ChildList(), old, size);
    Realign();
    InvalidateAll();
    Resize();
}

void TCommonCustomForm::Resize() {
    if (OnResize) OnResize(this);
}

void TCommonCustomForm::SetFillColor(TAlphaColor c) {
    if (c == FFillColor) return;
    FFillColor = c;
    InvalidateAll();
}

void TCommonCustomForm::SetPadding(const TBounds& p) {
    if (p == FPadding) return;
    FPadding = p;
    Realign();
}

void TCommonCustomForm::SetFullScreen(bool on) {
    FFullScreen = on;
    if (FWindow) FWindow->SetFullScreen(on);
}

// Without a window, before the first Show, the form renders at scale 1.
float TCommonCustomForm::Scale() const { return FWindow ? FWindow->Scale() : 1.0f; }

// Creates the window once and copies into it the caption, size and full-screen state set before
// then. Without an application the form stays windowless.
void TCommonCustomForm::EnsureWindow() {
    if (FWindow) return;
    TApplication* app = Application();
    if (!app) return;
    FWindow = app->Platform().CreateWindow(*this);
    FWindow->SetCaption(FCaption);
    FWindow->SetClientSize(FClientSize);
    FWindow->SetFullScreen(FFullScreen);
    PlaceWindow();
}

void TCommonCustomForm::PlaceWindow() {
    TApplication* app = Application();
    if (!app || !FWindow || FPosition == TFormPosition::Designed) return;
    // The main form's centre and the screen's coincide for a phone-shaped application.
    const TSizeF screen = app->Platform().ScreenSize();
    FWindow->SetPosition({(screen.Width - FClientSize.Width) / 2,
                          (screen.Height - FClientSize.Height) / 2});
}

// ---- showing and closing --------------------------------------------------------------

void TCommonCustomForm::Show() {
    // Runs before the visibility check, so Realign and Scale already see the window; a second Show
    // adds nothing.
    EnsureWindow();
    if (FVisible) return;
    FVisible = true;
    Realign();
    InvalidateAll();
    if (FWindow) FWindow->Show();
    if (OnShow) OnShow(this);
}

void TCommonCustomForm::Hide() {
    if (!FVisible) return;
    FVisible = false;
    // Capture and hover are dropped, so a hidden form keeps no pointer state; the focus reference
    // stays.
    SetCaptured(nullptr);
    SetHovered(nullptr);
    if (FWindow) FWindow->Hide();
    ActivateAnotherForm();
    if (OnHide) OnHide(this);
}

void TCommonCustomForm::ActivateAnotherForm() {
    // The keyboard must not stay with a hidden window: the newest visible form takes it.
    TApplication* app = Application();
    if (!app) return;
    const auto& forms = app->Forms();
    // Forms are listed in creation order, so the reverse walk finds the newest. This form is
    // skipped because FVisible was cleared above.
    for (auto it = forms.rbegin(); it != forms.rend(); ++it)
        if ((*it)->FVisible && (*it)->FWindow) {
            (*it)->FWindow->Activate();
            return;
        }
}

// OnCloseQuery may veto. OnClose picks the action: Hide by default, and None stops here. The form
// then hides, and a waiting modal callback gets its result. The main form ends the application,
// and Free releases the form later.
void TCommonCustomForm::Close() {
    bool canClose = true;
    if (OnCloseQuery) OnCloseQuery(this, canClose);
    if (!canClose) return;
    TCloseAction action = TCloseAction::Hide;
    if (OnClose) OnClose(this, action);
    if (action == TCloseAction::None) return;
    // Any handler from here on may free the form, so each later step first checks self.
    TWeakRef<TCommonCustomForm> self(this);
    Hide();
    if (!self) return;
    // Taken out and cleared before the call, so a callback that calls ShowModal again installs a
    // new callback that is kept. A form closed without a result reports mrCancel.
    if (auto proc = std::move(FModalProc)) {
        FModalProc = nullptr;
        proc(FModalResult == mrNone ? mrCancel : FModalResult);
        if (!self) return;
    }
    TApplication* app = Application();
    if (app && app->MainForm() == this) app->Terminate();
    if (action == TCloseAction::Free) Release();
}

// Does not block: proc runs from Close once the form closes.
void TCommonCustomForm::ShowModal(std::function<void(TModalResult)> proc) {
    FModalResult = mrNone;
    FModalProc = std::move(proc);
    Show();
}

void TCommonCustomForm::SetModalResult(TModalResult v) {
    FModalResult = v;
    // A result other than mrNone closes the form at once while a modal callback waits; otherwise
    // it is only stored.
    if (v != mrNone && FModalProc) Close();
}

// With an application, the delete waits for its next FreeReleased, so a handler running on this
// form can return first. Without an application, the form is deleted at once.
void TCommonCustomForm::Release() {
    if (TApplication* app = Application())
        app->ReleaseLater(this);
    else
        delete this;
}

// ---- layout ---------------------------------------------------------------------------

void TCommonCustomForm::Realign() {
    // Skipped while the form is destroyed. During an update or while loading, it is only marked,
    // and EndUpdate or Loaded does it.
    if (IsDestroying()) return;
    if (FUpdating > 0 || IsLoading()) {
        FNeedsRealign = true;
        return;
    }
    FNeedsRealign = false;
    const TRectF whole = TRectF::FromSize(FClientSize.Width, FClientSize.Height);
    TAlignEngine::Arrange(ChildList(), FPadding.Apply(whole), whole);
}

void TCommonCustomForm::EndUpdate() {
    // Only the outermost EndUpdate realigns, and only when something asked for it meanwhile.
    if (FUpdating > 0 && --FUpdating == 0 && FNeedsRealign) Realign();
}

void TCommonCustomForm::Loaded() {
    TFmxObject::Loaded();
    Realign();
}

void TCommonCustomForm::DoAddObject(TFmxObject* AObject) {
    TFmxObject::DoAddObject(AObject);
    if (TAlignEngine::ChildAdded(AObject)) Realign();
}

void TCommonCustomForm::DoRemoveObject(TFmxObject* AObject) {
    TFmxObject::DoRemoveObject(AObject);
    if (auto* c = dynamic_cast<TControl*>(AObject)) {
        // Focus, capture, hover and pressed references to the removed control or anything inside
        // it are cleared, without calling DoExit or DoMouseLeave.
        ClearInputReference(c, true);
        if (c->Align() != TAlignLayout::None) Realign();
    }
    InvalidateAll();
}

void TCommonCustomForm::ChildrenOrderChanged() {
    Realign();
    InvalidateAll();
}

// ---- painting -------------------------------------------------------------------------

void TCommonCustomForm::Invalidate(const TRectF& area) {
    const TRectF client = TRectF::FromSize(FClientSize.Width, FClientSize.Height);
    // Whole pixels, so that anti-aliased edges are repainted too.
    const TRectF r{std::floor(area.Left) - 1, std::floor(area.Top) - 1,
                   std::ceil(area.Right) + 1, std::ceil(area.Bottom) + 1};
    // The area (10.3, 5.7, 20.2, 8.0) becomes (9, 4, 22, 9) before clipping to the client. The
    // dirty rectangle grows as the union of all such areas.
    FDirty = FDirty.Union(r.Intersect(client));
}

void TCommonCustomForm::PaintTo(TCanvas& canvas) {
    for (TFmxObject* child : ChildList())
        if (auto* c = dynamic_cast<TControl*>(child)) c->PaintTo(canvas);
}

const TBitmap& TCommonCustomForm::Render() {
    const float scale = Scale();
    // Device pixels are rounded up, with at least 1: a width of 100.3 units at scale 2 needs 201
    // pixels.
    const int w = std::max(1, int(std::ceil(FClientSize.Width * scale)));
    const int h = std::max(1, int(std::ceil(FClientSize.Height * scale)));
    // A new or resized buffer holds no picture yet, so the whole client is marked dirty.
    if (!FBuffer || FBuffer->Width() != w || FBuffer->Height() != h) {
        FBuffer = std::make_unique<TBitmap>(w, h);
        FDirty = TRectF::FromSize(FClientSize.Width, FClientSize.Height);
    }
    // With nothing dirty, the previous picture is returned without painting or presenting.
    if (FDirty.IsEmpty()) return *FBuffer;
    const TRectF dirty = FDirty;
    // Cleared before painting, so invalidations made while painting count for the next Render.
    FDirty = {};
    {
        // The inner scope ends the canvas before the buffer is presented.
        TCanvas canvas(*FBuffer, scale);
        canvas.BeginScene();
        // Only the dirty area is cleared and repainted; the rest of the buffer keeps the earlier
        // picture.
        canvas.IntersectClipRect(dirty);
        canvas.Clear(FFillColor);
        PaintTo(canvas);
        canvas.EndScene();
    }
    if (FWindow) FWindow->Present(*FBuffer, dirty);
    return *FBuffer;
}

// ---- focus, capture, hover ------------------------------------------------------------

void TCommonCustomForm::SetFocused(TControl* control) {
    if (control == FFocused) return;
    TWeakRef<TControl> old(FFocused);
    // The new control is recorded before DoExit runs, so a DoExit that checks the focus sees the
    // change already made.
    FFocused = control;
    if (TControl* o = old.Get()) o->DoExit();
    // Off first: a text editor taking the focus switches it on again in its DoEnter.
    if (FWindow) FWindow->SetTextInputActive(false, {});
    if (FFocused) FFocused->DoEnter();
}

void TCommonCustomForm::FocusNext(bool backwards) {
    std::vector<TControl*> order;
    ForEachControl(this, [&](TControl* c) {
        // Candidates must be focusable, tab stops, visible and enabled. When there are none, the
        // focus stays where it is.
        if (c->CanFocus() && c->TabStop() && c->Visible() && c->AbsoluteEnabled())
            order.push_back(c);
    });
    // Explicit tab orders first, in their order; the rest keep tree order.
    std::stable_sort(order.begin(), order.end(), [](TControl* a, TControl* b) {
        // A negative tab order sorts after every explicit one.
        const int ta = a->TabOrder() < 0 ? INT32_MAX : a->TabOrder();
        const int tb = b->TabOrder() < 0 ? INT32_MAX : b->TabOrder();
        return ta < tb;
    });
    if (order.empty()) return;
    auto it = std::find(order.begin(), order.end(), FFocused);
    // When the focus is not among the candidates, forward starts at the first and backward at the
    // last. With 3 candidates, backward gives (0 - 1 + 3) % 3 = 2.
    int i = it == order.end() ? (backwards ? 0 : -1) : int(it - order.begin());
    i = (i + (backwards ? -1 : 1) + int(order.size())) % int(order.size());
    SetFocused(order[std::size_t(i)]);
}

// A plain pointer store: unlike focus and hover, capture calls no enter or leave handler.
void TCommonCustomForm::SetCaptured(TControl* control) { FCaptured = control; }

void TCommonCustomForm::SetHovered(TControl* control) {
    if (control == FHovered) return;
    // Weak references, because DoMouseLeave may free the control about to be entered.
    TWeakRef<TControl> old(FHovered);
    TWeakRef<TControl> next(control);
    FHovered = control;
    if (TControl* o = old.Get()) o->DoMouseLeave();
    if (TControl* n = next.Get()) n->DoMouseEnter();
}

TControl* TCommonCustomForm::ObjectAtPoint(TPointF p) const {
    const auto& children = ChildList();
    // Children later in the list are painted on top, so they are hit-tested first.
    for (auto it = children.rbegin(); it != children.rend(); ++it)
        if (auto* c = dynamic_cast<TControl*>(*it))
            if (TControl* hit = c->ObjectAtPoint(p)) return hit;
    return nullptr;
}

// Clears references only, calling no exit or leave handler, for controls that are going away.
void TCommonCustomForm::ClearInputReference(TControl* control, bool includeDescendants) {
    const auto matches = [&](TControl* c) {
        return c && (c == control || (includeDescendants && IsInside(c, control)));
    };
    if (matches(FFocused)) FFocused = nullptr;
    if (matches(FCaptured)) FCaptured = nullptr;
    if (matches(FHovered)) FHovered = nullptr;
    if (matches(FPressedTarget)) FPressedTarget = nullptr;
}

// Only references to the dying control itself are dropped here.
void TCommonCustomForm::ControlDying(TControl* control) { ClearInputReference(control, false); }

// Drops focus, capture and hover held by the hidden control or anything inside it. Focus and hover
// go through their setters, so DoExit and DoMouseLeave run; capture does not. The pressed target
// is kept.
void TCommonCustomForm::ControlHidden(TControl* control) {
    if (FFocused && IsInside(FFocused, control)) SetFocused(nullptr);
    if (FCaptured && IsInside(FCaptured, control)) FCaptured = nullptr;
    if (FHovered && IsInside(FHovered, control)) SetHovered(nullptr);
}

// ---- touch input ----------------------------------------------------------------------

void TCommonCustomForm::TouchDown(TGestureRecognizer::TFingerId finger, TPointF p) {
    // A touch means the keyboard is not in use, which repaints the focused control.
    SetKeyboardInUse(false);
    FGestures->TouchDown(finger, p);
}

void TCommonCustomForm::TouchMove(TGestureRecognizer::TFingerId finger, TPointF p) {
    FGestures->TouchMove(finger, p);
}

void TCommonCustomForm::TouchUp(TGestureRecognizer::TFingerId finger, TPointF p) {
    FGestures->TouchUp(finger, p);
}

// ---- pointer input --------------------------------------------------------------------

void TCommonCustomForm::MouseDown(TMouseButton button, TShiftState shift, float x, float y) {
    const TPointF p{x, y};
    SetKeyboardInUse(false);
    FGestures->MouseDown(button, shift, p);
    // A captured control gets the press wherever it lands; otherwise the topmost control under the
    // point gets it.
    TControl* target = FCaptured ? FCaptured : ObjectAtPoint(p);
    SetHovered(target);
    if (!target) return;
    TWeakRef<TControl> ref(target);
    // Only the left button captures and records the press that a later release on the same control
    // turns into a click.
    if (button == TMouseButton::Left) {
        FCaptured = target;
        FPressedTarget = target;
        FPressedDouble = shift.Contains(TShiftStateItem::Double);
    }
    // Focusing may run handlers that free the target, so the weak reference is checked next.
    if (target->CanFocus()) target->SetFocus();
    // Ancestors see the press first. If one takes it, or the target died, the target gets nothing.
    if (!ref || OfferToAncestors(ref.Get(), [&](TControl* a) {
            return a->ChildrenMouseDown(ref.Get(), button, shift, p);
        }))
        return;
    if (TControl* t = ref.Get()) {
        // Controls take coordinates relative to themselves, while the form's are absolute.
        const TPointF local = t->AbsoluteToLocal(p);
        t->MouseDown(button, shift, local.X, local.Y);
    }
}

void TCommonCustomForm::MouseMove(TShiftState shift, float x, float y) {
    const TPointF p{x, y};
    TControl* hit = ObjectAtPoint(p);
    // While a control is captured, only it counts as hovered, and only while the pointer is over
    // it.
    if (FCaptured)
        SetHovered(hit == FCaptured ? FCaptured : nullptr);
    else
        SetHovered(hit);
    TControl* target = FCaptured ? FCaptured : hit;
    // A handled pan takes the pointer's moves for itself.
    if (FGestures->MouseMove(shift, p)) return;
    if (!target ||
        OfferToAncestors(target, [&](TControl* a) { return a->ChildrenMouseMove(target, shift, p); }))
        return;
    const TPointF local = target->AbsoluteToLocal(p);
    target->MouseMove(shift, local.X, local.Y);
}

void TCommonCustomForm::MouseUp(TMouseButton button, TShiftState shift, float x, float y) {
    const TPointF p{x, y};
    // A double tap that a control handled stands for this release's click.
    const bool doubleTapTaken = FGestures->MouseUp(button, shift, p);
    TControl* target = FCaptured ? FCaptured : ObjectAtPoint(p);
    // Capture ends on the left release, even though the captured control still receives this
    // release.
    if (button == TMouseButton::Left) FCaptured = nullptr;
    TWeakRef<TControl> pressed(FPressedTarget);
    FPressedTarget = nullptr;
    // The pressed target and its double flag are cleared before any handler runs, so a nested
    // press starts clean.
    const bool pressedDouble = std::exchange(FPressedDouble, false);
    if (target && !OfferToAncestors(target, [&](TControl* a) {
            return a->ChildrenMouseUp(target, button, shift, p);
        })) {
        TWeakRef<TControl> ref(target);
        const TPointF local = target->AbsoluteToLocal(p);
        target->MouseUp(button, shift, local.X, local.Y);
        // A click is a press and release on the same control.
        if (TControl* t = ref.Get(); t && !doubleTapTaken && t == pressed.Get() &&
                                     t->PointInObject(local) && t->AbsoluteEnabled())
            t->MouseClick(button, pressedDouble ? shift + TShiftState{TShiftStateItem::Double} : shift, local.X,
                          local.Y);
    }
    // The pointer may now be over another control. Skipped when a handler started destroying the
    // form.
    if (!IsDestroying()) SetHovered(ObjectAtPoint(p));
}

void TCommonCustomForm::MouseWheel(TShiftState shift, int delta, float x, float y) {
    // A wheel taken by the recogniser goes no further. Otherwise it bubbles from the control under
    // the pointer up its parents until one sets handled.
    if (FGestures->MouseWheel(shift, delta, {x, y})) return;
    bool handled = false;
    for (TControl* c = ObjectAtPoint({x, y}); c && !handled; c = c->ParentControl())
        c->MouseWheel(shift, delta, handled);
}

bool TCommonCustomForm::Gesture(const TGestureEventInfo& info, TControl* origin) {
    // Only gestures that map to an interactive kind are routed. The search starts at origin or at
    // the control under the location and climbs the parents. Controls that do not accept that
    // kind, or are disabled, are skipped.
    const std::optional<TInteractiveGesture> kind = InteractiveGestureOf(info.GestureID);
    if (!kind) return false;
    TWeakRef<TControl> current(origin ? origin : ObjectAtPoint(info.Location));
    while (TControl* c = current.Get()) {
        // Taken before the handler runs, which may free or move the control.
        TWeakRef<TControl> parent(c->ParentControl());
        if (c->InteractiveGestures().Contains(*kind) && c->AbsoluteEnabled()) {
            bool handled = false;
            c->Gesture(info, handled);
            if (handled) return true;
        }
        current = parent;
    }
    return false;
}

void TCommonCustomForm::SetKeyboardInUse(bool inUse) {
    // Only a change repaints the focused control.
    if (FKeyboardInUse == inUse) return;
    FKeyboardInUse = inUse;
    if (FFocused) FFocused->Repaint();
}

void TCommonCustomForm::MouseLeaveWindow() {
    // A captured control keeps its hover while the pointer is outside the window.
    if (!FCaptured) SetHovered(nullptr);
}

// ---- keys and text --------------------------------------------------------------------

void TCommonCustomForm::KeyDown(int& key, char32_t& keyChar, TShiftState shift) {
    TWeakRef<TCommonCustomForm> self(this);
    if (MeansKeyboardUse(key)) SetKeyboardInUse(true);
    // The focused control sees the key first. It may consume the key by setting it to 0, or it may
    // free the form.
    if (FFocused) FFocused->KeyDown(key, keyChar, shift);
    if (!self) return;
    // Tab, with or without Shift but not with Ctrl, moves the focus and is consumed; Ctrl+Tab
    // passes on.
    if (key == vkKeys::Tab && !shift.Contains(TShiftStateItem::Ctrl)) {
        FocusNext(shift.Contains(TShiftStateItem::Shift));
        key = 0;
    }
    // What is left goes to the controls as a dialog key, then to OnKeyDown if a key or character
    // remains.
    if (key != 0) DispatchDialogKey(key, shift);
    if (!self) return;
    if ((key != 0 || keyChar != 0) && OnKeyDown) OnKeyDown(this, key, keyChar, shift);
}

void TCommonCustomForm::KeyUp(int& key, char32_t& keyChar, TShiftState shift) {
    TWeakRef<TCommonCustomForm> self(this);
    if (FFocused) FFocused->KeyUp(key, keyChar, shift);
    if (!self) return;
    if ((key != 0 || keyChar != 0) && OnKeyUp) OnKeyUp(this, key, keyChar, shift);
}

void TCommonCustomForm::DispatchDialogKey(int& key, TShiftState shift) {
    // Weak references, because a dialog-key handler may free controls later in the walk. The walk
    // stops once one control consumes the key.
    std::vector<TWeakRef<TControl>> controls;
    ForEachControl(this, [&](TControl* c) { controls.emplace_back(c); });
    for (auto& ref : controls) {
        if (key == 0) return;
        if (TControl* c = ref.Get(); c && c->Visible() && c->AbsoluteEnabled())
            c->DialogKey(key, shift);
    }
}

void TCommonCustomForm::TextInput(const std::string& utf8) {
    // Text goes only to the focused control; with no focus, it is dropped.
    if (FFocused) FFocused->TextInput(utf8);
}

void TCommonCustomForm::TextComposition(const std::string& utf8, int cursor) {
    if (FFocused) FFocused->TextComposition(utf8, cursor);
}

} // namespace kokit::fw
