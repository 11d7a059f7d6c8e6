#pragma once
// TSelectListDialog: what the single and the multiple selection list dialogs share: the
// published properties that Show falls back on for each argument it is not given, and
// the overlays they have open, oldest first, each answered once.

#include <kokit/dialogs/OverlayCloser.h>
#include <kokit/dialogs/SelectListSheet.h>
#include <kokit/framework/Component.h>
#include <kokit/framework/Types.h>

#include <memory>
#include <string>
#include <vector>

namespace kokit {

namespace fw {
class TFmxObject;
}

class TSelectListDialog : public fw::TComponent {
public:
    ~TSelectListDialog() override;

    const std::string& Author() const;
    const std::string& Version() const;

    bool HaveAnimation() const { return FHaveAnimation; }
    void SetHaveAnimation(bool v) { FHaveAnimation = v; }
    const std::vector<std::string>& SelectStringlist() const { return FSelectStringlist; }
    void SetSelectStringlist(const std::vector<std::string>& v) { FSelectStringlist = v; }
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

    /// The Back key: cancels the newest open overlay (true), or returns false when none is
    /// open.
    bool HardwareBack_CancelDialogs();

    bool IsShowing() const;

protected:
    explicit TSelectListDialog(fw::TComponent* AOwner);

    /// The zIndex argument of Show that stands for the ZIndex property.
    static constexpr int ZIndexOfProperty = -10;

    /// One open overlay; each dialog keeps its own state in a struct derived from it.
    struct TOpenSheet {
        virtual ~TOpenSheet() = default;
        TOverlayCloserPtr Closer;
    };

    /// Answers an open overlay of this dialog as cancelled.
    virtual void CancelSheet(TOpenSheet& sheet) = 0;

    /// The form the overlays go on; nullptr when the owner is not a visual object.
    fw::TFmxObject* OverlayForm() const;

    /// What Show uses for its arguments: the argument, or the property where the argument
    /// is left empty (no text, no list, colour 0, ZIndexOfProperty).
    const std::string& TitleOr(const std::string& aTitle) const {
        return aTitle.empty() ? FTitle : aTitle;
    }
    const std::vector<std::string>& LinesOr(const std::vector<std::string>* aLines) const {
        return aLines ? *aLines : FSelectStringlist;
    }
    static fw::TAlphaColor ColorOr(fw::TAlphaColor aColor, fw::TAlphaColor property) {
        return aColor ? aColor : property;
    }
    int LayerOr(int aZIndex) const { return aZIndex == ZIndexOfProperty ? FZIndex : aZIndex; }

    /// Notes an overlay as open, once its closer is set.
    void AddOpenSheet(std::shared_ptr<TOpenSheet> sheet) { FOpenSheets.push_back(std::move(sheet)); }
    /// Forgets an overlay that is being answered.
    void RemoveOpenSheet(const TOpenSheet& sheet);

private:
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
    /// The open overlays, oldest first.
    std::vector<std::shared_ptr<TOpenSheet>> FOpenSheets;
};

} // namespace kokit
