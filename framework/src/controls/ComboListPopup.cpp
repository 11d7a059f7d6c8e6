/*
 * Implements a combo box's open list as a control that covers the form's whole client area and
 * draws the rows in a floating panel beside the box. Open places the panel, resets the scroll, and
 * takes the box's chosen index as the highlight. Rows and item height are read from the box at
 * each layout and paint, so the popup itself holds only scroll, highlight and press state. A press
 * outside the panel calls OnDismiss. A press inside may become a pick or a drag, and MouseUp picks
 * only when there was no drag and the release lands on the pressed row.
 */
#include <kokit/framework/Canvas.h>
#include <kokit/framework/ComboBox.h>
#include <kokit/framework/Form.h>

#include "ComboListPopup.h"
#include "FloatingPanel.h"
#include "PhoneLook.h"

#include <algorithm>
#include <cmath>

namespace kokit::fw {

namespace {
constexpr float PanelRadius = 12;
constexpr float RowRadius = 8;
constexpr float RowInset = 4;
constexpr float TextIndent = 12;
// Each wheel notch of WheelDeltaPerNotch scrolls this many item heights.
constexpr int RowsPerWheelNotch = 3;
/// A press that moves further than this scrolls instead of picking.
constexpr float DragSlop = 6;
constexpr float ScrollBarWidth = 3;
constexpr float CheckSize = 12;
constexpr TAlphaColor ScrollBarColor = 0x44000000;
} // namespace

// The box is passed as owner, and the layer stays hidden until Open.
TComboListPopup::TComboListPopup(TComboBox& box) : TControl(&box), FBox(box) {
    SetVisible(false);
}

void TComboListPopup::Open(TCommonCustomForm& form) {
    // Reparents only when needed, then stretches over the whole client area, so a press anywhere
    // outside the panel still reaches this layer.
    if (Parent() != &form) SetParent(&form);
    SetBounds(0, 0, form.ClientWidth(), form.ClientHeight());
    PlacePanel(form);
    // The scroll resets before ScrollIntoView, so a chosen row below the first page ends up at the
    // bottom edge of the view.
    FScroll = 0;
    FHighlighted = FBox.ItemIndex();
    ScrollIntoView(FHighlighted);
    // Brought to front so the layer lies above its siblings on the form.
    BringToFront();
    SetVisible(true);
    Repaint();
}

void TComboListPopup::Close() {
    // Press state is cleared so a release after closing can neither pick nor keep dragging.
    FPressInPanel = FDragging = false;
    SetVisible(false);
}

void TComboListPopup::PlacePanel(const TCommonCustomForm& form) {
    const TRectF box = FBox.AbsoluteRect();
    // Free space below and above the box, each side leaving Margin to the form edge and Margin
    // between box and panel.
    const float below = form.ClientHeight() - Margin - (box.Bottom + Margin);
    const float above = box.Top - Margin - Margin;
    const auto rowsIn = [this](float room) {
        // Counts the rows that fit in a height, and is at least one even when the room is too
        // small.
        return std::max(1, int((room - 2 * PanelPadding) / FBox.ItemHeight()));
    };
    // At most DropDownCount rows, fewer for a short list, never below one.
    const int wanted = std::max(1, std::min(FBox.Count(), FBox.DropDownCount()));
    const auto heightOf = [this](int rows) { return rows * FBox.ItemHeight() + 2 * PanelPadding; };
    // Below when the rows fit there, else above when they fit there, else on the roomier
    // side with as many rows as fit: the list never covers its own box.
    const bool down = heightOf(wanted) <= below || (heightOf(wanted) > above && below >= above);
    const float height = heightOf(std::min(wanted, rowsIn(down ? below : above)));
    const float top = down ? box.Bottom + Margin : box.Top - Margin - height;
    // The panel is as wide as the box but no wider than the form minus its margins, and left is
    // clamped to keep it on the form.
    const float width = std::min(box.Width(), form.ClientWidth() - 2 * Margin);
    const float left = std::clamp(box.Left, Margin, form.ClientWidth() - Margin - width);
    FPanel = {left, top, left + width, top + height};
}

int TComboListPopup::VisibleRows() const {
    // Counts whole rows only, and never returns less than 1.
    return std::max(1, int(RowsRect().Height() / FBox.ItemHeight()));
}

void TComboListPopup::SetHighlighted(int row) {
    // Any row outside -1 to Count-1 becomes -1.
    if (row < -1 || row >= FBox.Count()) row = -1;
    if (row == FHighlighted) return;
    FHighlighted = row;
    ScrollIntoView(row);
    // Only the panel area is invalidated, not the whole form-sized layer.
    InvalidateRect(FPanel);
}

// ---- rows and scrolling ---------------------------------------------------------------

TRectF TComboListPopup::RowsRect() const { return FPanel.Inflate(0, -PanelPadding); }

float TComboListPopup::MaxScroll() const {
    // Content height minus the view height, never negative: 10 rows of 40 in a 188-high view allow
    // a scroll of 212.
    return std::max(0.0f, FBox.Count() * FBox.ItemHeight() - RowsRect().Height());
}

void TComboListPopup::ScrollTo(float offset) {
    offset = std::clamp(offset, 0.0f, MaxScroll());
    // A near-equal offset is ignored, so it causes no repaint.
    if (SameValue(offset, FScroll)) return;
    FScroll = offset;
    InvalidateRect(FPanel);
}

void TComboListPopup::ScrollIntoView(int row) {
    if (row < 0 || row >= FBox.Count()) return;
    // With height 40 and a 188-high view at scroll 0, row 5 (top 200) scrolls to 52, so its bottom
    // meets the view's bottom.
    const float top = row * FBox.ItemHeight();
    const float visible = RowsRect().Height();
    if (top < FScroll)
        ScrollTo(top);
    else if (top + FBox.ItemHeight() > FScroll + visible)
        ScrollTo(top + FBox.ItemHeight() - visible);
}

TRectF TComboListPopup::RowRect(int row) const {
    if (row < 0 || row >= FBox.Count()) return {};
    const TRectF rows = RowsRect();
    // The row is shifted by the scroll and then clipped to the rows area. A half-scrolled row
    // gives its visible part, and a hidden row gives an empty rect.
    const float top = rows.Top + row * FBox.ItemHeight() - FScroll;
    return TRectF{rows.Left, top, rows.Right, top + FBox.ItemHeight()}.Intersect(rows);
}

int TComboListPopup::RowAt(TPointF p) const {
    const TRectF rows = RowsRect();
    if (!rows.Contains(p) || FBox.ItemHeight() <= 0) return -1;
    // floor maps a point to the row it lies in: 70 below the rows' top at scroll 50 with height 40
    // gives row 3.
    const int row = int(std::floor((p.Y - rows.Top + FScroll) / FBox.ItemHeight()));
    return row >= 0 && row < FBox.Count() ? row : -1;
}

// ---- input ----------------------------------------------------------------------------

void TComboListPopup::MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) {
    TControl::MouseDown(Button, Shift, X, Y);
    // MouseMove and MouseUp act only on a press that started inside the panel.
    FPressInPanel = FPanel.Contains({X, Y});
    if (!FPressInPanel) {
        // A tap beside the list dismisses it, like tapping the box again.
        if (OnDismiss) OnDismiss();
        return;
    }
    FDragging = false;
    // The press point and scroll are kept so a drag scrolls by the whole distance from the press,
    // not by each step.
    FPressY = Y;
    FPressScroll = FScroll;
    FPressRow = RowAt({X, Y});
}

