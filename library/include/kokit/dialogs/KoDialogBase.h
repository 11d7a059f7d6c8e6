#pragma once
// TKoDialogBase: the non-visual component behind the message, input, ask, calendar and
// slide-select dialogs. Each Show builds a modal overlay on the owner form: a dimmed
// background, a white panel with an optional title, a body (text, scrolling text, input
// line, multi-line editor, calendar or slider selector) and one or two buttons. The
// answer goes to the caller's callback; the overlay is freed after it. Nothing of an
// overlay exists between two calls. Several overlays may be open at once, stacked by
// the form's ten dialog layers (DialogLayers.h).
//
// Keys in an open overlay: Return answers OK (in the multi-line editor it breaks the
// line; on a focused button it presses that button), Escape and the phone's Back key
// act as HardwareBack_CancelDialogs for that overlay, Tab and Shift+Tab move the focus
// between its fields and buttons.

#include <kokit/dialogs/DialogTypes.h>
#include <kokit/dialogs/OverlayCloser.h>
#include <kokit/framework/Component.h>
#include <kokit/framework/TextEditor.h>
#include <kokit/framework/Types.h>

#include <map>
#include <memory>
#include <string>

namespace kokit {

namespace fw {
class TControl;
class TFmxObject;
} // namespace fw

struct TUniversalDialog;

/// The type codes the builder knows; the slide-select code is followed by the number
/// of columns (one digit).
namespace DialogType {
inline constexpr const char* Message = "提示";
inline constexpr const char* Ask = "选择";
inline constexpr const char* Input = "输入";
inline constexpr const char* Password = "输入密码";
inline constexpr const char* Editor = "编辑";
inline constexpr const char* Calendar = "日历";
inline constexpr const char* SlideSelect = "滑动选择";
} // namespace DialogType

/// The placement codes of KoDialogShow (a TPlace + 1).
namespace DialogPlace {
inline constexpr int Top = 1, Center = 2, Bottom = 3;
}

class TKoDialogBase : public fw::TComponent {
public:
    /// AOwner is the form (or frame) the overlays are built on.
    explicit TKoDialogBase(fw::TComponent* AOwner);
    ~TKoDialogBase() override;

    const std::string& Author() const;
    const std::string& Version() const;
    /// Whether the panel slides in (0.2 s); default true.
    bool HaveAnimation() const { return FHaveAnimation; }
    void SetHaveAnimation(bool v) { FHaveAnimation = v; }

    /// The Back key (or Escape) from the host form: true when a dialog used it. An open
    /// message keeps it (a message closes only with OK); otherwise the newest two-button
    /// overlay is cancelled as by its Cancel button.
    bool HardwareBack_CancelDialogs();

    /// How many overlays of this component are on screen and not yet answered.
    int OpenDialogCount() const;

protected:
    /// Builds and shows an overlay; returns once it is on screen. aPlace is a placement
    /// code (DialogPlace), aZIndex a layer (-1 … 9); see the derived dialogs for the rest.
    void KoDialogShow(const std::string& aText, const std::string& aTitle,
                      const std::string& aType, TDialogProc aProc,
                      fw::TVirtualKeyboardType aKeyboardType, fw::TAlphaColor aStrokeColor,
                      const std::string& aOkText, const std::string& aCancelText, int aPlace,
                      bool aShowCopyButton, int aZIndex);

    // Click handlers of the generated buttons; Sender's TagString names its overlay.
    void onDialogRectangle2_ok(fw::TComponent* Sender);
    void onDialogRectangle_ok(fw::TComponent* Sender);
    void onDialogRectangle_Cancel(fw::TComponent* Sender);

private:
    void WireButtons(TUniversalDialog& dialog);
    void WireKeys(TUniversalDialog& dialog);
    void OverlayKeyDown(const std::string& S, fw::TComponent* sender, int& key,
                        fw::TShiftState shift);
    /// Escape or Back with the focus in overlay S.
    void OverlayBack(const std::string& S);
    /// Starts closing overlay S (at most once) with the answer and result given.
    void Answer(const std::string& S, bool ok, std::string result);
    void RunCallback(const std::string& S, bool ok, const std::string& result);
    void OverlayFreed(const std::string& S);
    std::string NewSuffix();

    fw::TComponent* Faform;
    std::string FaType;
    fw::TWeakRef<fw::TControl> FNowShowDialog_CancelSender;
    std::map<std::string, TDialogProc> FaProcDialogDictionary;
    TDialogProc FaTempProcDialog;
    bool FHaveAnimation = true;
    /// The pieces of every overlay not yet freed, by suffix.
    std::map<std::string, std::shared_ptr<TUniversalDialog>> FDialogs;
    unsigned FSuffixCounter = 0;
};

} // namespace kokit
