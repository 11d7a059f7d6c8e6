#pragma once
// Builders the full-screen windows share: texts, links, picture buttons and the
// translucent top bar with a back button, a title and a button at the right end.

#include "ScreenIcons.h"

#include <kokit/framework/Image.h>
#include <kokit/framework/Rectangle.h>
#include <kokit/framework/Text.h>

#include <string>

namespace kokit::screens {

fw::TText* MakeText(fw::TComponent* owner, fw::TFmxObject* parent, const std::string& name,
                    const std::string& text, float fontSize, fw::TAlphaColor color);

/// Makes a text a link: it takes presses and shows hoverColor while the pointer is over it.
void MakeLink(fw::TText& text, fw::TAlphaColor color, fw::TAlphaColor hoverColor);

/// A picture button: hover dims it to 0.4, leaving restores it.
fw::TImage* MakeIconButton(fw::TComponent* owner, fw::TFmxObject* parent, const std::string& name,
                           TScreenIcon icon, float width, float height,
                           fw::TAlphaColor color = fw::TAlphaColors::White);

struct TTopBar {
    fw::TRectangle* Rectangle_02 = nullptr;
    fw::TImage* Image_0201 = nullptr; ///< back
    fw::TText* Text_0201 = nullptr;   ///< title
    fw::TImage* Image_0202 = nullptr; ///< right-hand button
};

inline constexpr float kTopBarHeight = 50;
inline constexpr fw::TAlphaColor kTopBarColor = 0xFF393A3F;

/// The bar at the top of form, above everything created before it; fill is drawn at
/// opacity (0 for no fill).
TTopBar MakeTopBar(fw::TCommonCustomForm& form, const std::string& title, TScreenIcon rightIcon,
                   fw::TAlphaColor fill, float opacity);

} // namespace kokit::screens
