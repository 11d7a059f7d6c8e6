#include <kokit/framework/Canvas.h>
#include <kokit/framework/ComboBox.h>
#include <kokit/framework/Form.h>

#include "ComboListPopup.h"
#include "PhoneLook.h"

#include <algorithm>
#include <cmath>

namespace kokit::fw {

namespace {
constexpr float PanelRadius = 12;
constexpr float RowRadius = 8;
constexpr float RowInset = 4;
constexpr float TextIndent = 12;
/// A press that moves further than this scrolls instead of picking.
constexpr float DragSlop = 6;
constexpr float ScrollBarWidth = 3;
constexpr float CheckSize = 12;
constexpr TAlphaColor ScrollBarColor = 0x44000000;
constexpr TAlphaColor ShadowLayer = 0x09000000;
constexpr int ShadowLayers = 5;
constexpr float ShadowDrop = 2;
} // namespace

TComboListPopup::TComboListPopup(TComboBox& box) : TControl(&box), FBox(box) {
    SetVisible(false);
}

void TComboListPopup::Open(TCommonCustomForm& form) {
    if (Parent() != &form) SetParent(&form);
    SetBounds(0, 0, form.ClientWidth(), form.ClientHeight());
    PlacePanel(form);
    FScroll = 0;
    ScrollIntoView(FBox.ItemIndex());
    BringToFront();
    SetVisible(true);
    Repaint();
}

void TComboListPopup::Close() {
    FPressInPanel = FDragging = false;
    SetVisible(false);
}

void TComboListPopup::PlacePanel(const TCommonCustomForm& form) {
    const TRectF box = FBox.AbsoluteRect();
    const float room = form.ClientHeight() - 2 * Margin;
    const int fitting = std::max(1, int((room - 2 * PanelPadding) / FBox.ItemHeight()));
    const int rows = std::clamp(std::min(FBox.Count(), FBox.DropDownCount()), 1, fitting);
    const float height = rows * FBox.ItemHeight() + 2 * PanelPadding;
    const float width = std::min(box.Width(), form.ClientWidth() - 2 * Margin);
    float top = box.Bottom + Margin;
    const bool roomBelow = top + height <= form.ClientHeight() - Margin;
    const bool roomAbove = box.Top - Margin - height >= Margin;
    if (!roomBelow && roomAbove) top = box.Top - Margin - height;
    if (!roomBelow && !roomAbove) top = form.ClientHeight() - Margin - height;
    const float left = std::clamp(box.Left, Margin, form.ClientWidth() - Margin - width);
    FPanel = {left, std::max(Margin, top), left + width, std::max(Margin, top) + height};
}

// ---- rows and scrolling ---------------------------------------------------------------

TRectF TComboListPopup::RowsRect() const { return FPanel.Inflate(0, -PanelPadding); }

float TComboListPopup::MaxScroll() const {
    return std::max(0.0f, FBox.Count() * FBox.ItemHeight() - RowsRect().Height());
}

void TComboListPopup::ScrollTo(float offset) {
    offset = std::clamp(offset, 0.0f, MaxScroll());
    if (SameValue(offset, FScroll)) return;
    FScroll = offset;
    InvalidateRect(FPanel);
}

void TComboListPopup::ScrollIntoView(int row) {
    if (row < 0 || row >= FBox.Count()) return;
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
    const float top = rows.Top + row * FBox.ItemHeight() - FScroll;
    return TRectF{rows.Left, top, rows.Right, top + FBox.ItemHeight()}.Intersect(rows);
}

int TComboListPopup::RowAt(TPointF p) const {
    const TRectF rows = RowsRect();
    if (!rows.Contains(p) || FBox.ItemHeight() <= 0) return -1;
    const int row = int(std::floor((p.Y - rows.Top + FScroll) / FBox.ItemHeight()));
    return row >= 0 && row < FBox.Count() ? row : -1;
}

// ---- input ----------------------------------------------------------------------------

void TComboListPopup::MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) {
    TControl::MouseDown(Button, Shift, X, Y);
    FPressInPanel = FPanel.Contains({X, Y});
    if (!FPressInPanel) {
        // A tap beside the list dismisses it, like tapping the box again.
        if (OnDismiss) OnDismiss();
        return;
    }
    FDragging = false;
    FPressY = Y;
    FPressScroll = FScroll;
    FPressRow = RowAt({X, Y});
}

