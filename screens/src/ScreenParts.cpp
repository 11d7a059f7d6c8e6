/*
 * Builds the common parts of the screens from framework controls: word-wrapped text, text links
 * and icon buttons that change their look under the pointer, and a top bar. The top bar holds a
 * back button on the left, a chosen icon button on the right and a title filling the space
 * between. MakeTopBar creates the bar and its parts with the form as owner and returns them in a
 * TTopBar, so the screen can wire their events.
 */
#include "ScreenParts.h"

#include <kokit/framework/Form.h>

namespace kokit::screens {

namespace {
constexpr float kBarButtonWidth = 49, kBarButtonHeight = 40, kBarButtonMargin = 5;
constexpr float kTitleFontSize = 17;
constexpr float kHoverOpacity = 0.4f;
} // namespace

fw::TText* MakeText(fw::TComponent* owner, fw::TFmxObject* parent, const std::string& name,
                    const std::string& text, float fontSize, fw::TAlphaColor color) {
    auto* t = new fw::TText(owner);
    t->SetName(name);
    t->SetParent(parent);
    t->SetText(text);
    t->TextSettings().Font().SetSize(fontSize);
    t->TextSettings().SetFontColor(color);
    t->TextSettings().SetWordWrap(true);
    return t;
}

void MakeLink(fw::TText& text, fw::TAlphaColor color, fw::TAlphaColor hoverColor) {
    fw::TText* link = &text;
    // Hit testing is turned on so that the text receives the enter and leave events set below.
    link->SetHitTest(true);
    link->TextSettings().SetFontColor(color);
    // The handlers capture the raw control pointer and are stored on that same control.
    link->OnMouseEnter = [link, hoverColor](fw::TComponent*) {
        link->TextSettings().SetFontColor(hoverColor);
    };
    link->OnMouseLeave = [link, color](fw::TComponent*) { link->TextSettings().SetFontColor(color); };
}

fw::TImage* MakeIconButton(fw::TComponent* owner, fw::TFmxObject* parent, const std::string& name,
                           TScreenIcon icon, float width, float height, fw::TAlphaColor color) {
    auto* image = new fw::TImage(owner);
    image->SetName(name);
    image->SetParent(parent);
    image->SetSize(width, height);
    image->SetBitmap(DrawScreenIcon(icon, width, height, color));
    // The icon bitmap holds more pixels than the control has units, and Stretch scales it into the
    // control's bounds.
    image->SetWrapMode(fw::TImageWrapMode::Stretch);
    // Hovering dims the button to kHoverOpacity, and leaving restores full opacity.
    image->OnMouseEnter = [image](fw::TComponent*) { image->SetOpacity(kHoverOpacity); };
    image->OnMouseLeave = [image](fw::TComponent*) { image->SetOpacity(1); };
    return image;
}

TTopBar MakeTopBar(fw::TCommonCustomForm& form, const std::string& title, TScreenIcon rightIcon,
                   fw::TAlphaColor fill, float opacity) {
    TTopBar bar;
    bar.Rectangle_02 = new fw::TRectangle(&form);
    bar.Rectangle_02->SetName("Rectangle_02");
    bar.Rectangle_02->SetParent(&form);
    bar.Rectangle_02->SetHeight(kTopBarHeight);
    bar.Rectangle_02->SetAlign(fw::TAlignLayout::Top);
    // The bar's translucency goes into its fill, so that its buttons and title stay opaque.
    const auto alpha = fw::TAlphaColor(opacity * 255.0f + 0.5f) << 24;
    bar.Rectangle_02->Fill().SetColor((fill & 0x00FFFFFF) | alpha);
    // A fill of exactly 0 turns the fill off altogether, whatever the opacity.
    if (fill == 0) bar.Rectangle_02->Fill().SetKind(fw::TBrushKind::None);
    bar.Rectangle_02->Stroke().SetKind(fw::TBrushKind::None);
    fw::TRectangle* buttons = bar.Rectangle_02;

    bar.Image_0201 = MakeIconButton(&form, buttons, "Image_0201", TScreenIcon::Back, kBarButtonWidth, kBarButtonHeight);
    bar.Image_0201->SetAlign(fw::TAlignLayout::Left);
    // The margins add kBarButtonMargin above and below the button and nothing at its sides.
    bar.Image_0201->SetMargins({0, kBarButtonMargin, 0, kBarButtonMargin});
    bar.Image_0202 = MakeIconButton(&form, buttons, "Image_0202", rightIcon, kBarButtonWidth, kBarButtonHeight);
    bar.Image_0202->SetAlign(fw::TAlignLayout::Right);
    bar.Image_0202->SetMargins({0, kBarButtonMargin, 0, kBarButtonMargin});
    bar.Text_0201 = MakeText(&form, buttons, "Text_0201", title, kTitleFontSize, fw::TAlphaColors::White);
    bar.Text_0201->SetAlign(fw::TAlignLayout::Client);
    // The title takes no pointer events, so pointer events over it are not handled by the text.
    bar.Text_0201->SetHitTest(false);
    return bar;
}

} // namespace kokit::screens
