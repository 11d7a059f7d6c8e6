#pragma once
// TKoDialogMultiSelectList: a bottom sheet of rows that the user ticks and unticks, an OK
// button that answers the ticked lines and a Cancel button (or the Back key) that answers
// none. The running selection starts as the default lines; a tick appends a row's whole
// line once, an untick removes the line (or a default that named the row by its text).
// Several overlays may be open at once; each answers once.

#include <kokit/dialogs/OverlayCloser.h>
#include <kokit/dialogs/SelectListSheet.h>
#include <kokit/framework/Bitmap.h>
#include <kokit/framework/Component.h>
#include <kokit/framework/Types.h>

#include <functional>
#include <memory>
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

class TKoDialogMultiSelectList : public fw::TComponent {
public:
    explicit TKoDialogMultiSelectList(fw::TComponent* AOwner);
    ~TKoDialogMultiSelectList() override;

    const std::string& Author() const;
    const std::string& Version() const;

    bool HaveAnimation() const { return FHaveAnimation; }
    void SetHaveAnimation(bool v) { FHaveAnimation = v; }
    const std::vector<std::string>& SelectStringlist() const { return FSelectStringlist; }
    void SetSelectStringlist(const std::vector<std::string>& v) { FSelectStringlist = v; }
    const std::vector<std::string>& DefaltSelectStringlist() const { return FDefaltSelectStringlist; }
    void SetDefaltSelectStringlist(const std::vector<std::string>& v) { FDefaltSelectStringlist = v; }
    const std::string& Title() const { return FTitle; }
    void SetTitle(const std::string& v) { FTitle = v; }
    /// Kept for callers; the buttons always read "确定" and "取消".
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
    /// The tick picture; empty for the built-in tick.
    const fw::TBitmap& Selectbitmap() const { return FSelectbitmap; }
    void SetSelectbitmap(const fw::TBitmap& v) { FSelectbitmap = v; }
    int ZIndex() const { return FZIndex; }
    void SetZIndex(int v) { FZIndex = v; }

    /// Opens a new overlay; omitted arguments (empty, nullptr, 0, -10) stand for the
    /// properties. aTProc later receives the answer on the main thread.
    void Show(TMultiSelectListProc aTProc, const std::string& aTitle = {},
              const std::vector<std::string>* aSelectStringlist = nullptr,
              const std::vector<std::string>* aDefaltSelectStringlist = nullptr,
              const std::string& aCancelText = {}, fw::TAlphaColor aListTextColor = 0,
              fw::TAlphaColor aCancelFillColor = 0, fw::TAlphaColor aCancelStrokeColor = 0,
              const fw::TBitmap* aSelectbitmap = nullptr, int aZIndex = -10);

    /// The Back key: cancels the newest open overlay (true), or false when none is open.
    bool HardwareBack_CancelDialogs();

    bool IsShowing() const;

private:
    struct TOverlay;
    void Answer(const std::shared_ptr<TOverlay>& overlay, bool ok);

    fw::TComponent* Faform;
    bool FHaveAnimation = true;
    int FZIndex = -1;
    fw::TAlphaColor FListTextColor = DefaultSelectListTextColor;
    std::string FCancelText = "取消";
    std::string FTitle = "请选择";
    fw::TAlphaColor FCancelFillColor = DefaultSelectCancelFillColor;
    std::vector<std::string> FSelectStringlist;
    fw::TAlphaColor FCancelStrokeColor = DefaultSelectCancelStrokeColor;
    fw::TAlphaColor FCancelTextColor = DefaultSelectCancelTextColor;
    std::vector<std::string> FDefaltSelectStringlist;
    fw::TBitmap FSelectbitmap;
    std::vector<std::shared_ptr<TOverlay>> FOverlays;
};

} // namespace kokit