void TComboListPopup::MouseMove(TShiftState Shift, float X, float Y) {
    TControl::MouseMove(Shift, X, Y);
    // Hover highlighting is skipped while dragging and for touch input.
    if (!FDragging && !Shift.Contains(TShiftStateItem::Touch)) {
        // The row under the pointer lights up; off the rows the last one stays lit.
        if (const int row = RowAt({X, Y}); row >= 0) SetHighlighted(row);
    }
    if (!FPressInPanel || !IsPressed()) return;
    // A move of more than DragSlop from the press turns it into a drag for the rest of the press,
    // and a dragged press can no longer pick.
    if (!FDragging && std::fabs(Y - FPressY) > DragSlop) FDragging = true;
    // Content follows the pointer: moving up 30 from a press at scroll 100 gives a scroll of 130.
    if (FDragging) ScrollTo(FPressScroll - (Y - FPressY));
}

void TComboListPopup::MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) {
    // The pick is decided before the press state is cleared and before the base handler runs. It
    // needs the left button, no drag, and a release on the row that was pressed.
    const bool picked = Button == TMouseButton::Left && FPressInPanel && !FDragging &&
                        FPressRow >= 0 && RowAt({X, Y}) == FPressRow;
    FPressInPanel = FDragging = false;
    TControl::MouseUp(Button, Shift, X, Y);
    // OnPick runs last because the box's handler closes this list and may free the box.
    if (picked && OnPick) OnPick(FPressRow);
}

