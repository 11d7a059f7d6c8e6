#pragma once
// The open list of a combo box: a transparent layer over the whole form that shows the
// rows in a floating panel. A highlight follows the pointer (and the box's keys); a tap
// on a row picks it; a tap beside the panel dismisses the list. Dragging or the wheel
// (three rows a notch) scroll a list longer than the panel.

#include <kokit/framework/Control.h>

#include <functional>

namespace kokit::fw {

class TComboBox;
class TCommonCustomForm;

class TComboListPopup : public TControl {
public:
    static constexpr float PanelPadding = 6;
    /// Room kept between the panel and the form's edges, and between panel and box.
    static constexpr float Margin = 6;

    /// Owned by the box, which therefore outlives it.
    explicit TComboListPopup(TComboBox& box);

    /// Shows the list over the box's form, with the chosen row scrolled into view.
    void Open(TCommonCustomForm& form);
    void Close();
    bool IsOpen() const { return Visible() && Parent() != nullptr; }

    /// The floating panel, in form coordinates.
    TRectF PanelRect() const { return FPanel; }
    /// The row under a point, or -1.
    int RowAt(TPointF p) const;
    /// The visible part of a row, in form coordinates (empty when scrolled away).
    TRectF RowRect(int row) const;
    /// Scrolls so that a row is fully visible.
    void ScrollIntoView(int row);
    /// The highlighted row (the chosen one when the list opens), or -1.
    int Highlighted() const { return FHighlighted; }
    /// Highlights a row and scrolls it into view; -1 for none.
    void SetHighlighted(int row);
    /// How many rows the panel shows at once.
    int VisibleRows() const;

    std::function<void(int row)> OnPick;
    std::function<void()> OnDismiss;

    void MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) override;
    void MouseMove(TShiftState Shift, float X, float Y) override;
    void MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) override;
    void MouseWheel(TShiftState Shift, int WheelDelta, bool& Handled) override;

protected:
    void Paint(TCanvas& canvas) override;

private:
    TRectF RowsRect() const;
    float MaxScroll() const;
    void ScrollTo(float offset);
    void PlacePanel(const TCommonCustomForm& form);
    void PaintRow(TCanvas& canvas, int row, const TRectF& rect, float opacity) const;
    void PaintScrollBar(TCanvas& canvas, float opacity) const;

    TComboBox& FBox;
    TRectF FPanel;
    float FScroll = 0;
    int FHighlighted = -1;
    bool FPressInPanel = false, FDragging = false;
    float FPressY = 0, FPressScroll = 0;
    int FPressRow = -1;
};

} // namespace kokit::fw
