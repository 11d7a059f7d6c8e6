#include "DialogScreen.h"

#include "DemoStyle.h"

namespace pkokit {

using namespace kokit;
using namespace kokit::fw;

namespace {
constexpr float kDialogEntryHeight = 48;
constexpr float kEntryGap = 10;
constexpr float kEntrySideMargin = 12;
constexpr float kEntryFontSize = 14;
constexpr float kEntryRadius = 8;
constexpr TAlphaColor kEntryFill = 0xFFFFFFFF;
constexpr TAlphaColor kEntryBorder = 0xFFDDDDDD;
constexpr TAlphaColor kEntryHover = 0xFFF0F8FC;
} // namespace

void TDialogScreen::AddEntries(std::initializer_list<TEntry> rows) {
    const float width = ClientWidth() - 2 * kEntrySideMargin;
    for (const TEntry& row : rows) {
        TKoButton* entry = CreateButton(this, Layout_Form, row.Name, TButtonMode::bmOneText,
                                        width, kDialogEntryHeight,
                                        [&](TKoButton& b) { b.KoText1().SetText(row.Caption); });
        SetSlotText(entry->KoText1(), row.Caption, kEntryFontSize, kEntryTextColor,
                    TTextAlign::Center, true);
        SetSolidFill(*entry, kEntryFill);
        entry->Stroke().SetColor(kEntryBorder);
        entry->SetXRadius(kEntryRadius);
        entry->SetYRadius(kEntryRadius);
        entry->SetMouseEnterColor(kEntryHover);
        entry->SetPressOpacity(0.6f);
        entry->OnMouseUp = [tap = row.Tap](TComponent*, TMouseButton, TShiftState, float, float) {
            tap();
        };
        entry->SetMargins({kEntrySideMargin, kEntryGap, kEntrySideMargin, 0});
        entry->SetAlign(TAlignLayout::Top);
        Entries.push_back(entry);
    }
}

} // namespace pkokit
