#pragma once
// The bottom tab bar of the main screen and the button showcases: check-box tabs of one
// group with an icon (outline, filled when checked), a caption and an optional badge.

#include <kokit/framework/GridPanelLayout.h>
#include <kokit/framework/Rectangle.h>
#include <kokit/visual/KoButton.h>

#include <span>
#include <vector>

namespace pkokit {

struct TTabDef {
    const char* Caption;
    const char* Badge; ///< "" for none, "  " for a dot without a number
    const char* Icon;  ///< picture name; "<Icon>_on" is shown while checked
};

struct TTabBar {
    kokit::fw::TRectangle* Rectangle_Bottom = nullptr;
    kokit::fw::TGridPanelLayout* GridPanelLayout_Bottom = nullptr;
    std::vector<kokit::TKoButton*> Tabs; ///< named KoButton_Bottom1 …
};

inline constexpr float kTabBarHeight = 55;

/// Builds the bar aligned to the bottom of parent, owned by owner; the first tab is
/// checked.
TTabBar BuildTabBar(kokit::fw::TComponent* owner, kokit::fw::TFmxObject* parent,
                    std::span<const TTabDef> tabs, int group, kokit::fw::TAlphaColor checkedFontColor);

} // namespace pkokit
