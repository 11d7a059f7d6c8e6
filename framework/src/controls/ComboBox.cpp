/*
 * Implements a drop-down selection control. It keeps a list of strings and a chosen index, paints
 * the chosen text with a chevron, and opens a TComboListPopup over its form to pick another row.
 * The popup is created on first need and then reused, and its OnPick and OnDismiss handlers call
 * back into SetItemIndex and CloseDropDown. While the list is open, KeyDown passes keys to
 * HandleListKey, which moves the popup's highlight; while it is closed, Up and Down change the
 * selection directly. OnChange may free the box, so each path that goes on after SetItemIndex
 * first checks a weak reference.
 */
#include <kokit/framework/Canvas.h>
#include <kokit/framework/ComboBox.h>
#include <kokit/framework/Form.h>

#include "ComboListPopup.h"
#include "PhoneLook.h"

#include <algorithm>

namespace kokit::fw {

namespace {
// TextIndent pads both the start of the text and the right side of the arrow, and ArrowWidth is
// kept free at the end of the text area.
constexpr float TextSize = 15;
constexpr float TextIndent = 12;
constexpr float ArrowWidth = 10;
constexpr float ArrowThickness = 2;
constexpr float FrameThickness = 1;
} // namespace

TComboBox::TComboBox(TComponent* AOwner) : TControl(AOwner) {
    FTextSettings.Font().SetSize(TextSize);
    FTextSettings.SetFontColor(look::Label);
    // The settings live inside this object, so the handler never outlives it.
    FTextSettings.OnChanged = [this] { Repaint(); };
    // The box must be focusable so that KeyDown receives the arrow, Return and Space keys.
    SetCanFocus(true);
    SetSize(160, 36);
}

TComboBox::~TComboBox() = default;

// ---- items ----------------------------------------------------------------------------

void TComboBox::SetItems(std::vector<std::string> items) {
    FItems = std::move(items);
    // An index past the new end drops to -1 through SetItemIndex, so OnChange fires: index 4 with
    // three new items becomes -1. An index still in range is kept even when it now names a
    // different string.
    if (FItemIndex >= Count()) SetItemIndex(-1);
    Repaint();
}

// Appends without a repaint and leaves the chosen index alone.
void TComboBox::AddItem(const std::string& item) { FItems.push_back(item); }

void TComboBox::Clear() { SetItems({}); }

void TComboBox::SetItemIndex(int v) {
    // Any out-of-range value becomes -1, including negatives other than -1. An unchanged index
    // returns early, so OnChange fires only on a real change.
    if (v < 0 || v >= Count()) v = -1;
    if (v == FItemIndex) return;
    FItemIndex = v;
    Repaint();
    // An open list follows the new index, so a keyboard change shows up as the list's highlight.
    if (TComboListPopup* popup = FPopup.Get(); popup && popup->IsOpen()) {
        popup->SetHighlighted(v);
        popup->Repaint();
    }
    // OnChange runs last because its handler may free the box.
    if (OnChange) OnChange(this);
}

std::string TComboBox::Selected() const {
    return FItemIndex >= 0 ? FItems[std::size_t(FItemIndex)] : std::string();
}

// Clamped to at least one row, so the popup always wants at least one row when it places its
// panel.
void TComboBox::SetDropDownCount(int v) { FDropDownCount = std::max(1, v); }

// At least 1, so the popup's divisions by item height stay positive.
void TComboBox::SetItemHeight(float v) { FItemHeight = std::max(1.0f, v); }

void TComboBox::SetFrameless(bool v) {
    if (v == FFrameless) return;
    FFrameless = v;
    Repaint();
}

// ---- the list -------------------------------------------------------------------------

TComboListPopup& TComboBox::Popup() {
    // The popup is built on first use and kept in FPopup, and this box is passed to it as its
    // owner.
    if (TComboListPopup* popup = FPopup.Get()) return *popup;
    auto* popup = new TComboListPopup(*this);
    // The popup belongs to this box, so these handlers never outlive it.
    popup->OnPick = [this](int row) {
        // The weak reference tells whether OnChange, run inside SetItemIndex, freed the box; if it
        // did, the list is not closed through a dead object.
        TWeakRef<TComboBox> alive(this);
        SetItemIndex(row); // OnChange may free the box
        if (alive) CloseDropDown();
    };
    popup->OnDismiss = [this] { CloseDropDown(); };
    FPopup = popup;
    return *popup;
}

int TComboBox::HighlightedIndex() const {
    const TComboListPopup* popup = FPopup.Get();
    return popup && popup->IsOpen() ? popup->Highlighted() : -1;
}

bool TComboBox::HandleListKey(int key) {
    TComboListPopup& popup = Popup();
    // page is one less than the visible row count, so a page step keeps one row of overlap: 5
    // visible rows give a page of 4. It is never below 1.
    const int last = Count() - 1, page = std::max(1, popup.VisibleRows() - 1);
    const int at = popup.Highlighted();
    switch (key) {
    // Up with nothing highlighted jumps to the last row. Down from -1 lands on row 0, because at +
    // 1 is 0.
    case vkKeys::Up: popup.SetHighlighted(at < 0 ? last : std::max(0, at - 1)); return true;
    case vkKeys::Down: popup.SetHighlighted(std::min(last, at + 1)); return true;
    case vkKeys::Home: popup.SetHighlighted(0); return true;
    case vkKeys::End: popup.SetHighlighted(last); return true;
    case vkKeys::PageUp: popup.SetHighlighted(std::max(0, at - page)); return true;
    // PageDown with no highlight counts from row 0: with a page of 4 it lands on row 4, clamped to
    // the last row.
    case vkKeys::PageDown: popup.SetHighlighted(std::min(last, std::max(0, at) + page)); return true;
    case vkKeys::Return:
    case vkKeys::Space: {
        TWeakRef<TComboBox> alive(this);
        // Only a highlighted row is picked; with none, Return or Space only closes the list.
        if (at >= 0) SetItemIndex(at); // OnChange may free the box
        if (alive) CloseDropDown();
        return true;
    }
    case vkKeys::Escape:
    case vkKeys::HardwareBack: CloseDropDown(); return true;
    default: return false;
    }
}

void TComboBox::DropDown() {
    TCommonCustomForm* form = Form();
    // Opens only when the box sits on a form, has items, and is not already open.
    if (!form || FItems.empty() || DroppedDown()) return;
    Popup().Open(*form);
    Repaint();
    if (OnPopup) OnPopup(this);
}

void TComboBox::CloseDropDown() {
    // The early return makes OnClosePopup fire once per opening, even when a pick path and a
    // dismiss path both reach here.
    if (!DroppedDown()) return;
    FPopup->Close();
    Repaint();
    if (OnClosePopup) OnClosePopup(this);
}

bool TComboBox::DroppedDown() const {
    const TComboListPopup* popup = FPopup.Get();
    return popup && popup->IsOpen();
}

TRectF TComboBox::ItemRect(int index) const {
    const TComboListPopup* popup = FPopup.Get();
    // Returns an empty rect while the list is closed; otherwise it returns the row's visible part
    // in form coordinates.
    return popup && popup->IsOpen() ? popup->RowRect(index) : TRectF{};
}

// ---- input ----------------------------------------------------------------------------

void TComboBox::MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) {
    TControl::MouseDown(Button, Shift, X, Y);
    // After the base handler, a left press toggles the list.
    if (Button != TMouseButton::Left) return;
    if (DroppedDown())
        CloseDropDown();
    else
        DropDown();
}

