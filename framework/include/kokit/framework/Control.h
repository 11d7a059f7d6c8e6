#pragma once
// TControl: a visual element with float geometry, alignment, input and painting.

#include <kokit/framework/ControlHost.h>
#include <kokit/framework/FmxObject.h>
#include <kokit/framework/Gestures.h>
#include <kokit/framework/KeyCodes.h>
#include <kokit/framework/Types.h>

#include <functional>
#include <string>

namespace kokit::fw {

class TCanvas;
class TEffect;

enum class TAlignLayout {
    None, Top, Left, Right, Bottom, MostTop, MostBottom, MostLeft, MostRight,
    Client, Contents, Center, VertCenter, HorzCenter, Horizontal, Vertical, Fit
};

using TMouseEvent = std::function<void(TComponent* Sender, TMouseButton Button,
                                       TShiftState Shift, float X, float Y)>;
using TMouseMoveEvent = std::function<void(TComponent* Sender, TShiftState Shift, float X,
                                           float Y)>;
using TMouseWheelEvent = std::function<void(TComponent* Sender, TShiftState Shift,
                                            int WheelDelta, bool& Handled)>;
using TKeyEvent = std::function<void(TComponent* Sender, int& Key, char32_t& KeyChar,
                                     TShiftState Shift)>;
using TPaintEvent = std::function<void(TComponent* Sender, TCanvas& Canvas, const TRectF& ARect)>;

/// MouseWheel's WheelDelta for one notch of a wheel (finer wheels send parts of it).
inline constexpr int WheelDeltaPerNotch = 120;

class TControl : public TFmxObject {
public:
    explicit TControl(TComponent* AOwner);
    ~TControl() override;

    // Geometry, in the parent's coordinates.
    TPointF Position() const { return FPosition; }
    void SetPosition(TPointF p);
    float Width() const { return FWidth; }
    float Height() const { return FHeight; }
    void SetWidth(float w) { SetSize(w, FHeight); }
    void SetHeight(float h) { SetSize(FWidth, h); }
    TSizeF Size() const { return {FWidth, FHeight}; }
    void SetSize(float w, float h);
    void SetBounds(float x, float y, float w, float h);
    TRectF BoundsRect() const { return {FPosition, FWidth, FHeight}; }
    TRectF LocalRect() const { return TRectF::FromSize(FWidth, FHeight); }
    float RotationAngle() const { return FRotationAngle; }
    void SetRotationAngle(float degrees);
    TPointF Scale() const { return FScale; }
    void SetScale(TPointF s);

    // Layout.
    TAlignLayout Align() const { return FAlign; }
    void SetAlign(TAlignLayout a);
    TAnchors Anchors() const { return FAnchors; }
    void SetAnchors(TAnchors a);
    const TBounds& Margins() const { return FMargins; }
    void SetMargins(const TBounds& m);
    const TBounds& Padding() const { return FPadding; }
    void SetPadding(const TBounds& p);
    /// Lays out the aligned and anchored children again.
    void Realign();
    void BeginUpdate() { ++FUpdating; }
    void EndUpdate();
    bool IsUpdating() const { return FUpdating > 0; }

    // State.
    bool Visible() const { return FVisible; }
    void SetVisible(bool v);
    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool v);
    /// False when this control or any parent is disabled.
    bool AbsoluteEnabled() const;
    float Opacity() const { return FOpacity; }
    void SetOpacity(float v);
    /// Product of the opacities along the parent chain; every draw uses it.
    float AbsoluteOpacity() const;
    bool HitTest() const { return FHitTest; }
    void SetHitTest(bool v) { FHitTest = v; }
    bool ClipChildren() const { return FClipChildren; }
    void SetClipChildren(bool v);
    bool CanFocus() const { return FCanFocus; }
    void SetCanFocus(bool v) { FCanFocus = v; }
    int TabOrder() const { return FTabOrder; }
    void SetTabOrder(int v) { FTabOrder = v; }
    bool TabStop() const { return FTabStop; }
    void SetTabStop(bool v) { FTabStop = v; }
    const std::string& Hint() const { return FHint; }
    void SetHint(const std::string& v) { FHint = v; }

    // Coordinates.
    TMatrix LocalMatrix() const;    // local -> parent
    TMatrix AbsoluteMatrix() const; // local -> form
    TPointF LocalToAbsolute(TPointF p) const;
    TPointF AbsoluteToLocal(TPointF p) const;
    /// The control's rectangle in form coordinates (bounding box when rotated).
    TRectF AbsoluteRect() const;
    TControl* ParentControl() const;

    // Hit testing: the topmost visible, enabled, hit-testable control under a point given
    // in form coordinates, searching children from the top; nullptr when none.
    virtual TControl* ObjectAtPoint(TPointF absolute);
    /// Whether a local point lies on the control (shapes may refine the rectangle).
    virtual bool PointInObject(TPointF local) const;

    // Input state.
    bool IsMouseOver() const { return FIsMouseOver; }
    bool IsPressed() const { return FPressed; }
    bool IsFocused() const;
    /// Focused while the keyboard is in use: the control draws its focus ring.
    bool ShowsFocusRing() const;
    void SetFocus();
    void ResetFocus();
    void Capture();
    void ReleaseCapture();

    // Painting.
    /// Marks the control's area for repainting.
    void Repaint();
    void InvalidateRect(const TRectF& local);
    /// Paints this control and its children; the canvas is in the parent's coordinates.
    void PaintTo(TCanvas& canvas);

