#pragma once
// TComboBox: a drop-down list. The box shows the chosen item; a tap opens the list over
// the form (below the box, or above it when there is no room below; never over the box),
// where a tap on a row chooses it and a tap elsewhere closes the list. The list scrolls
// by dragging and by the wheel when it holds more than DropDownCount rows.
//
// Keys follow the habit the desktop toolkits share. While the list is closed, Up and
// Down choose the neighbouring item and Return or Space open the list. In the open list,
// the pointer and Up, Down, Home, End, PageUp and PageDown only move a highlight; Return
// or Space choose the highlighted item (one OnChange) and Escape closes the list, leaving
// the chosen item as it was.

#include <kokit/framework/Control.h>
#include <kokit/framework/TextSettings.h>

#include <string>
#include <vector>

namespace kokit::fw {

class TComboListPopup;

class TComboBox : public TControl {
public:
    /// Empty, focusable, 160 × 36, 15-unit text, framed.
    explicit TComboBox(TComponent* AOwner);
    ~TComboBox() override;

    const std::vector<std::string>& Items() const { return FItems; }
    /// Replaces the items; the chosen index stays when it still exists.
    void SetItems(std::vector<std::string> items);
    void AddItem(const std::string& item);
    void Clear();
    int Count() const { return int(FItems.size()); }

    /// The chosen item, or -1 for none.
    int ItemIndex() const { return FItemIndex; }
    /// An index outside the items chooses none (-1).
    void SetItemIndex(int v);
    /// The chosen item's text, or empty.
    std::string Selected() const;

    /// How many rows the open list shows before it scrolls.
    int DropDownCount() const { return FDropDownCount; }
    void SetDropDownCount(int v); // at least 1
    float ItemHeight() const { return FItemHeight; }
    void SetItemHeight(float v); // at least 1
    /// Without a frame the box blends into a row (a form's field line).
    bool Frameless() const { return FFrameless; }
    void SetFrameless(bool v);
    /// Font and colour of the box and of the list's rows; changes made here repaint.
    TTextSettings& TextSettings() { return FTextSettings; }
    const TTextSettings& TextSettings() const { return FTextSettings; }

    void DropDown();
    void CloseDropDown();
    bool DroppedDown() const;
    /// The row the open list highlights (where Return would choose), or -1.
    int HighlightedIndex() const;
    /// Where the open list shows an item, in form coordinates; empty while the list is
    /// closed or the item is scrolled out of sight.
    TRectF ItemRect(int index) const;

    /// The chosen item changed, by the user or by code.
    TNotifyEvent OnChange;
    TNotifyEvent OnPopup, OnClosePopup;

    void MouseDown(TMouseButton Button, TShiftState Shift, float X, float Y) override;
    void KeyDown(int& Key, char32_t& KeyChar, TShiftState Shift) override;

protected:
    void Paint(TCanvas& canvas) override;
    void DoExit() override;

private:
    TComboListPopup& Popup();
    /// Keys for the open list; true when used.
    bool HandleListKey(int key);
    void PaintArrow(TCanvas& canvas, float opacity) const;

    std::vector<std::string> FItems;
    int FItemIndex = -1;
    int FDropDownCount = 8;
    float FItemHeight = 44;
    bool FFrameless = false;
    TTextSettings FTextSettings;
    TWeakRef<TComboListPopup> FPopup; // on the form; dies with it or with this box
};

} // namespace kokit::fw
