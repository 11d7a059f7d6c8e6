#pragma once
// TKoDialogInput: a one-line input or a multi-line editor; the typed text is the result
// of both OK and Cancel. It never opens at the bottom (a phone's keyboard would cover
// it): a bottom placement opens in the centre.

#include <kokit/dialogs/KoStandardDialog.h>

namespace kokit {

class TKoDialogInput : public TKoTwoButtonDialog {
public:
    explicit TKoDialogInput(fw::TComponent* AOwner);

    TEditType EditType() const { return FEditType; }
    void SetEditType(TEditType v) { FEditType = v; }
    const std::string& DefaltInputText() const { return FDefaltInputText; }
    void SetDefaltInputText(const std::string& v) { FDefaltInputText = v; }
    TPlace Place() const { return FPlace; }
    void SetPlace(TPlace v) { FPlace = v; }
    fw::TVirtualKeyboardType KeyboardType() const { return FKeyboardType; }
    void SetKeyboardType(fw::TVirtualKeyboardType v) { FKeyboardType = v; }

    /// Arguments left at their omitted value take the settings; the omitted keyboard
    /// type is Alphabet.
    void Show(TDialogProc aProc, const std::string& aDefaltInputText = "",
              const std::string& aTitle = "",
              fw::TVirtualKeyboardType aKeyboardType = fw::TVirtualKeyboardType::Alphabet,
              fw::TAlphaColor aStrokeColor = 0, const std::string& aOkText = "",
              const std::string& aCancelText = "", TPlace aPlace = TPlace::PlError,
              int aZIndex = OmittedZIndex);

private:
    TEditType FEditType = TEditType::ETEdit;
    std::string FDefaltInputText;
    TPlace FPlace = TPlace::PlTop;
    fw::TVirtualKeyboardType FKeyboardType = fw::TVirtualKeyboardType::Default;
};

} // namespace kokit
