#pragma once
// The gesture lock screen: the user draws a pattern over a 3 × 3 grid of numbered cells,
// which becomes the string of the cell digits in the order the pointer passed them (a
// cell may come back). With a right pattern set the screen verifies (a match calls
// DoMyJob and closes, anything else shows "密码错误"); without one it captures, and
// answers KoShowModal's procedure with whatever was drawn. Two links hand a forgotten
// pattern and another account to the application; the Back key (or Escape) cancels.
//
// The pointer is followed from the screen's backdrop, which sees every press, move and
// release aimed at any of its descendants, so the cells are found by position even
// while the press holds the pointer captured. The pattern is kept only in memory and
// dropped as soon as it has been answered.

#include <kokit/screens/PasswordScreen.h>

#include <kokit/framework/Animation.h>
#include <kokit/framework/GridPanelLayout.h>
#include <kokit/framework/Image.h>
#include <kokit/framework/Layout.h>
#include <kokit/framework/Rectangle.h>
#include <kokit/framework/Text.h>

#include <array>
#include <string>

namespace kokit {

class TFormGesturePassword : public TKoPasswordScreen {
public:
    static constexpr int kCellCount = 9;
    static constexpr float kDesignWidth = 320, kDesignHeight = 552;
    static constexpr float kSlideSeconds = 0.3f, kGridFadeSeconds = 0.2f,
                           kCellFadeSeconds = 0.05f, kHoverFadeSeconds = 0.1f;
    static constexpr float kHoverOpacity = 0.4f;
    static constexpr fw::TAlphaColor kLinkColor = fw::TAlphaColors::White;
    static constexpr fw::TAlphaColor kLinkHoverColor = 0xFFAEAEAE;

    explicit TFormGesturePassword(fw::TComponent* AOwner);

    /// The screen of the process, or nullptr when none is open.
    static TFormGesturePassword* Current();
    /// The open screen, or a new one (owned by the application) when none is open.
    static TFormGesturePassword* CurrentOrNew();

    /// The pattern drawn so far.
    const std::string& Pattern() const { return FPattern; }

    // Controls (created by the constructor, owned by the screen).
    fw::TImage* Image_Background = nullptr; ///< the backdrop that follows the pointer
    fw::TLayout* Layout_Content = nullptr;  ///< everything that slides up on showing
    fw::TImage* Image10 = nullptr;          ///< avatar
    fw::TGridPanelLayout* GridPanelLayout1 = nullptr;
    std::array<fw::TRectangle*, kCellCount> Rectangles{}; ///< the cells' hit areas
    std::array<fw::TImage*, kCellCount> CellImages{};
    std::array<fw::TText*, kCellCount> CellTexts{};
    fw::TText* Text12 = nullptr; ///< "忘记手势密码"
    fw::TText* Text13 = nullptr; ///< "切换账号"

protected:
    void ClosingStarted() override;

private:
    void BuildContent();
    void BuildGrid();
    fw::TText* BuildLink(const std::string& name, const std::string& text, fw::TAlignLayout side,
                         fw::TControl* bar);
    void PlayShowSequence();
    void FitContent();

    /// The cell (0 … 8) whose hit area holds the form point, or -1.
    int CellAt(fw::TPointF p) const;
    /// Whether a press on this control draws (the backdrop and the cells do, the links
    /// do not).
    bool StartsPattern(const fw::TControl* target) const;
    void PointerDown(const fw::TControl* target, fw::TPointF p);
    void PointerMove(fw::TPointF p);
    void PointerUp(fw::TPointF p);
    void PanEnded();
    void Append(int cell);
    void SetHoveredCell(int cell);
    void CheckCompletion();

    std::array<fw::TFloatAnimation*, kCellCount> FHoverAnimations{};
    std::string FPattern;
    bool FIsDown = false;
    bool FInputComplete = false;
    int FLastCell = -1;    ///< the cell the pointer is in while it is down, or -1
    int FHoveredCell = -1; ///< the cell shown faded
};

} // namespace kokit
