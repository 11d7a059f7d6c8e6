/*
 * Implements a pop-up menu shown at a point on a form. Popup takes the items, spreads a layer over
 * the whole form, sizes and places a panel near the point, and shows it. Rows have a fixed height,
 * and hover or the arrow keys move a highlight over the enabled items. A press and release on the
 * same row runs the item's action through Run, which closes the menu first. A press outside the
 * panel, Escape or the hardware Back key closes the menu, and Close fires OnClose only while the
 * menu is open.
 */
#include <kokit/framework/Canvas.h>
#include <kokit/framework/ContextMenu.h>
#include <kokit/framework/Form.h>
#include <kokit/framework/TextLayout.h>

#include "FloatingPanel.h"
#include "PhoneLook.h"

#include <algorithm>
#include <utility>

namespace kokit::fw {

namespace {
constexpr float PanelRadius = 10;
constexpr float RowRadius = 6;
constexpr float RowInset = 4;
constexpr float TextIndent = 14;
} // namespace

TContextMenu::TContextMenu(TComponent* AOwner) : TControl(AOwner) {
    SetVisible(false);
}

void TContextMenu::Popup(TCommonCustomForm& form, TPointF at, std::vector<TContextMenuItem> items) {
    FItems = std::move(items);
    // Highlight and press are reset so that state from an earlier opening does not carry over.
    FHighlighted = FPressedItem = -1;
    if (Parent() != &form) SetParent(&form);
    SetBounds(0, 0, form.ClientWidth(), form.ClientHeight());
    PlacePanel(form, at);
    BringToFront();
    SetVisible(true);
    Repaint();
}

void TContextMenu::Close() {
    if (!IsOpen()) return;
    FPressedItem = -1;
    SetVisible(false);
    if (OnClose) OnClose(this);
}

void TContextMenu::PlacePanel(const TCommonCustomForm& form, TPointF at) {
    TTextLayout measure;
    // Widths are measured with the same default font and TextSize that Paint uses.
    measure.SetFont(TFont(TFont::DefaultFamily, TextSize));
    float width = MinWidth;
    for (const TContextMenuItem& item : FItems) {
        measure.SetText(item.Text);
        // The width is the widest item plus TextIndent on both sides, never below MinWidth.
        width = std::max(width, measure.TextWidth() + 2 * TextIndent);
    }
    const float height = float(FItems.size()) * ItemHeight + 2 * PanelPadding;
    const TSizeF room{form.ClientWidth(), form.ClientHeight()};
    // Capped to the form width minus both margins.
    width = std::min(width, room.Width - 2 * Margin);
    // Down and to the right of the pointer; to the other side where that runs off.
    float left = at.X + width <= room.Width - Margin ? at.X : at.X - width;
    float top = at.Y + height <= room.Height - Margin ? at.Y : at.Y - height;
    // The max keeps the upper bound at least Margin, so a panel larger than the room sticks to the
    // top-left margin.
    left = std::clamp(left, Margin, std::max(Margin, room.Width - Margin - width));
    top = std::clamp(top, Margin, std::max(Margin, room.Height - Margin - height));
    FPanel = {left, top, left + width, top + height};
}

TRectF TContextMenu::ItemRect(int index) const {
    if (index < 0 || index >= int(FItems.size())) return {};
    // Rows stack below the padding at a fixed ItemHeight, and disabled items still take a row.
    const float top = FPanel.Top + PanelPadding + float(index) * ItemHeight;
    return {FPanel.Left, top, FPanel.Right, top + ItemHeight};
}

int TContextMenu::ItemAt(TPointF p) const {
    for (int i = 0; i < int(FItems.size()); ++i)
        if (ItemRect(i).Contains(p)) return i;
    return -1;
}

void TContextMenu::Highlight(int index) {
    if (index == FHighlighted) return;
    FHighlighted = index;
    InvalidateRect(FPanel);
}

// Steps around the list in the direction of step, wrapping at both ends, and returns the first
// enabled item. It returns -1 when none is enabled or the list is empty. The double modulo keeps
// negatives in range: from 0 with step -1 and 5 items it gives 4.
int TContextMenu::NextEnabled(int from, int step) const {
    const int count = int(FItems.size());
    for (int i = 1; i <= count; ++i) {
        const int at = ((from + step * i) % count + count) % count;
        if (FItems[std::size_t(at)].Enabled) return at;
    }
    return -1;
}

bool TContextMenu::HandleKey(int key) {
    if (!IsOpen()) return false;
    switch (key) {
    // Up with no highlight starts from 0 and so wraps to the last enabled item. Down starts from
    // -1 and so lands on the first enabled item.
    case vkKeys::Up: Highlight(NextEnabled(FHighlighted < 0 ? 0 : FHighlighted, -1)); break;
    case vkKeys::Down: Highlight(NextEnabled(FHighlighted < 0 ? -1 : FHighlighted, 1)); break;
    case vkKeys::Return:
        // Return with nothing highlighted only closes the menu.
        if (FHighlighted >= 0)
            Run(FHighlighted);
        else
            Close();
        break;
    case vkKeys::Escape:
    case vkKeys::HardwareBack: Close(); break;
    default: return false;
    }
    return true;
}

void TContextMenu::Run(int index) {
    // An out-of-range or disabled index does nothing and leaves the menu open.
    if (index < 0 || index >= int(FItems.size()) || !FItems[std::size_t(index)].Enabled) return;
    // The command outlives the menu's list: running it may free the menu and its owner.
    const std::function<void()> action = FItems[std::size_t(index)].Action;
    // The menu closes before the action runs, so OnClose has fired by the time the command acts.
    Close();
    if (action) action();
}

// ---- pointer ---------------------------------------------------------------------------

void TContextMenu::MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) {
    TWeakRef<TContextMenu> alive(this);
    TControl::MouseDown(Button, Shift, X, Y);
    // Base handlers may free the menu, so this stops when the weak reference is gone.
    if (!alive) return;
    if (!FPanel.Contains({X, Y})) {
        Close(); // a click beside the menu only closes it
        return;
    }
    FPressedItem = ItemAt({X, Y});
    // Only an enabled row is highlighted, but FPressedItem keeps even a disabled row, which Run
    // then ignores.
    Highlight(FPressedItem >= 0 && FItems[std::size_t(FPressedItem)].Enabled ? FPressedItem : -1);
}