void TComboListPopup::MouseWheel(TShiftState Shift, int WheelDelta, bool& Handled) {
    TControl::MouseWheel(Shift, WheelDelta, Handled);
    if (Handled) return;
    // A positive delta scrolls up: one full notch at item height 40 moves 120.
    ScrollTo(FScroll - float(WheelDelta) / WheelDeltaPerNotch * RowsPerWheelNotch *
                           FBox.ItemHeight());
    // Marked handled so the wheel does not reach the controls under the list.
    Handled = true;
}

// ---- painting -------------------------------------------------------------------------

void TComboListPopup::Paint(TCanvas& canvas) {
    const float opacity = AbsoluteOpacity();
    PaintFloatingPanel(canvas, FPanel, PanelRadius, opacity);

    // The saved state restores the clip when Paint returns, so the scroll bar is clipped to the
    // rows area too.
    TCanvasSaveState saved(canvas);
    const TRectF rows = RowsRect();
    canvas.IntersectClipRect(rows);
    const float h = FBox.ItemHeight();
    // Painting starts at the first row that can be visible (scroll 90 at height 40 gives row 2)
    // and stops at the first row whose top is past the bottom.
    const int first = std::max(0, int(FScroll / h));
    for (int row = first; row < FBox.Count(); ++row) {
        const float top = rows.Top + row * h - FScroll;
        if (top >= rows.Bottom) break;
        PaintRow(canvas, row, {rows.Left, top, rows.Right, top + h}, opacity);
    }
    if (MaxScroll() > 0) PaintScrollBar(canvas, opacity);
}

void TComboListPopup::PaintRow(TCanvas& canvas, int row, const TRectF& rect, float opacity) const {
    // The chosen row, the box's current index, is told apart from the highlighted row: it gets
    // accent text and a check mark.
    const bool chosen = row == FBox.ItemIndex();
    if (row == FHighlighted) {
        canvas.Fill().SetColor(look::AccentTint);
        canvas.FillRect(rect.Inflate(-RowInset, -1), RowRadius, RowRadius, AllCorners, opacity);
    }
    const TTextSettings& settings = FBox.TextSettings();
    canvas.Font().Assign(settings.Font());
    canvas.Fill().SetColor(chosen ? look::Accent : settings.FontColor());
    // The text always leaves room at the end for the check mark, even on rows without one.
    const TRectF text{rect.Left + TextIndent, rect.Top, rect.Right - TextIndent - CheckSize,
                      rect.Bottom};
    canvas.FillText(text, FBox.Items()[std::size_t(row)], false, opacity, TTextAlign::Leading);
    if (!chosen) return;
    // A check mark at the row's end, as phone menus mark the current choice.
    const float x = rect.Right - TextIndent - CheckSize, y = rect.Center().Y;
    TPathData check;
    check.MoveTo({x, y});
    check.LineTo({x + CheckSize * 0.35f, y + CheckSize * 0.35f});
    check.LineTo({x + CheckSize, y - CheckSize * 0.4f});
    canvas.Stroke().SetKind(TBrushKind::Solid);
    canvas.Stroke().SetColor(look::Accent);
    canvas.Stroke().SetThickness(2);
    canvas.Stroke().SetCap(TStrokeCap::Round);
    canvas.Stroke().SetJoin(TStrokeJoin::Round);
    canvas.DrawPath(check, opacity);
}

void TComboListPopup::PaintScrollBar(TCanvas& canvas, float opacity) const {
    const TRectF rows = RowsRect();
    const float content = FBox.Count() * FBox.ItemHeight();
    // The thumb length follows view over content, with a floor of twice the bar width: a 188 view
    // over 400 of content gives about 88.
    const float length = std::max(2 * ScrollBarWidth, rows.Height() * rows.Height() / content);
    // The thumb moves through the free track in step with scroll over MaxScroll. The bar is
    // painted only when MaxScroll is above 0, so this never divides by zero.
    const float top = rows.Top + (rows.Height() - length) * (FScroll / MaxScroll());
    const float right = rows.Right - ScrollBarWidth;
    canvas.Fill().SetColor(ScrollBarColor);
    canvas.FillRect({right - ScrollBarWidth, top, right, top + length}, ScrollBarWidth / 2,
                    ScrollBarWidth / 2, AllCorners, opacity);
}

} // namespace kokit::fw