    // Input entry points, in local coordinates. The form's dispatcher calls them; they
    // raise the matching events. Subclasses override and call the base.
    virtual void MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y);
    virtual void MouseMove(TShiftState Shift, float X, float Y);
    virtual void MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y);
    virtual void MouseWheel(TShiftState Shift, int WheelDelta, bool& Handled);
    virtual void MouseClick(TMouseButton Button, TShiftState Shift, float X, float Y);
    /// Ends a press without raising OnMouseUp: for a control whose MouseUp decides that a
    /// release is no real one (a finger that scrolled away).
    void ReleaseQuietly(TMouseButton Button);
    virtual void KeyDown(int& Key, char32_t& KeyChar, TShiftState Shift);
    virtual void KeyUp(int& Key, char32_t& KeyChar, TShiftState Shift);
    /// Text from the keyboard or an input method, after KeyDown did not consume it.
    virtual void TextInput(const std::string& utf8);
    /// The input method's composition in progress (empty when it ends).
    virtual void TextComposition(const std::string& utf8, int cursor);
    /// Offered to every control of the form for keys nobody consumed (default buttons).
    virtual void DialogKey(int& Key, TShiftState Shift);
    /// Pointer events aimed at a descendant are first shown to its ancestors, innermost
    /// first, with the point in form coordinates. A container that turns a drag over its
    /// children into its own gesture (a scroll box) watches them here; returning true
    /// takes the event away from the descendant.
    virtual bool ChildrenMouseDown(TControl* AObject, TMouseButton Button, TShiftState Shift,
                                   TPointF AbsolutePoint);
    virtual bool ChildrenMouseMove(TControl* AObject, TShiftState Shift, TPointF AbsolutePoint);
    virtual bool ChildrenMouseUp(TControl* AObject, TMouseButton Button, TShiftState Shift,
                                 TPointF AbsolutePoint);
    virtual void Click();
    virtual void DblClick();
    /// A gesture this control asked for (InteractiveGestures); raises OnGesture.
    virtual void Gesture(const TGestureEventInfo& EventInfo, bool& Handled);
    virtual void DoMouseEnter();
    virtual void DoMouseLeave();
    virtual void DoEnter();
    virtual void DoExit();

    // Events.
    TMouseEvent OnMouseDown, OnMouseUp;
    TMouseMoveEvent OnMouseMove;
    TMouseWheelEvent OnMouseWheel;
    TNotifyEvent OnClick, OnDblClick, OnMouseEnter, OnMouseLeave, OnEnter, OnExit;
    TKeyEvent OnKeyDown, OnKeyUp;
    TPaintEvent OnPainting, OnPaint;
    TNotifyEvent OnResize, OnResized;
    TGestureEvent OnGesture;

    /// The gestures this control wants delivered (none by default).
    TInteractiveGestures InteractiveGestures() const { return FInteractiveGestures; }
    void SetInteractiveGestures(TInteractiveGestures v) { FInteractiveGestures = v; }

protected:
    /// Draws the control itself (children are painted afterwards).
    virtual void Paint(TCanvas& canvas);
    /// Called after the size changed.
    virtual void Resize();
    /// Called after Enabled changed, before the control repaints.
    virtual void EnabledChanged() {}
    virtual void Loaded() override;
    void DoAddObject(TFmxObject* AObject) override;
    void DoRemoveObject(TFmxObject* AObject) override;
    void ParentChanged() override;
    void ChildrenOrderChanged() override;
    /// The area children are laid out in (local rect less padding).
    virtual TRectF ContentRect() const;
    /// The area Repaint marks, in local coordinates; a control that draws beyond its
    /// bounds (grips, a focus ring) widens it. Paint and OnPaint run only when the area
    /// being repainted meets it, so everything a control draws must lie inside it.
    virtual TRectF UpdateRect() const { return LocalRect(); }
    /// Lays out the children; the default applies Align, Margins and Anchors.
    virtual void DoRealign();

private:
    friend class TAlignEngine;
    /// The root of the tree, when it is a host (a form).
    IControlHost* Host() const;
    void ApplyBounds(float x, float y, float w, float h, bool fromLayout);
    void RecordAnchorDistances();
    void ParentResized(TSizeF oldParent, TSizeF newParent);
    void RealignParent();
    void PaintSelfAndChildren(TCanvas& canvas);
    void PaintChildren(TCanvas& canvas);
    TEffect* ActiveEffect() const;

    TPointF FPosition;
    float FWidth = 0, FHeight = 0;
    float FRotationAngle = 0;
    TPointF FScale{1, 1};
    TAlignLayout FAlign = TAlignLayout::None;
    TAnchors FAnchors = AnchorsLeftTop;
    TBounds FMargins, FPadding;
    // Distances kept for anchoring: right and bottom gaps, and centre ratios.
    float FAnchorRight = 0, FAnchorBottom = 0, FAnchorCenterX = 0, FAnchorCenterY = 0;
    bool FVisible = true, FEnabled = true, FHitTest = true, FClipChildren = false;
    bool FCanFocus = false, FTabStop = true;
    int FTabOrder = -1;
    float FOpacity = 1;
    std::string FHint;
    TInteractiveGestures FInteractiveGestures;
    int FUpdating = 0;
    bool FRealigning = false, FNeedsRealign = false;
    bool FIsMouseOver = false, FPressed = false;
    TRectF FEffectArea; // what the last paint through an effect covered, local
};

} // namespace kokit::fw
