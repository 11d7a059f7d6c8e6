/*
 * Builds the title bar: a top-aligned filled rectangle holding a client-aligned title button with
 * mark-up text, a left back button, a right "more" button and a shadow effect. One builder makes
 * both side buttons: it loads their picture, sets them to the bar's height and styles hover and
 * press. The title's font size is fitted to the width left between the side buttons, so a long
 * title is drawn smaller rather than cut. UseTitleStrip can be called afterwards to replace the
 * solid fill with a picture.
 */
#include "TitleBar.h"

#include "DemoAssets.h"
#include "DemoStyle.h"

namespace pkokit {

using namespace kokit;
using namespace kokit::fw;

namespace {
constexpr float kSideButtonWidth = 57;
constexpr float kArrowPictureWidth = 40, kArrowPictureHeight = 49;
constexpr float kTitleFontSize = 16.1f;
constexpr float kTitleMargin = 10;
/// Room the title keeps from the side buttons when it is drawn smaller to stay whole.
constexpr float kTitleTextInset = 4;
// The title's designed size: what lies between the two side buttons. Its slots are laid
// out for that size, as a designer would have stored them.
constexpr float kTitleWidth = kScreenWidth - 2 * kSideButtonWidth - 2 * kTitleMargin;
constexpr TAlphaColor kSideButtonHoverColor = 0xFF5DC1FD;
constexpr float kSideButtonPressOpacity = 0.4f;

TKoButton* BuildSideButton(TComponent* owner, TFmxObject* parent, const std::string& name,
                           const std::string& picture, TAlignLayout align) {
    auto* button = CreateButton(owner, parent, name, TButtonMode::bmBitmapCenter,
                                kSideButtonWidth, kTitleBarHeight, [&](TKoButton& b) {
                                    // Sizes the picture slot before the picture is loaded into it.
                                    b.KoBitmap1().SetWidth(kArrowPictureWidth);
                                    b.KoBitmap1().SetHeight(kArrowPictureHeight);
                                    LoadPicture(b.KoBitmap1().MultiResBitmap(), picture);
                                });
    // The preset made it square; the bar is lower.
    button->SetSize(kSideButtonWidth, kTitleBarHeight);
    RemoveStroke(*button);
    SetSolidFill(*button, kNone);
    button->SetMouseEnterColor(kSideButtonHoverColor);
    // Pressing shifts the picture by 1 and draws it at 0.4 opacity. The fill is transparent and
    // there is no stroke, so only the picture shows.
    button->SetPressDistance(1);
    button->SetPressOpacity(kSideButtonPressOpacity);
    button->SetAlign(align);
    return button;
}
} // namespace

TTitleBar BuildTitleBar(TComponent* owner, TFmxObject* parent, const std::string& titleMarkup) {
    TTitleBar bar;
    bar.Rectangle_Top = new TRectangle(owner);
    bar.Rectangle_Top->SetName("Rectangle_Top");
    bar.Rectangle_Top->SetParent(parent);
    bar.Rectangle_Top->SetHeight(kTitleBarHeight);
    bar.Rectangle_Top->SetAlign(TAlignLayout::Top);
    bar.Rectangle_Top->Stroke().SetKind(TBrushKind::None);
    bar.Rectangle_Top->Fill().SetColor(kTitleBarBlue);

    bar.KoButton_Title = CreateButton(owner, bar.Rectangle_Top, "KoButton_Title",
                                      TButtonMode::bmOneText, kTitleWidth, kTitleBarHeight);
    // The font size is fitted to the designed title width less the 4 kept clear of each side
    // button.
    SetSlotText(bar.KoButton_Title->KoText1(), titleMarkup,
                FittedFontSize(titleMarkup, kTitleWidth - 2 * kTitleTextInset, kTitleFontSize),
                TAlphaColors::White, TTextAlign::Center);
    SetSolidFill(*bar.KoButton_Title, kNone);
    SetStrokeSides(*bar.KoButton_Title, AllSides, kNone);
    // These margins match the kTitleMargin taken off each side in kTitleWidth.
    bar.KoButton_Title->SetMargins({kTitleMargin, 0, kTitleMargin, 0});
    bar.KoButton_Title->SetAlign(TAlignLayout::Client);

    bar.KoButton_Back =
        BuildSideButton(owner, bar.Rectangle_Top, "KoButton_Back", "back", TAlignLayout::Left);
    bar.KoButton_More =
        BuildSideButton(owner, bar.Rectangle_Top, "KoButton_More", "more", TAlignLayout::Right);

    // Parented to the bar rectangle, so it shadows the whole bar; a distance of 1 keeps the shadow
    // thin.
    bar.Shadow = new TShadowEffect(owner);
    bar.Shadow->SetParent(bar.Rectangle_Top);
    bar.Shadow->SetDistance(1);
    bar.Shadow->SetDirection(90);
    bar.Shadow->SetSoftness(0.3f);
    bar.Shadow->SetOpacity(0.6f);
    bar.Shadow->SetShadowColor(TAlphaColors::Black);
    return bar;
}

void UseTitleStrip(TTitleBar& bar) {
    TBrush& fill = bar.Rectangle_Top->Fill();
    fill.SetBitmap(Picture("title_strip"));
    fill.SetWrapMode(TWrapMode::TileStretch);
    // The kind is switched last, after the bitmap and wrap mode are set, so the fill only becomes
    // a bitmap once it has one.
    fill.SetKind(TBrushKind::Bitmap);
}

} // namespace pkokit
