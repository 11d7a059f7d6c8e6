#pragma once
// The pieces the list dialogs (single and multiple selection) share: a white sheet at the
// bottom of a modal overlay holding a title and a list of rows, with wide buttons below
// it, and the rules for the sheet's height and the rows' texts.
//
// A list line is either a plain text or a name=value pair: its row shows the part before
// the first "=" (the whole line when there is none or the name is empty); the row's
// detail, and the answer, is the whole line.

#include <kokit/framework/Types.h>

#include <string>
#include <vector>

namespace kokit {

namespace fw {
class TFmxObject;
class TLayout;
class TListView;
class TListViewItem;
class TRectangle;
class TText;
} // namespace fw

inline constexpr float SelectRowHeight = 50;
inline constexpr float SelectTitleHeight = 44, SelectTitleTopMargin = 2;
inline constexpr fw::TAlphaColor DefaultSelectListTextColor = 0xFF9E8042;
inline constexpr fw::TAlphaColor DefaultSelectCancelTextColor = 0xFFFF6347;
inline constexpr fw::TAlphaColor DefaultSelectCancelFillColor = 0xFFFCFCFC;
inline constexpr fw::TAlphaColor DefaultSelectCancelStrokeColor = 0xFFBDBDBD;

/// The sheet's height for lineCount rows in a layout layoutHeight high: the rows and a
/// small bottom room, plus the title when there is one, but at most half the layout
/// (without the title then, the rows scroll).
float SelectSheetHeight(int lineCount, bool hasTitle, float layoutHeight);

/// What a line's row shows: the name of a name=value line, else the whole line.
std::string SelectRowText(const std::string& line);

/// The pieces of one list overlay, owned by the form (background, layout) and the layout.
struct TSelectSheet {
    fw::TRectangle* Background = nullptr;
    fw::TLayout* Layout = nullptr;
    fw::TRectangle* Sheet = nullptr;
    fw::TText* Title = nullptr;
};

/// Builds the dim background namePrefix + "bg_ko" + suffix, the layout
/// namePrefix + "_LayOut_ko" + suffix and the sheet namePrefix + "_ko" + suffix with its
/// title (hidden when title is empty) on form. The sheet's height is set later.
TSelectSheet BuildSelectSheet(fw::TFmxObject& form, const std::string& namePrefix,
                              const std::string& suffix, const std::string& title);

struct TSheetButtonLook {
    std::string Caption;
    fw::TAlphaColor CaptionColor, Fill, Stroke;
    float TopMargin, BottomMargin;
};

/// A wide button aligned to the bottom of the sheet's layout, as wide as the sheet.
fw::TRectangle* AddSheetButton(const TSelectSheet& sheet, const TSheetButtonLook& look);

/// Row settings shared by the lists: rows SelectRowHeight high, text in textColor.
void StyleSelectList(fw::TListView& list, fw::TAlphaColor textColor);

/// Adds a row for line (text and detail as described above).
fw::TListViewItem& AddSelectRow(fw::TListView& list, const std::string& line);

/// Puts the overlay on layer zIndex of form (see OverlayHost), on top, and slides it in
/// when animate.
void ShowSelectSheet(fw::TFmxObject& form, int zIndex, const TSelectSheet& sheet, bool animate);

} // namespace kokit