void TComboListPopup::MouseMove(TShiftState Shift, float X, float Y) {
    TControl::MouseMove(Shift, X, Y);
    if (!FPressInPanel || !IsPressed()) return;
    if (!FDragging && std::fabs(Y - FPressY) > DragSlop) FDragging = true;
    if (FDragging) ScrollTo(FPressScroll - (Y - FPressY));
}

void TComboListPopup::MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) {
    const bool picked = Button == TMouseButton::Left && FPressInPanel && !FDragging &&
                        FPressRow >= 0 && RowAt({X, Y}) == FPressRow;
    FPressInPanel = FDragging = false;
    TControl::MouseUp(Button, Shift, X, Y);
    if (picked && OnPick) OnPick(FPressRow);
}

void TComboListPopup::MouseWheel(TShiftState Shift, int WheelDelta, bool& Handled) {
    TControl::MouseWheel(Shift, WheelDelta, Handled);
    if (Handled) return;
    ScrollTo(FScroll - float(WheelDelta) / WheelDeltaPerNotch * FBox.ItemHeight());
    Handled = true;
}

// ---- painting -------------------------------------------------------------------------

void TComboListPopup::Paint(TCanvas& canvas) {
    const float opacity = AbsoluteOpacity();
    TBrush& fill = canvas.Fill();
    fill.SetKind(TBrushKind::Solid);
    // Faint, growing, slightly lower copies add up to a soft shadow that lifts the panel.
    fill.SetColor(ShadowLayer);
    for (int i = 1; i <= ShadowLayers; ++i) {
        const float grow = float(i);
        canvas.FillRect(FPanel.Offset(0, ShadowDrop).Inflate(grow, grow), PanelRadius + grow,
                        PanelRadius + grow, AllCorners, opacity);
    }
    fill.SetColor(look::Surface);
    canvas.FillRect(FPanel, PanelRadius, PanelRadius, AllCorners, opacity);

    TCanvasSaveState saved(canvas);
    const TRectF rows = RowsRect();
    canvas.IntersectClipRect(rows);
    const float h = FBox.ItemHeight();
    const int first = std::max(0, int(FScroll / h));
    for (int row = first; row < FBox.Count(); ++row) {
        const float top = rows.Top + row * h - FScroll;
        if (top >= rows.Bottom) break;
        PaintRow(canvas, row, {rows.Left, top, rows.Right, top + h}, opacity);
    }
    if (MaxScroll() > 0) PaintScrollBar(canvas, opacity);
}

void TComboListPopup::PaintRow(TCanvas& canvas, int row, const TRectF& rect, float opacity) const {
    const bool chosen = row == FBox.ItemIndex();
    if (chosen) {
        canvas.Fill().SetColor(look::AccentTint);
        canvas.FillRect(rect.Inflate(-RowInset, -1), RowRadius, RowRadius, AllCorners, opacity);
    }
    const TTextSettings& settings = FBox.TextSettings();
    canvas.Font().Assign(settings.Font());
    canvas.Fill().SetColor(chosen ? look::Accent : settings.FontColor());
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
    const float length = std::max(2 * ScrollBarWidth, rows.Height() * rows.Height() / content);
    const float top = rows.Top + (rows.Height() - length) * (FScroll / MaxScroll());
    const float right = rows.Right - ScrollBarWidth;
    canvas.Fill().SetColor(ScrollBarColor);
    canvas.FillRect({right - ScrollBarWidth, top, right, top + length}, ScrollBarWidth / 2,
                    ScrollBarWidth / 2, AllCorners, opacity);
}

} // namespace kokit::fw