void TComboBox::KeyDown(int& Key, char32_t& KeyChar, TShiftState Shift) {
    // The base KeyDown can run handlers that free the box, so alive is checked before any member
    // is touched. A Key of 0 means an earlier handler consumed the key.
    TWeakRef<TComboBox> alive(this);
    TControl::KeyDown(Key, KeyChar, Shift);
    if (!alive || Key == 0) return;
    if (DroppedDown()) {
        if (HandleListKey(Key)) {
            // Consumed keys are zeroed so the form does not act on them too.
            Key = 0;
            KeyChar = 0;
        }
        return;
    }
    switch (Key) {
    // Up from -1 selects row 0 through max. Down with no items gives min(-1, 0) = -1, which
    // SetItemIndex keeps as -1.
    case vkKeys::Up: SetItemIndex(std::max(0, FItemIndex - 1)); break;
    case vkKeys::Down: SetItemIndex(std::min(Count() - 1, FItemIndex + 1)); break;
    case vkKeys::Return:
    case vkKeys::Space:
        DropDown();
        KeyChar = 0;
        break;
    default: return; // Escape and Back close an open list first (above), else others do
    }
    Key = 0;
}

void TComboBox::DoExit() {
    // Leaving focus closes the list before the base exit handling runs.
    CloseDropDown();
    TControl::DoExit();
}

