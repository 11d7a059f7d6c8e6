#pragma once
// Scroll boxes: a viewport over a content layer that holds the controls added to the
// box. The content scrolls with the mouse wheel and by dragging it, and a fast release
// flings it on (AniCalculations holds the kinetic settings); a press that moves less
// than a small threshold still reaches the child under it, a drag does not (its press
// ends and it gets no click), nor does a touch that stops a fling. Thin overlay bars
// show while the content scrolls.

#include <kokit/framework/Control.h>
#include <kokit/framework/ScrollCalculations.h>

#include <functional>
#include <memory>

namespace kokit::fw {

class TCustomScrollBox;
class TScrollBoxOverlay;
class TTimer;

/// The layer that moves under the viewport. Its size is the viewport's, so aligned
/// children are laid out across the visible width (or height); the children may reach
/// beyond it and the scroll range covers them.
class TScrollContent : public TControl {
public:
    explicit TScrollContent(TCustomScrollBox* box);

protected:
    void DoRealign() override;
    void DoAddObject(TFmxObject* AObject) override;
    void DoRemoveObject(TFmxObject* AObject) override;

private:
    TCustomScrollBox& FBox;
};

using TCalcContentBoundsEvent = std::function<void(TComponent* Sender, TRectF& ContentBounds)>;
using TViewportPositionChangeEvent =
    std::function<void(TComponent* Sender, TPointF OldViewportPosition, TPointF NewViewportPosition,
                       bool ContentSizeChanged)>;

class TCustomScrollBox : public TControl {
public:
    /// Units scrolled per notch of the wheel (a wheel delta of 120).
    static constexpr float WheelStep = 48;
    /// How long the bars stay after the content stopped moving (ms).
    static constexpr int ScrollBarHideDelay = 800;

    ~TCustomScrollBox() override;

    TScrollContent* Content() const { return FContent; }
    /// The content point at the viewport's top-left corner; writes are kept in range.
    TPointF ViewportPosition() const { return FCalculations->ViewportPosition(); }
    void SetViewportPosition(TPointF position);
    /// The area the content covers, in content coordinates.
    TRectF ContentBounds() const { return FCalculations->ContentBounds(); }
    /// The visible area's size.
    float ClientWidth() const { return ViewportRect().Width(); }
    float ClientHeight() const { return ViewportRect().Height(); }
    /// Recomputes the content bounds now; they are otherwise recomputed when the layout
    /// changes and when the user starts to scroll.
    void RealignContent();
    bool ShowScrollBars() const { return FShowScrollBars; }
    void SetShowScrollBars(bool v);
    /// True while the user drags the content.
    bool IsDragging() const { return FCalculations->Dragging(); }
    TScrollCalculations& AniCalculations() { return *FCalculations; }

    /// Lets an owner that knows better adjust the bounds computed from the children.
    TCalcContentBoundsEvent OnCalcContentBounds;
    TViewportPositionChangeEvent OnViewportPositionChange;

    void MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) override;
    void MouseMove(TShiftState Shift, float X, float Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) override;
    void MouseWheel(TShiftState Shift, int WheelDelta, bool& Handled) override;
    bool ChildrenMouseDown(TControl* AObject, TMouseButton Button, TShiftState Shift,
                           TPointF AbsolutePoint) override;
    bool ChildrenMouseMove(TControl* AObject, TShiftState Shift, TPointF AbsolutePoint) override;
    bool ChildrenMouseUp(TControl* AObject, TMouseButton Button, TShiftState Shift,
                         TPointF AbsolutePoint) override;

protected:
    TCustomScrollBox(TComponent* AOwner, bool horizontal, bool vertical);

    /// The visible area in local coordinates.
    virtual TRectF ViewportRect() const { return ContentRect(); }
    /// Paints over the content (after the children): the scroll bars.
    virtual void PaintOverContent(TCanvas& canvas);
    void DoAddObject(TFmxObject* AObject) override;
    void DoRealign() override;

private:
    friend class TScrollContent;
    friend class TScrollBoxOverlay;
    /// Content bounds from the children, then OnCalcContentBounds, covering the viewport.
    TRectF CalcContentBounds();
    void UpdateContentBounds();
    /// Follows a new position or range: moves the content, shows the bars, tells the owner.
    void ViewportChanged();
    void PlaceContent();
    void ShowBarsForAWhile();
    void BeginTracking(TPointF local);
    /// Ends the drag-or-tap tracking; a drag releases the pointer it captured.
    void EndTracking(TPointF local);

    std::unique_ptr<TScrollCalculations> FCalculations;
    TScrollContent* FContent;
    TScrollBoxOverlay* FOverlay;
    TTimer* FHideBarsTimer;
    TWeakRef<TControl> FPressedChild;
    TPointF FLastPosition;
    TRectF FLastBounds;
    bool FShowScrollBars = true;
    bool FBarsShown = false;
};

/// Scrolls both ways.
class TScrollBox : public TCustomScrollBox {
public:
    explicit TScrollBox(TComponent* AOwner) : TCustomScrollBox(AOwner, true, true) {}
};

/// Scrolls up and down; the content is as wide as the viewport.
class TVertScrollBox : public TCustomScrollBox {
public:
    explicit TVertScrollBox(TComponent* AOwner) : TCustomScrollBox(AOwner, false, true) {}
};

/// Scrolls left and right; the content is as high as the viewport.
class THorzScrollBox : public TCustomScrollBox {
public:
    explicit THorzScrollBox(TComponent* AOwner) : TCustomScrollBox(AOwner, true, false) {}
};

/// Scrolls both ways inside a framed white panel.
class TFramedScrollBox : public TCustomScrollBox {
public:
    static constexpr float FrameWidth = 1;
    static constexpr TAlphaColor FrameColor = 0xFFB4B4B4;
    static constexpr TAlphaColor BackgroundColor = TAlphaColors::White;

    explicit TFramedScrollBox(TComponent* AOwner) : TCustomScrollBox(AOwner, true, true) {}

protected:
    TRectF ViewportRect() const override;
    void Paint(TCanvas& canvas) override;
    void PaintOverContent(TCanvas& canvas) override;
};

} // namespace kokit::fw
