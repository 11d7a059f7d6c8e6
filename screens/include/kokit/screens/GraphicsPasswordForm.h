#pragma once
// The picture-pattern lock screen: a TPasswordLayout in one of four looks, under an
// avatar, the user name and a prompt, with two links that leave the screen open and a
// close picture. Verification and capture follow TKoPasswordScreen; a stroke through too
// few cells is ignored (the user tries again). The close picture, Escape and the Back
// key close the screen answering Cancel.

#include <kokit/screens/PasswordLayout.h>
#include <kokit/screens/PasswordScreen.h>

#include <kokit/framework/Image.h>
#include <kokit/framework/Layout.h>
#include <kokit/framework/Text.h>

#include <array>

namespace kokit {

class TFormGraphicsPassword : public TKoPasswordScreen {
public:
    static constexpr float kDesignWidth = 320, kDesignHeight = 616;
    static constexpr int kLookCount = 4;
    static constexpr fw::TAlphaColor kLinkColor = 0xFF63AAF5;
    static constexpr fw::TAlphaColor kLinkHoverColor = 0xFFAEAEAE;

    explicit TFormGraphicsPassword(fw::TComponent* AOwner);

    /// The screen of the process, or nullptr when none is open.
    static TFormGraphicsPassword* Current();
    /// The open screen, or a new one (owned by the application) when none is open.
    static TFormGraphicsPassword* CurrentOrNew();

    /// Rebuilds the pattern control in look xuhao (1 … 4; another number keeps the
    /// control's defaults). Whatever was being drawn is dropped.
    void ShowPasswordLayout(int xuhao);

    fw::TImage* Image2 = nullptr; ///< closes the screen
    fw::TImage* Image1 = nullptr; ///< avatar
    fw::TLayout* Layout_PasswordLayout = nullptr;
    TPasswordLayout* PasswordLayout = nullptr; ///< the current pattern control
    fw::TText* Text4 = nullptr;                ///< "忘记手势密码"
    fw::TText* Text3 = nullptr;                ///< "切换用户"
    /// The looks' pictures, hidden; the pattern control takes them from here.
    std::array<fw::TImage*, kLookCount> Image_Circle{}, Image_Background{};

private:
    void BuildHeader();
    void BuildPatternArea();
    fw::TText* BuildLink(const std::string& name, const std::string& text, float left,
                         fw::TAnchors anchors);
    void EnterComplete(const std::string& APassword);
};

} // namespace kokit
