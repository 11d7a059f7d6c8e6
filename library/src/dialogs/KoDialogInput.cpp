/*
 * Shows a text-input dialog through the shared two-button dialog, replacing each unset argument
 * with the component's stored property.
 */
#include <kokit/dialogs/KoDialogInput.h>

#include <utility>

namespace kokit {

// The base receives the default title.
TKoDialogInput::TKoDialogInput(fw::TComponent* AOwner) : TKoTwoButtonDialog(AOwner, "请输入") {}

void TKoDialogInput::Show(TDialogProc aProc, const std::string& aDefaltInputText,
                          const std::string& aTitle, fw::TVirtualKeyboardType aKeyboardType,
                          fw::TAlphaColor aStrokeColor, const std::string& aOkText,
                          const std::string& aCancelText, TPlace aPlace, int aZIndex) {
    // Passing Alphabet selects the stored FKeyboardType instead.
    const auto keyboard =
        aKeyboardType == fw::TVirtualKeyboardType::Alphabet ? FKeyboardType : aKeyboardType;
    // ETEdit gives a single-line Input dialog, any other edit type an Editor; PlError as place
    // means the stored FPlace.
    KoDialogShow(Or(aDefaltInputText, FDefaltInputText), TitleOr(aTitle),
                 FEditType == TEditType::ETEdit ? DialogType::Input : DialogType::Editor,
                 std::move(aProc), keyboard, StrokeColorOr(aStrokeColor), OkTextOr(aOkText),
                 CancelTextOr(aCancelText), PlaceCode(aPlace == TPlace::PlError ? FPlace : aPlace),
                 false, ZIndexOr(aZIndex));
}

} // namespace kokit
