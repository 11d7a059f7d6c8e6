#pragma once
// What the five standard dialogs share: the settings a form designer gives them, and the
// rule that an argument of Show left at its omitted value takes the setting instead
// (an empty text, a colour 0, PlError, a layer of OmittedZIndex).

#include <kokit/dialogs/DialogLayers.h>
#include <kokit/dialogs/KoDialogBase.h>

#include <string>

namespace kokit {

/// The value of a Show's layer argument that stands for the ZIndex setting.
inline constexpr int OmittedZIndex = -10;
/// The accent colour the dialogs start with.
inline constexpr fw::TAlphaColor DefaultDialogStrokeColor = 0xFF18B4ED;

class TKoStandardDialog : public TKoDialogBase {
public:
    const std::string& Title() const { return FTitle; }
    void SetTitle(const std::string& v) { FTitle = v; }
    const std::string& OkText() const { return FOkText; }
    void SetOkText(const std::string& v) { FOkText = v; }
    /// The line under the title and the Cancel caption.
    fw::TAlphaColor StrokeColor() const { return FStrokeColor; }
    void SetStrokeColor(fw::TAlphaColor v) { FStrokeColor = v; }
    /// The layer the dialogs open on: -1 the form itself, 0 … 9 the dialog layers.
    int ZIndex() const { return FZIndex; }
    void SetZIndex(int v) { FZIndex = v; }

protected:
    TKoStandardDialog(fw::TComponent* AOwner, std::string title);

    std::string TitleOr(const std::string& aTitle) const { return Or(aTitle, FTitle); }
    std::string OkTextOr(const std::string& aOkText) const { return Or(aOkText, FOkText); }
    fw::TAlphaColor StrokeColorOr(fw::TAlphaColor aColor) const {
        return aColor != 0 ? aColor : FStrokeColor;
    }
    int ZIndexOr(int aZIndex) const { return aZIndex != OmittedZIndex ? aZIndex : FZIndex; }
    static std::string Or(const std::string& argument, const std::string& setting) {
        return argument.empty() ? setting : argument;
    }

private:
    std::string FTitle;
    std::string FOkText = "确定";
    fw::TAlphaColor FStrokeColor = DefaultDialogStrokeColor;
    int FZIndex = FormLayer;
};

/// A standard dialog with a Cancel button as well.
class TKoTwoButtonDialog : public TKoStandardDialog {
public:
    const std::string& CancelText() const { return FCancelText; }
    void SetCancelText(const std::string& v) { FCancelText = v; }

protected:
    using TKoStandardDialog::TKoStandardDialog;
    std::string CancelTextOr(const std::string& aCancelText) const {
        return Or(aCancelText, FCancelText);
    }

private:
    std::string FCancelText = "取消";
};

/// The placement code of KoDialogShow for a TPlace; PlError (a Place that was never
/// chosen) means the bottom.
int PlaceCode(TPlace place);

} // namespace kokit
