#pragma once
// The title bar every PKokit screen has: a 50-high bar with a mark-up title between a
// back and a "more" button, casting a shadow on the content below it.

#include <kokit/framework/Rectangle.h>
#include <kokit/framework/ShadowEffect.h>
#include <kokit/visual/KoButton.h>

#include <functional>
#include <string>

namespace pkokit {

struct TTitleBar {
    kokit::fw::TRectangle* Rectangle_Top = nullptr;
    kokit::TKoButton* KoButton_Title = nullptr;
    kokit::TKoButton* KoButton_Back = nullptr;
    kokit::TKoButton* KoButton_More = nullptr;
    kokit::fw::TShadowEffect* Shadow = nullptr;
};

inline constexpr float kTitleBarHeight = 50;

/// Builds the bar on parent (aligned to its top), owned by owner. The bar is filled
/// with the title-bar blue; the main screen paints its picture strip instead.
TTitleBar BuildTitleBar(kokit::fw::TComponent* owner, kokit::fw::TFmxObject* parent,
                        const std::string& titleMarkup);

/// Fills the bar with the title strip picture, stretched.
void UseTitleStrip(TTitleBar& bar);

} // namespace pkokit
