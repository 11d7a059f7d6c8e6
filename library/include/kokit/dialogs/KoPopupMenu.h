#pragma once
// TKoPopupMenu: a small dark menu beside the point where the user touched a control, its
// items side by side (horizontal) or in a column (vertical) with thin lines between them.
// A tap on an item answers its text; a tap anywhere else, or the Back key, closes the menu
// and answers "". The menu fades in, keeps inside the form and is freed once answered. A
// form has one menu at a time: a Show while one is open brings the open one back (it keeps
// its items and its callback).

#include <kokit/dialogs/OverlayCloser.h>
#include <kokit/framework/Component.h>
#include <kokit/framework/Types.h>

#include <functional>
#include <string>
#include <vector>

namespace kokit {

namespace fw {
class TControl;
}

enum class TOrientation { OrHorizontal, OrVertical, OrError };

using TPopupMenuProc = std::function<void(const std::string& aItem)>;

inline constexpr float PopupItemHeight = 45;
inline constexpr float PopupSeparator = 0.35f;
inline constexpr float PopupPadding = 1;

/// Where a menu of size w × h goes for a touch at (x, y) in a layout of W × H (form
/// coordinates): above the point when there is room, else below it, always inside.
fw::TPointF PopupMenuPosition(float x, float y, float w, float h, float W, float H);

class TKoPopupMenu : public fw::TComponent {
public:
    explicit TKoPopupMenu(fw::TComponent* AOwner);

    const std::string& Author() const;
    const std::string& Version() const;

    /// Kept for callers: the menu always fades in.
    bool HaveAnimation() const { return FHaveAnimation; }
    void SetHaveAnimation(bool v) { FHaveAnimation = v; }
    const std::vector<std::string>& MenuStringlist() const { return FMenuStringlist; }
    void SetMenuStringlist(const std::vector<std::string>& v) { FMenuStringlist = v; }
    TOrientation Orientation() const { return FOrientation; }
    void SetOrientation(TOrientation v) { FOrientation = v; }
    fw::TAlphaColor ListTextColor() const { return FListTextColor; }
    void SetListTextColor(fw::TAlphaColor v) { FListTextColor = v; }
    fw::TAlphaColor FillColor() const { return FFillColor; }
    void SetFillColor(fw::TAlphaColor v) { FFillColor = v; }
    fw::TAlphaColor StrokeColor() const { return FStrokeColor; }
    void SetStrokeColor(fw::TAlphaColor v) { FStrokeColor = v; }

    /// Shows the menu for a touch at (x, y) in aSender (form coordinates without a
    /// sender). No list, OrError and colour 0 stand for the properties. aTProc later
    /// receives, on the main thread, the tapped item's text or "".
    void Show(TPopupMenuProc aTProc, fw::TControl* aSender, double x, double y,
              const std::vector<std::string>* aMenuStringlist = nullptr,
              TOrientation aOrientation = TOrientation::OrError, fw::TAlphaColor aListTextColor = 0,
              fw::TAlphaColor aFillColor = 0, fw::TAlphaColor aStrokeColor = 0);

    /// The Back key: closes an open menu answering "" (true), or false when none is open.
    bool HardwareBack_CancelDialogs();

    bool IsShowing() const { return FCloser && !FCloser->Closing() && !FCloser->Freed(); }

private:
    void Answer(const std::string& item);

    fw::TComponent* Faform;
    bool FHaveAnimation = true;
    fw::TAlphaColor FListTextColor = 0xFFFCFCFC;
    fw::TAlphaColor FFillColor = 0xFF222222;
    fw::TAlphaColor FStrokeColor = 0xFF222222;
    std::vector<std::string> FMenuStringlist;
    TOrientation FOrientation = TOrientation::OrVertical;
    TOverlayCloserPtr FCloser; // of the open menu
    fw::TWeakRef<fw::TControl> FBackground, FLayout;
    TPopupMenuProc FaTempHorizontalSelectListDialog;
};

} // namespace kokit
