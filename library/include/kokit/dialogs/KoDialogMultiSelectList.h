#pragma once
// TKoDialogMultiSelectList: a bottom sheet of rows that the user ticks and unticks, an OK
// button that answers the ticked lines and a Cancel button (or the Back key) that answers
// none. The running selection starts as the default lines; a tick appends a row's whole
// line once, an untick removes the line (or a default that named the row by its text).
// Several overlays may be open at once; each answers once. The buttons always read "确定"
// and "取消": the CancelText property and argument are kept for callers.

#include <kokit/dialogs/SelectListDialog.h>
#include <kokit/framework/Bitmap.h>
#include <kokit/framework/Types.h>

#include <functional>
#include <string>
#include <vector>

namespace kokit {

/// aLines is the selection for OK (possibly empty), nullptr for Cancel. It lives only
/// during the call: copy what you keep.
using TMultiSelectListProc = std::function<void(const std::vector<std::string>* aLines)>;

/// A running selection: the lines picked so far, in the order they were picked.
class TMultiSelection {
public:
    explicit TMultiSelection(std::vector<std::string> defaults) : FLines(std::move(defaults)) {}
    /// Whether a row (text, whole line) starts ticked: a line names it by either.
    bool Names(const std::string& text, const std::string& line) const;
    /// Adds line unless it is there already.
    void Tick(const std::string& line);
    /// Removes line and any default that named the row by its text.
    void Untick(const std::string& text, const std::string& line);
    const std::vector<std::string>& Lines() const { return FLines; }

private:
    std::vector<std::string> FLines;
};

class TKoDialogMultiSelectList : public TSelectListDialog {
public:
    explicit TKoDialogMultiSelectList(fw::TComponent* AOwner);
    ~TKoDialogMultiSelectList() override;

    const std::vector<std::string>& DefaltSelectStringlist() const { return FDefaltSelectStringlist; }
    void SetDefaltSelectStringlist(const std::vector<std::string>& v) { FDefaltSelectStringlist = v; }
    /// The tick picture; empty for the built-in tick.
    const fw::TBitmap& Selectbitmap() const { return FSelectbitmap; }
    void SetSelectbitmap(const fw::TBitmap& v) { FSelectbitmap = v; }

    /// Opens a new overlay; omitted arguments (empty, nullptr, 0, -10) stand for the
    /// properties. aTProc later receives the answer on the main thread.
    void Show(TMultiSelectListProc aTProc, const std::string& aTitle = {},
              const std::vector<std::string>* aSelectStringlist = nullptr,
              const std::vector<std::string>* aDefaltSelectStringlist = nullptr,
              const std::string& aCancelText = {}, fw::TAlphaColor aListTextColor = 0,
              fw::TAlphaColor aCancelFillColor = 0, fw::TAlphaColor aCancelStrokeColor = 0,
              const fw::TBitmap* aSelectbitmap = nullptr, int aZIndex = ZIndexOfProperty);

protected:
    void CancelSheet(TOpenSheet& sheet) override;

private:
    struct TOverlay;
    void Answer(TOverlay& overlay, bool ok);

    std::vector<std::string> FDefaltSelectStringlist;
    fw::TBitmap FSelectbitmap;
};

} // namespace kokit
