/*
 * A white password screen built around a TPasswordLayout control, with a close image, avatar, name
 * and prompt texts, and two links. Four looks are prepared up front as pairs of hidden template
 * pictures, a circle and a mark. ShowPasswordLayout replaces the pattern control with a new 3x3
 * one and gives it the chosen look's line colour, width and pictures. Its completion event passes
 * a non-empty password on to PatternEntered. One screen at a time lives in a static slot, reached
 * through Current and CurrentOrNew.
 */
#include <kokit/screens/GraphicsPasswordForm.h>

#include "ScreenArt.h"
#include "ScreenParts.h"

#include <string>

namespace kokit {

using namespace kokit::fw;
using screens::MakeText;

namespace {

TScreenSlot<TFormGraphicsPassword>& Slot() {
    static TScreenSlot<TFormGraphicsPassword> slot;
    return slot;
}

struct TLookDef {
    TAlphaColor LineColor;
    int LineWidth;
};
// Look n, from 1 to 4, is stored at index n - 1. The line widths are 7 or 9.
constexpr TLookDef kLooks[TFormGraphicsPassword::kLookCount] = {
    {0xFFF9CD88, 7}, {0xFF89A9D5, 7}, {0xFFE9AA0D, 9}, {0xFFFF0000, 9}};

constexpr float kCloseSize = 49, kCloseLeft = 16, kCloseTop = 32;
constexpr float kAvatarSize = 100, kAvatarTop = 40;
constexpr float kTextLeft = 32, kTextWidth = 257, kNameTop = 145, kNameHeight = 33;
constexpr float kNameFontSize = 17;
constexpr TAlphaColor kNameColor = 0xFF666666;
constexpr float kGridLeft = 8, kGridTop = 228, kGridSize = 304;
constexpr float kPromptHeight = 35, kPromptFontSize = 16.1f;
constexpr TAlphaColor kPromptColor = 0xFF99A6AF;
constexpr float kLinkTop = 540, kLinkWidth = 153, kLinkHeight = 50, kLinkFontSize = 16.1f;
constexpr float kRightLinkLeft = 159;
/// The looks' pictures are drawn at the size a cell's picture has on the designed grid.
constexpr float kLookPictureSize = 64;

// Templates stay hidden; they serve only as pictures handed to the pattern control.
TImage* MakeTemplate(TComponent* owner, TFmxObject* parent, const std::string& name) {
    auto* image = new TImage(owner);
    image->SetName(name);
    image->SetParent(parent);
    image->SetSize(kLookPictureSize, kLookPictureSize);
    image->SetVisible(false);
    return image;
}

} // namespace

TFormGraphicsPassword* TFormGraphicsPassword::Current() { return Slot().Peek(); }
TFormGraphicsPassword* TFormGraphicsPassword::CurrentOrNew() { return Slot().Get(); }

TFormGraphicsPassword::TFormGraphicsPassword(TComponent* AOwner) : TKoPasswordScreen(AOwner) {
    {
        TLoadingScope loading(this);
        SetName("FormGraphicsPassword");
        SetCaption("FormGraphicsPassword");
        SetClientSize({kDesignWidth, kDesignHeight});
        SetFillColor(TAlphaColors::White);
        BuildHeader();
        BuildPatternArea();
    }
    // The constructor starts with look 1; KoGraphicsPassword applies its chosen look afterwards.
    ShowPasswordLayout(1);
    CoverMainForm();
    OnKeyUp = [this](TComponent*, int& Key, char32_t&, TShiftState) { HandleBackKey(Key); };
}

void TFormGraphicsPassword::BuildHeader() {
    Image2 = new TImage(this);
    Image2->SetName("Image2");
    Image2->SetParent(this);
    Image2->SetBounds(kCloseLeft, kCloseTop, kCloseSize, kCloseSize);
    art::Draw(art::TPicture::Close, kCloseSize, kCloseSize, Image2->MultiResBitmap());
    Image2->OnClick = [this](TComponent*) { Cancel(); };

    Image1 = new TImage(this);
    Image1->SetName("Image1");
    Image1->SetParent(this);
    // Centred across the design width: (kDesignWidth - 100) / 2.
    Image1->SetBounds((kDesignWidth - kAvatarSize) / 2, kAvatarTop, kAvatarSize, kAvatarSize);
    Image1->SetAnchors({TAnchorKind::Top});
    Image1->SetHitTest(false);
    art::Draw(art::TPicture::Avatar, kAvatarSize, kAvatarSize, Image1->MultiResBitmap());

    Text2 = MakeText(this, this, "Text2", "用户名", kNameFontSize, kNameColor);
    Text2->SetBounds(kTextLeft, kNameTop, kTextWidth, kNameHeight);
    Text2->SetAnchors({TAnchorKind::Left, TAnchorKind::Top, TAnchorKind::Right});
}

void TFormGraphicsPassword::BuildPatternArea() {
    // Only the bottom anchor is set, so the grid and the prompt keep their distance from the
    // bottom edge.
    const TAnchors bottom{TAnchorKind::Bottom};
    Layout_PasswordLayout = new TLayout(this);
    Layout_PasswordLayout->SetName("Layout_PasswordLayout");
    Layout_PasswordLayout->SetParent(this);
    Layout_PasswordLayout->SetBounds(kGridLeft, kGridTop, kGridSize, kGridSize);
    Layout_PasswordLayout->SetAnchors(bottom);

    Text1 = MakeText(this, this, "Text1", "请输入手势密码进行登录", kPromptFontSize, kPromptColor);
    // The prompt sits directly above the grid, at top 228 - 35 = 193, with the grid's left edge
    // and width.
    Text1->SetBounds(kGridLeft, kGridTop - kPromptHeight, kGridSize, kPromptHeight);
    Text1->SetAnchors(bottom);

    for (int look = 1; look <= kLookCount; ++look) {
        const std::size_t i = std::size_t(look - 1);
        const std::string n = std::to_string(look);
        Image_Circle[i] = MakeTemplate(this, Layout_PasswordLayout, "Image_Circle" + n);
        art::DrawPatternCircle(look, kLookPictureSize, Image_Circle[i]->MultiResBitmap());
        Image_Background[i] = MakeTemplate(this, Layout_PasswordLayout, "Image_Background" + n);
        art::DrawPatternMark(look, kLookPictureSize, Image_Background[i]->MultiResBitmap());
    }

    // The right link ends at 159 + 153 = 312, the same right edge as the grid, 8 + 304.
    Text4 = BuildLink("Text4", "忘记手势密码", kGridLeft, {TAnchorKind::Left, TAnchorKind::Bottom});
    Text3 = BuildLink("Text3", "切换用户", kRightLinkLeft,
                      {TAnchorKind::Right, TAnchorKind::Bottom});
    Text4->OnClick = [this](TComponent*) { LinkClicked(Text4, FForgotPasswordProc, false); };
    Text3->OnClick = [this](TComponent*) { LinkClicked(Text3, FSwitchUsers, false); };
}

TText* TFormGraphicsPassword::BuildLink(const std::string& name, const std::string& text,
                                        float left, TAnchors anchors) {
    TText* link = MakeText(this, this, name, text, kLinkFontSize, kLinkColor);
    link->SetBounds(left, kLinkTop, kLinkWidth, kLinkHeight);
    link->SetAnchors(anchors);
    screens::MakeLink(*link, kLinkColor, kLinkHoverColor);
    return link;
}

// Every template is hidden again. The previous control is deleted and a fresh one replaces it, so
// a look change discards any partly drawn input. A number outside 1 to kLookCount leaves the new
// control's own colour, width and pictures.
void TFormGraphicsPassword::ShowPasswordLayout(int xuhao) {
    for (std::size_t i = 0; i < std::size_t(kLookCount); ++i) {
        Image_Circle[i]->SetVisible(false);
        Image_Background[i]->SetVisible(false);
    }
    delete PasswordLayout;
    PasswordLayout = new TPasswordLayout(this);
    PasswordLayout->SetName("PasswordLayout1");
    PasswordLayout->SetParent(Layout_PasswordLayout);
    PasswordLayout->SetAlign(TAlignLayout::Client);
    PasswordLayout->SetColumnCount(3);
    PasswordLayout->SetRowCount(3);
    if (xuhao >= 1 && xuhao <= kLookCount) {
        const std::size_t i = std::size_t(xuhao - 1);
        PasswordLayout->SetLineColor(kLooks[i].LineColor);
        PasswordLayout->SetLineWidth(kLooks[i].LineWidth);
        PasswordLayout->SetCircle(Image_Circle[i]);
        PasswordLayout->SetBackground(Image_Background[i]);
    }
    // The lambda reads PasswordLayout when it fires, so it always reads the control that raised
    // the event.
    PasswordLayout->OnEnterCompleteEvent = [this](TComponent*, const std::string&) {
        // Taken from the control, so that it keeps no copy.
        EnterComplete(PasswordLayout->PassWord());
    };
}

void TFormGraphicsPassword::EnterComplete(const std::string& APassword) {
    if (APassword.empty()) return; // too short: the user tries again
    PatternEntered(APassword);
}

} // namespace kokit