void TContextMenu::MouseMove(TShiftState Shift, float X, float Y) {
    TWeakRef<TContextMenu> alive(this);
    TControl::MouseMove(Shift, X, Y);
    if (!alive || !IsOpen()) return;
    const int row = ItemAt({X, Y});
    // Leaving the panel clears the highlight. Over padding or a disabled row inside the panel, the
    // last highlight stays.
    if (row >= 0 && FItems[std::size_t(row)].Enabled)
        Highlight(row);
    else if (!FPanel.Contains({X, Y}))
        Highlight(-1);
}

void TContextMenu::MouseUp(TMouseButton Button, TShiftState Shift, float X, float Y) {
    TWeakRef<TContextMenu> alive(this);
    // The pressed row is read and reset in one step before the base handler, so the press state is
    // already clear whatever that handler does.
    const int pressed = std::exchange(FPressedItem, -1);
    TControl::MouseUp(Button, Shift, X, Y);
    // The item runs only when the release lands on the pressed row, so sliding off it cancels.
    if (alive && pressed >= 0 && ItemAt({X, Y}) == pressed) Run(pressed);
}

void TContextMenu::MouseWheel(TShiftState Shift, int WheelDelta, bool& Handled) {
    TControl::MouseWheel(Shift, WheelDelta, Handled);
    Handled = true; // nothing under the menu scrolls away while it is open
}

// ---- painting --------------------------------------------------------------------------

void TContextMenu::Paint(TCanvas& canvas) {
    const float opacity = AbsoluteOpacity();
    PaintFloatingPanel(canvas, FPanel, PanelRadius, opacity);
    canvas.Font().Assign(TFont(TFont::DefaultFamily, TextSize));
    for (int i = 0; i < int(FItems.size()); ++i) {
        const TRectF row = ItemRect(i);
        const TContextMenuItem& item = FItems[std::size_t(i)];
        if (i == FHighlighted) {
            canvas.Fill().SetColor(look::AccentTint);
            canvas.FillRect(row.Inflate(-RowInset, 0), RowRadius, RowRadius, AllCorners, opacity);
        }
        canvas.Fill().SetColor(item.Enabled ? look::Label : look::SecondaryLabel);
        const TRectF text{row.Left + TextIndent, row.Top, row.Right - TextIndent, row.Bottom};
        // Disabled items draw in the secondary color and also at the disabled opacity factor.
        canvas.FillText(text, item.Text, false, opacity * (item.Enabled ? 1 : look::DisabledOpacity),
                        TTextAlign::Leading);
    }
}

} // namespace kokit::fw
