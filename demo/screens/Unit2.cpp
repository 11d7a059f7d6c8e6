/*
 * Builds demo screen 2, a panel of buttons above a tab bar. Each TDef row becomes one button
 * through Add. Add creates the button in Layout_Form as "KoButton<Number>", sets its texts,
 * picture or GIF, positions it and gives it the card look. It then stores the button in FButtons
 * under its number and, for four rows, attaches a tap handler. Restyle and the handlers find
 * buttons by number through FButtons.at, which throws std::out_of_range for any number not in the
 * table. For that reason, Restyle runs only after every row has been added.
 */
#include "Unit2.h"

#include "DemoAssets.h"
#include "DemoStyle.h"
#include "SamplePictures.h"
#include "ScreenRegistry.h"

#include <kokit/gif/GifPlayer.h>

namespace pkokit {

using namespace kokit;
using namespace kokit::fw;

namespace {
// Static registration pairing screen number 2 with a factory for TForm2.
const TScreenRegistration registration(2, [](TComponent* owner) { return new TForm2(owner); });

using M = TButtonMode;
// One entry per tab. Only the fourth tab's second field is non-empty.
constexpr TTabDef kTabs[] = {
    {"首页", "", "tab_world"},   {"论坛", "", "tab_message"}, {"商城", "", "tab_channel"},
    {"圈子", "8", "tab_moments"}, {"我的", "", "tab_contacts"},
};
constexpr int kTabGroup = 100;
constexpr TAlphaColor kTabCheckedFontColor = 0xFFCF9708;
constexpr TAlphaColor kViolet = 0xFFEE82EE, kDarkGray = 0xFFA9A9A9, kDarkGreen = 0xFF006400;
// The four rows built with an Animation. The stop and play handlers walk exactly these numbers.
constexpr int kGifButtons[] = {82, 83, 84, 85};

// Which handler Add attaches to OnMouseUp. None attaches nothing.
enum class TTap { None, CopyPicture, LoadFromUrl, StopGifs, PlayGifs };
} // namespace

struct TForm2::TDef {
    int Number;
    M Mode;
    TRectF Bounds;
    // Missing initializers are null, so {"确定"} sets only KoText1 and keeps the preset text for
    // slots 2 to 4.
    const char* Texts[4]; // KoText1 … KoText4 (nullptr: the preset's)
    const char* Picture;   // KoBitmap1, or nullptr
    const char* Animation; // GIF for KoBitmap1, or nullptr
    // The default lets rows without a tap handler leave this field out.
    TTap Tap = TTap::None;
};

namespace {
// A rectangle from its top-left corner and its size. For example, At(10, 8, 95, 40) spans x 10 to
// 105 and y 8 to 48.
TRectF At(float x, float y, float w, float h) { return {{x, y}, w, h}; }
constexpr const char* kGroupName = "Kokit交流群";
constexpr const char* kGroupLine = "小明：新版本的控件已经发布啦";
} // namespace

TForm2::TForm2(TComponent* AOwner) : TDemoScreen(AOwner, 2) {
    // Kept alive until the constructor ends, covering every Add and Restyle.
    TLoadingScope loading(this);
    TabBar = BuildTabBar(this, Rectangle_form, kTabs, kTabGroup, kTabCheckedFontColor);
    // Rows 82 and 85 use the same animation. Every number must be unique, because FButtons keys on
    // it.
    const TDef defs[] = {
        {5, M::bmLeftToRight, At(10, 8, 95, 40), {"确定"}, "icon_ok", nullptr},
        {3, M::bmOneText, At(112, 8, 95, 40), {"取消"}, nullptr, nullptr},
        {1, M::bmLeftToRight, At(214, 8, 96, 40), {"确定"}, "avatar_friend", nullptr, TTap::CopyPicture},
        {14, M::bmBitmapCaptionDetailDateAndNumbler, At(10, 56, 300, 60),
         {"这是主要显示内容，请自己修改", "此为详细内容，请自己修改", "2022-12-23", "88"}, "avatar_friend", nullptr},
        {24, M::bmBitmapCaptionDetailDateAndNumbler, At(10, 122, 300, 60),
         {kGroupName, kGroupLine, "12-23", "88"}, "avatar_group", nullptr},
        {4, M::bmTopToBottom, At(10, 192, 70, 70), {"我的客服"}, "icon_service", nullptr},
        {2, M::bmBitmapCenter, At(88, 205, 44, 44), {}, "icon_heart", nullptr},
        {86, M::bmBitmapCenter, At(138, 205, 44, 44), {}, "icon_star", nullptr},
        {6, M::bmBitmapCenter, At(188, 205, 44, 44), {}, "icon_share", nullptr},
        {36, M::bmTopToBottom, At(240, 192, 70, 70), {"从<font color=\"#E33636\">url</font>载入"},
         "icon_cloud", nullptr, TTap::LoadFromUrl},
        {7, M::bmTopToBottom, At(10, 270, 70, 70), {"确定"}, "icon_bell", nullptr},
        {49, M::bmTopToBottom, At(88, 270, 70, 70), {"我的"}, "icon_person", nullptr},
        {50, M::bmOneText, At(166, 270, 144, 32), {"在KoText1输入"}, nullptr, nullptr},
        {35, M::bmOneText, At(166, 308, 144, 32), {"查看我的余额"}, nullptr, nullptr},
        {75, M::bmOneText, At(10, 350, 145, 36), {"关闭GIF动画"}, nullptr, nullptr, TTap::StopGifs},
        {76, M::bmOneText, At(165, 350, 145, 36), {"打开GIF动画"}, nullptr, nullptr, TTap::PlayGifs},
        {82, M::bmTopToBottom, At(10, 394, 70, 80), {"Gif按钮1"}, nullptr, "anim_spinner"},
        {83, M::bmTopToBottom, At(87, 394, 70, 80), {"Gif按钮2"}, nullptr, "anim_heart"},
        {84, M::bmTopToBottom, At(164, 394, 70, 80), {"Gif按钮3"}, nullptr, "anim_bounce"},
        {85, M::bmTopToBottom, At(241, 394, 70, 80), {"Gif按钮1"}, nullptr, "anim_spinner"},
        {31, M::bmBitmapCaptionDetailMore, At(10, 482, 300, 60), {kGroupName, kGroupLine}, "avatar_group",
         nullptr},
        {37, M::bmBitmapCaptionMore, At(10, 550, 300, 50), {"我的客服"}, "icon_service", nullptr},
    };
    // All rows go into FButtons first, because Restyle looks buttons up by number.
    for (const TDef& def : defs) Add(def);
    Restyle();
}

TKoButton* TForm2::Add(const TDef& def) {
    // The width and height come from Bounds. Position is set separately after creation.
    TKoButton* b = CreateButton(this, Layout_Form, "KoButton" + std::to_string(def.Number), def.Mode,
                                def.Bounds.Width(), def.Bounds.Height(), [&](TKoButton& button) {
        // Slot n takes Texts[n - 1]. A null slot keeps the mode's preset text.
        for (int slot = 1; slot <= 4; ++slot)
            if (const char* text = def.Texts[slot - 1]) button.KoText(slot).SetText(text);
        if (def.Picture) LoadPicture(button.KoBitmap1().MultiResBitmap(), def.Picture);
        if (def.Animation) button.SetGifFileBase64Str(AnimationBase64(def.Animation));
    });
    b->SetPosition(def.Bounds.TopLeft());
    SetCardLook(*b);
    // A duplicate Number would replace the earlier button in the map with the later one.
    FButtons[def.Number] = b;
    // Turns a member-function pointer into a mouse-up handler that calls it on this form with the
    // sender.
    const auto on = [this, b](void (TForm2::*handler)(TComponent*)) {
        b->OnMouseUp = [this, handler](TComponent* s, TMouseButton, TShiftState, float, float) {
            (this->*handler)(s);
        };
    };
    switch (def.Tap) {
    case TTap::None: break;
    case TTap::CopyPicture: on(&TForm2::KoButton1MouseUp); break;
    case TTap::LoadFromUrl: on(&TForm2::KoButton36MouseUp); break;
    case TTap::StopGifs: on(&TForm2::KoButton75MouseUp); break;
    case TTap::PlayGifs: on(&TForm2::KoButton76MouseUp); break;
    }
    return b;
}

// What the rows set beyond their texts and pictures.
void TForm2::Restyle() {
    // Every number used here must appear in defs, otherwise at() throws.
    TKoButton& ok = *KoButton(5);
    ok.SetDisabledColor(kViolet);
    ok.SetMouseEnterColor(kDarkGray);
    ok.SetMouseEnterTextColor(TAlphaColors::White);

    TKoButton& cancel = *KoButton(3);
    cancel.SetMouseDownColor(0xFFBCDBF3);
    cancel.SetMouseEnterColor(0xFFE7F0FB);
    cancel.SetMouseEnterBorderColor(0xFF96C3ED);

    TKoButton& service = *KoButton(4);
    service.Stroke().SetDash(TStrokeDash::DashDot);
    service.Stroke().SetCap(TStrokeCap::Round);
    service.Stroke().SetColor(0xFF96C3ED);
    service.SetMouseEnterTextColor(kTomato);
    service.SetMouseEnterBorderColor(kTomato);

    KoButton(6)->KoBitmap1().SetNewBitmapColor(kTomato);
    KoButton(6)->KoBitmap1().SetNewBitmapColorMouseEnter(kDarkGreen);
    KoButton(7)->KoTipText().SetText("  ");
    KoButton(85)->KoBitmap1().SetNewBitmapColor(kTomato);
    KoButton(31)->KoTipText().SetText("1");
    // The two GIF control rows get a solid fill and white text.
    for (int number : {75, 76}) {
        SetSolidFill(*KoButton(number), kTitleBarBlue);
        KoButton(number)->KoText1().TextSettings().SetFontColor(TAlphaColors::White);
    }
}

// Copies button 1's picture onto row 24 only when Bitmap1 returns one. It then rewrites all four
// texts and fills the row with a gradient from black at stop 0 to white at stop 1.
void TForm2::KoButton1MouseUp(TComponent*) {
    TKoButton& row = *KoButton(24);
    if (const TBitmap* picture = KoButton(1)->Bitmap1()) row.SetBitmap1(*picture);
    row.KoText1().SetText("这是标题内容测试修改中");
    row.KoText2().SetText("这是友谊西路内容测试修改中");
    row.KoText3().SetText("09-08");
    row.KoText4().SetText("1");
    TGradient blackToWhite;
    blackToWhite.Points = {{TAlphaColors::Black, 0}, {TAlphaColors::White, 1}};
    row.Fill().SetKind(TBrushKind::Gradient);
    row.Fill().SetGradient(blackToWhite);
}

void TForm2::KoButton36MouseUp(TComponent*) {
    // The picture is fetched from the sample address into button 36's picture slot.
    KoButton(36)->KoBitmap1().SetBitmapUrl(SamplePictureUrl("web_avatar@2x.png"));
}

void TForm2::KoButton75MouseUp(TComponent*) {
    // Buttons without a GIF player are skipped.
    for (int number : kGifButtons)
        if (TGifPlayer* player = KoButton(number)->GifPlayer()) player->stop();
}

void TForm2::KoButton76MouseUp(TComponent*) {
    for (int number : kGifButtons)
        if (TGifPlayer* player = KoButton(number)->GifPlayer()) player->Play();
}

} // namespace pkokit
