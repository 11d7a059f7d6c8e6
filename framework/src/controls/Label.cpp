/*
 * Sets up a text control as a label: size-14 font in the label colour, leading and vertically
 * centred, word wrapped, taking no pointer hits, and 120 by 20 to start with.
 */
#include <kokit/framework/Label.h>

#include "PhoneLook.h"

namespace kokit::fw {

namespace {
constexpr float LabelTextSize = 14;
} // namespace

TLabel::TLabel(TComponent* AOwner) : TText(AOwner) {
    TTextSettings& settings = TextSettings();
    settings.Font().SetSize(LabelTextSize);
    settings.SetFontColor(look::Label);
    settings.SetHorzAlign(TTextAlign::Leading);
    settings.SetVertAlign(TTextAlign::Center);
    settings.SetWordWrap(true);
    SetHitTest(false);
    SetSize(120, 20);
}

} // namespace kokit::fw
