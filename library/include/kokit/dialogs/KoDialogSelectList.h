#pragma once
// TKoDialogSelectList: a bottom sheet of rows from which the user picks one; a tap on a
// row answers its whole line at once, the Cancel button below the sheet (or the Back key)
// answers "". Lists of more than ten lines get a search box that filters the rows on every
// keystroke, by the text itself or by its pinyin (full syllables or initials), so that a
// Chinese list can be searched from a Latin keyboard. Several overlays may be open at
// once; each keeps its own rows, search entries and callback, and answers once.

#include <kokit/dialogs/SelectListDialog.h>
#include <kokit/framework/Types.h>

#include <functional>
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

class TKoDialogSelectList : public TSelectListDialog {
public:
    explicit TKoDialogSelectList(fw::TComponent* AOwner);
    ~TKoDialogSelectList() override;

    const std::string& DefaltSelectString() const { return FDefaltSelectString; }
    void SetDefaltSelectString(const std::string& v) { FDefaltSelectString = v; }

    /// Opens a new overlay. Empty texts, no list, colour 0 and zIndex -10 stand for the
    /// properties. aTProc later receives, on the main thread, the whole line of the tapped
    /// row, or "" for Cancel.
    void Show(TSelectListProc aTProc, const std::string& aTitle = {},
              const std::vector<std::string>* aSelectStringlist = nullptr,
              const std::string& aDefaltSelectString = {}, const std::string& aCancelText = {},
              fw::TAlphaColor aListTextColor = 0, fw::TAlphaColor aCancelFillColor = 0,
              fw::TAlphaColor aCancelStrokeColor = 0, int aZIndex = ZIndexOfProperty);

protected:
    void CancelSheet(TOpenSheet& sheet) override;

private:
    struct TOverlay;
    void Filter(TOverlay& overlay);
    void Answer(TOverlay& overlay, const std::string& line);

    std::string FDefaltSelectString;
};

} // namespace kokit
