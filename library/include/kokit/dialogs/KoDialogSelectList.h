#pragma once
// TKoDialogSelectList: a bottom sheet of rows from which the user picks one; a tap on a
// row answers its whole line at once, the Cancel button below the sheet (or the Back key)
// answers "". Lists of more than ten lines get a search box that filters the rows on every
// keystroke, by the text itself or by its pinyin (full syllables or initials), so that a
// Chinese list can be searched from a Latin keyboard. Several overlays may be open at
// once; each keeps its own rows, search entries and callback, and answers once.

#include <kokit/dialogs/OverlayCloser.h>
#include <kokit/dialogs/SelectListSheet.h>
#include <kokit/framework/Component.h>
#include <kokit/framework/Types.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kokit {

using TSelectListProc = std::function<void(const std::string& aLine)>;

/// Lists longer than this get the search box.
inline constexpr int SelectListSearchThreshold = 10;

/// The entry a line is searched by: initials + "-" + full pinyin + "{%%}" + the line
/// (北京 → "BJ-BEIJING{%%}北京").
std::string SelectListSearchEntry(const std::string& line);
/// What the typed text is matched as: ASCII and full-width letters in upper case, full-width
/// digits as ASCII digits, everything else as typed.
std::string SelectListSearchKey(const std::string& typed);
/// The positions of the entries containing the search key of typed, in order (every
/// position for an empty text).
std::vector<std::size_t> MatchingSelectListEntries(const std::vector<std::string>& entries,
                                                   const std::string& typed);
/// The match count's text: "共N项", or "共99+项" from 100 matches on.
std::string SelectListMatchCountText(std::size_t matches);

class TKoDialogSelectList : public fw::TComponent {
public:
    explicit TKoDialogSelectList(fw::TComponent* AOwner);
    ~TKoDialogSelectList() override;

    const std::string& Author() const;
    const std::string& Version() const;

    bool HaveAnimation() const { return FHaveAnimation; }
    void SetHaveAnimation(bool v) { FHaveAnimation = v; }
    const std::vector<std::string>& SelectStringlist() const { return FSelectStringlist; }
    void SetSelectStringlist(const std::vector<std::string>& v) { FSelectStringlist = v; }
    const std::string& DefaltSelectString() const { return FDefaltSelectString; }
    void SetDefaltSelectString(const std::string& v) { FDefaltSelectString = v; }
    const std::string& Title() const { return FTitle; }
    void SetTitle(const std::string& v) { FTitle = v; }
    const std::string& CancelText() const { return FCancelText; }
    void SetCancelText(const std::string& v) { FCancelText = v; }
    fw::TAlphaColor ListTextColor() const { return FListTextColor; }
    void SetListTextColor(fw::TAlphaColor v) { FListTextColor = v; }
    fw::TAlphaColor CancelTextColor() const { return FCancelTextColor; }
    void SetCancelTextColor(fw::TAlphaColor v) { FCancelTextColor = v; }
    fw::TAlphaColor CancelFillColor() const { return FCancelFillColor; }
    void SetCancelFillColor(fw::TAlphaColor v) { FCancelFillColor = v; }
    fw::TAlphaColor CancelStrokeColor() const { return FCancelStrokeColor; }
    void SetCancelStrokeColor(fw::TAlphaColor v) { FCancelStrokeColor = v; }
    int ZIndex() const { return FZIndex; }
    void SetZIndex(int v) { FZIndex = v; }

    /// Opens a new overlay. Empty texts, no list, colour 0 and zIndex -10 stand for the
    /// properties. aTProc later receives, on the main thread, the whole line of the tapped
    /// row, or "" for Cancel.
    void Show(TSelectListProc aTProc, const std::string& aTitle = {},
              const std::vector<std::string>* aSelectStringlist = nullptr,
              const std::string& aDefaltSelectString = {}, const std::string& aCancelText = {},
              fw::TAlphaColor aListTextColor = 0, fw::TAlphaColor aCancelFillColor = 0,
              fw::TAlphaColor aCancelStrokeColor = 0, int aZIndex = -10);

    /// The Back key: cancels the newest open overlay (true), or returns false when none is
    /// open.
    bool HardwareBack_CancelDialogs();

    bool IsShowing() const;

private:
    struct TOverlay;
    void Filter(TOverlay& overlay);
    void Answer(const std::shared_ptr<TOverlay>& overlay, const std::string& line);

    fw::TComponent* Faform;
    bool FHaveAnimation = true;
    int FZIndex = -1;
    fw::TAlphaColor FListTextColor = DefaultSelectListTextColor;
    std::string FCancelText = "取消";
    std::string FDefaltSelectString;
    std::string FTitle = "请选择";
    fw::TAlphaColor FCancelFillColor = DefaultSelectCancelFillColor;
    std::vector<std::string> FSelectStringlist;
    fw::TAlphaColor FCancelStrokeColor = DefaultSelectCancelStrokeColor;
    fw::TAlphaColor FCancelTextColor = DefaultSelectCancelTextColor;
    /// The open overlays, oldest first.
    std::vector<std::shared_ptr<TOverlay>> FOverlays;
};

} // namespace kokit
