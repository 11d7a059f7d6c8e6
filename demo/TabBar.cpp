/*
 * Builds a bottom-aligned bar of check-box buttons from a table of tab definitions and returns
 * pointers to everything it made. A rectangle holds a grid layout with one equal percentage column
 * per tab. Each tab button is created in the grid, given the same group ID, styled, filled with
 * its caption, icons and badge, and then aligned to fill its cell. Only the first tab starts
 * checked.
 */
#include "TabBar.h"

#include "DemoAssets.h"
#include "DemoStyle.h"

#include <string>

namespace pkokit {

using namespace kokit;
using namespace kokit::fw;

namespace {
constexpr TAlphaColor kBottomLineColor = 0xFFD6D6D6;
constexpr float kSideMargin = 5;
constexpr float kTabWidth = 62, kTabIconSize = 24, kTabIconTop = 6;
constexpr float kTabTextTop = 30, kTabTextHeight = 25, kTabFontSize = 10.1f;
} // namespace

TTabBar BuildTabBar(TComponent* owner, TFmxObject* parent, std::span<const TTabDef> tabs, int group,
                    TAlphaColor checkedFontColor) {
    TTabBar bar;
    bar.Rectangle_Bottom = new TRectangle(owner);
    bar.Rectangle_Bottom->SetName("Rectangle_Bottom");
    bar.Rectangle_Bottom->SetParent(parent);
    bar.Rectangle_Bottom->SetHeight(kTabBarHeight);
    bar.Rectangle_Bottom->SetAlign(TAlignLayout::Bottom);
    bar.Rectangle_Bottom->Fill().SetColor(kScreenFill);
    bar.Rectangle_Bottom->Stroke().SetColor(kBottomLineColor);
    // Only the top side is stroked, so the bar shows a single line where it meets the content
    // above it.
    bar.Rectangle_Bottom->SetSides({TSide::Top});

    auto* grid = new TGridPanelLayout(owner);
    bar.GridPanelLayout_Bottom = grid;
    grid->SetName("GridPanelLayout_Bottom");
    grid->SetParent(bar.Rectangle_Bottom);
    grid->SetMargins({kSideMargin, 0, kSideMargin, 0});
    grid->SetAlign(TAlignLayout::Client);
    // Five tabs give 20 percent each, and the single row takes the full height.
    const float share = 100.0f / float(tabs.size());
    grid->SetColumnCollection(std::vector<TGridPanelLayout::TCellItem>(
        tabs.size(), {TGridPanelLayout::TSizeStyle::Percent, share}));
    grid->SetRowCollection({{TGridPanelLayout::TSizeStyle::Percent, 100}});

    for (std::size_t i = 0; i < tabs.size(); ++i) {
        const TTabDef& def = tabs[i];
        TKoButton& tab = *CreateButton(owner, grid, "KoButton_Bottom" + std::to_string(i + 1),
                                       TButtonMode::bmCheckBox_TopToBottom, kTabWidth, kTabBarHeight);
        tab.SetGroupID(group);
        // With no checked fill or border, a checked tab differs from the others only by its font
        // colour and its "_on" picture.
        tab.SetGroupSelectedColor(kNone);
        tab.SetGroupSelectedBorderColor(kNone);
        tab.SetGroupSelectedFontColor(checkedFontColor);
        SetSolidFill(tab, TAlphaColors::White);
        RemoveStroke(tab);
        SetSlotText(tab.KoText1(), def.Caption, kTabFontSize, tab.KoText1().TextSettings().FontColor(),
                    TTextAlign::Center);
        tab.KoText1().SetBoundsRect({0, kTabTextTop, kTabWidth, kTabTextTop + kTabTextHeight});
        LoadPicture(tab.KoBitmap1().MultiResBitmap(), def.Icon);
        LoadPicture(tab.KoBitmap2().MultiResBitmap(), std::string(def.Icon) + "_on");
        // Centres the icon in the tab width: (62 − 24) / 2 = 19.
        const float iconLeft = (kTabWidth - kTabIconSize) / 2;
        tab.KoBitmap1().SetBoundsRect(
            {iconLeft, kTabIconTop, iconLeft + kTabIconSize, kTabIconTop + kTabIconSize});
        tab.KoTipText().SetText(def.Badge);
        tab.KoTipText().TextSettings().Font().SetSize(kTabFontSize);
        tab.KoTipText().TextSettings().SetFontColor(TAlphaColors::White);
        tab.SetIsChecked(i == 0);
        // Client alignment stretches the button over its grid cell, so the 62 passed at creation
        // is only its starting width.
        tab.SetAlign(TAlignLayout::Client);
        bar.Tabs.push_back(&tab);
    }
    return bar;
}

} // namespace pkokit
