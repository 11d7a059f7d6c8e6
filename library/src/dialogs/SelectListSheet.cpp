/*
 * Helpers for a bottom sheet that offers a list to choose from. They build a dimmed background, a
 * layout covering the form, a white rounded sheet docked to the bottom with an optional bold
 * title, buttons stacked at the very bottom, and the styled list rows. A row line such as
 * text=value shows the part before '=' and keeps the whole line as its detail. ShowSelectSheet
 * puts the background and layout on the overlay host at a given z-index and can slide the layout
 * in.
 */
#include <kokit/dialogs/SelectListSheet.h>

#include <kokit/dialogs/DialogLayers.h>
#include <kokit/framework/Layout.h>
#include <kokit/framework/ListView.h>
#include <kokit/framework/Rectangle.h>
#include <kokit/framework/Text.h>

#include <cmath>

namespace kokit {

namespace {

constexpr float SheetSideRoom = 20, SheetRadius = 8, SheetBottomRoom = 10;
constexpr float TitleFontSize = 17;
constexpr fw::TAlphaColor SheetColor = 0xFFFFFFFF, TitleColor = 0xFF666666;
constexpr float ButtonHeight = 53, ButtonRadius = 8, HoverOpacity = 0.8f;
constexpr float CaptionWidth = 197, CaptionHeight = 40, CaptionFontSize = 17;

float SheetSideMargin(const fw::TLayout& layout) {
    // Any fraction of the width goes into the side margins. Width 360 gives 10 on each side, and
    // width 360.4 gives 10.2.
    return (layout.Width() - std::round(layout.Width() - SheetSideRoom)) / 2;
}

} // namespace

float SelectSheetHeight(int lineCount, bool hasTitle, float layoutHeight) {
    // Half the height is taken by integer division of the rounded height; for example, 801 gives
    // 400.
    const float half = float(int(std::round(layoutHeight)) / 2);
    const float rows = float(lineCount) * SelectRowHeight;
    // A list taller than half the layout is capped there, without the bottom room or the title
    // space being added.
    if (rows > half) return half;
    // With zero lines, the height is just SheetBottomRoom plus any title space.
    return rows + SheetBottomRoom + (hasTitle ? SelectTitleHeight + SelectTitleTopMargin : 0);
}

std::string SelectRowText(const std::string& line) {
    const auto eq = line.find('=');
    // For example, "a=b" gives "a" and "a=b=c" gives "a". A line with no '=' or starting with '='
    // is kept whole, so "=b" stays "=b".
    return eq == std::string::npos || eq == 0 ? line : line.substr(0, eq);
}

TSelectSheet BuildSelectSheet(fw::TFmxObject& form, const std::string& namePrefix,
                              const std::string& suffix, const std::string& title) {
    // Piece names combine the prefix and suffix, so two sheets built with different suffixes do
    // not share names.
    TSelectSheet s;
    s.Background = CreateDimBackground(form, namePrefix + "bg_ko" + suffix);
    s.Layout = new fw::TLayout(&form);
    s.Layout->SetName(namePrefix + "_LayOut_ko" + suffix);
    s.Layout->SetParent(&form);
    s.Layout->SetAlign(fw::TAlignLayout::Contents);

    s.Sheet = new fw::TRectangle(s.Layout);
    s.Sheet->SetName(namePrefix + "_ko" + suffix);
    s.Sheet->SetParent(s.Layout);
    s.Sheet->Fill().SetColor(SheetColor);
    s.Sheet->Stroke().SetKind(fw::TBrushKind::None);
    s.Sheet->SetXRadius(SheetRadius);
    s.Sheet->SetYRadius(SheetRadius);
    const float side = SheetSideMargin(*s.Layout);
    s.Sheet->SetMargins({side, 0, side, 0});
    s.Sheet->SetAlign(fw::TAlignLayout::Bottom);

    s.Title = new fw::TText(s.Layout);
    s.Title->SetParent(s.Sheet);
    // MostTop keeps the title above any other top-aligned content of the sheet.
    s.Title->SetAlign(fw::TAlignLayout::MostTop);
    s.Title->SetMargins({0, SelectTitleTopMargin, 0, 0});
    s.Title->SetHeight(SelectTitleHeight);
    s.Title->SetText(title);
    s.Title->TextSettings().Font().SetSize(TitleFontSize);
    s.Title->TextSettings().Font().SetStyle(fw::TFontStyles{fw::TFontStyle::Bold});
    s.Title->TextSettings().SetFontColor(TitleColor);
    s.Title->SetHitTest(false);
    // An empty title is hidden, so it takes no room.
    s.Title->SetVisible(!title.empty());
    return s;
}

fw::TRectangle* AddSheetButton(const TSelectSheet& sheet, const TSheetButtonLook& look) {
    auto* button = new fw::TRectangle(sheet.Layout);
    button->SetParent(sheet.Layout);
    const float side = SheetSideMargin(*sheet.Layout);
    button->SetMargins({side, look.TopMargin, side, look.BottomMargin});
    button->SetHeight(ButtonHeight);
    // MostBottom stacks buttons below the bottom-aligned sheet.
    button->SetAlign(fw::TAlignLayout::MostBottom);
    button->Fill().SetColor(look.Fill);
    button->Stroke().SetColor(look.Stroke);
    button->SetXRadius(ButtonRadius);
    button->SetYRadius(ButtonRadius);
    button->SetCanFocus(true);
    button->OnMouseEnter = [button](fw::TComponent*) { button->SetOpacity(HoverOpacity); };
    button->OnMouseLeave = [button](fw::TComponent*) { button->SetOpacity(1); };
    auto* caption = new fw::TText(sheet.Layout);
    caption->SetParent(button);
    caption->SetAlign(fw::TAlignLayout::Center);
    caption->SetSize(CaptionWidth, CaptionHeight);
    // The caption lets clicks through to the button under it.
    caption->SetHitTest(false);
    caption->SetText(look.Caption);
    caption->TextSettings().Font().SetSize(CaptionFontSize);
    caption->TextSettings().SetFontColor(look.CaptionColor);
    return button;
}

void StyleSelectList(fw::TListView& list, fw::TAlphaColor textColor) {
    list.SetItemHeight(SelectRowHeight);
    list.ItemAppearance().Objects().TextObject().SetTextColor(textColor);
}

fw::TListViewItem& AddSelectRow(fw::TListView& list, const std::string& line) {
    fw::TListViewItem& row = list.Items().Add();
    row.SetText(SelectRowText(line));
    // The full line is kept as detail so the value after '=' stays with the row.
    row.SetDetail(line);
    return row;
}

void ShowSelectSheet(fw::TFmxObject& form, int zIndex, const TSelectSheet& sheet, bool animate) {
    ShowOverlayOn(OverlayHost(form, zIndex), *sheet.Background, *sheet.Layout);
    // The slide distance is the sheet's top measured from the layout bottom. A layout 800 high
    // with the sheet at 500 slides 300.
    if (animate) SlideOverlayIn(*sheet.Layout, sheet.Layout->Height() - sheet.Sheet->Position().Y);
}

} // namespace kokit