// ---- painting -------------------------------------------------------------------------

void TComboBox::Paint(TCanvas& canvas) {
    // A disabled box paints at look::DisabledOpacity times its inherited opacity.
    const float opacity = AbsoluteOpacity() * (AbsoluteEnabled() ? 1 : look::DisabledOpacity);
    if (!FFrameless) {
        // The radius is capped at half the height, so a short box gets fully round ends instead of
        // overlapping corners.
        const float radius = std::min(look::CornerRadius, Height() / 2);
        canvas.Fill().SetKind(TBrushKind::Solid);
        canvas.Fill().SetColor(look::Surface);
        canvas.FillRect(LocalRect(), radius, radius, AllCorners, opacity);
        canvas.Stroke().SetKind(TBrushKind::Solid);
        canvas.Stroke().SetColor(DroppedDown() || IsFocused() ? look::Accent : look::Separator);
        canvas.Stroke().SetThickness(FrameThickness);
        const float half = FrameThickness / 2;
        // The frame is inset by half its thickness so the whole line lies inside the bounds.
        canvas.DrawRect(LocalRect().Inflate(-half, -half), radius, radius, AllCorners, opacity);
    }
    canvas.Font().Assign(FTextSettings.Font());
    canvas.Fill().SetKind(TBrushKind::Solid);
    canvas.Fill().SetColor(FTextSettings.FontColor());
    // The right edge leaves TextIndent on both sides plus ArrowWidth: a box 160 wide gives text
    // from 12 to 126.
    const TRectF text{TextIndent, 0, Width() - 2 * TextIndent - ArrowWidth, Height()};
    canvas.FillText(text, Selected(), false, opacity, TTextAlign::Leading);
    PaintArrow(canvas, opacity);
}

void TComboBox::PaintArrow(TCanvas& canvas, float opacity) const {
    // A chevron at the end: down while closed, up while the list is open.
    const float x = Width() - TextIndent - ArrowWidth, y = Height() / 2;
    // rise flips sign while the list is open. With ArrowWidth 10 the ends and the tip sit 2.5 off
    // the middle, so the tip points down when closed and up when open.
    const float rise = (DroppedDown() ? -1.0f : 1.0f) * ArrowWidth / 4;
    TPathData chevron;
    chevron.MoveTo({x, y - rise});
    chevron.LineTo({x + ArrowWidth / 2, y + rise});
    chevron.LineTo({x + ArrowWidth, y - rise});
    canvas.Stroke().SetKind(TBrushKind::Solid);
    canvas.Stroke().SetColor(look::SecondaryLabel);
    canvas.Stroke().SetThickness(ArrowThickness);
    canvas.Stroke().SetCap(TStrokeCap::Round);
    canvas.Stroke().SetJoin(TStrokeJoin::Round);
    canvas.DrawPath(chevron, opacity);
}

} // namespace kokit::fw
