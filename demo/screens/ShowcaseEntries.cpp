/*
 * Builds the two kinds of showcase entries in a screen's Layout_Form column: styled buttons that
 * run a callback on mouse-up, and memos of a given height. Both align to the top, so each one
 * lands under whatever was added before it.
 */
#include "ShowcaseEntries.h"

#include "../DemoScreen.h"
#include "../DemoStyle.h"

#include <algorithm>

namespace pkokit {

using namespace kokit;
using namespace kokit::fw;

namespace {
constexpr float kSideMargin = 5, kShowcaseEntryHeight = 48, kEntryFontSize = 16.1f;
// The 320-wide screen minus a 5-unit margin on each side gives 310.
constexpr float kEntryWidth = 320 - 2 * kSideMargin;
constexpr TAlphaColor kEntryFill = 0xFFFFFFFF, kEntryHover = 0xFFF5F5F5;
} // namespace

TKoButton* AddShowcaseEntry(TDemoScreen& screen, const std::string& name, const std::string& caption,
                            std::function<void()> onTap) {
    TKoButton* b = CreateButton(&screen, screen.Layout_Form, name, TButtonMode::bmOneText, kEntryWidth, kShowcaseEntryHeight);
    b->SetAlign(TAlignLayout::Top);
    // These are the same margins as the memo in AddShowcaseMemo, so entries and memos line up in
    // one column.
    b->SetMargins({kSideMargin, kSideMargin, kSideMargin, 0});
    SetSlotText(b->KoText1(), caption, kEntryFontSize, kEntryTextColor, TTextAlign::Center);
    SetSolidFill(*b, kEntryFill);
    SetStrokeSides(*b, {TSide::Bottom}, kEntryLineColor);
    b->SetMouseEnterColor(kEntryHover);
    b->SetPressOpacity(0.6f);
    // An empty onTap leaves OnMouseUp unset. Otherwise the callback is moved into the handler,
    // which drops the mouse details.
    if (onTap) b->OnMouseUp = [onTap = std::move(onTap)](TComponent*, TMouseButton, TShiftState, float, float) { onTap(); };
    return b;
}

TMemo* AddShowcaseMemo(TDemoScreen& screen, const std::string& name, float height) {
    auto* memo = new TMemo(&screen);
    memo->SetName(name);
    memo->SetParent(screen.Layout_Form);
    memo->SetHeight(height);
    memo->SetAlign(TAlignLayout::Top);
    memo->SetMargins({kSideMargin, kSideMargin, kSideMargin, 0});
    return memo;
}

} // namespace pkokit
