/*
 * Question dialog with OK and Cancel: Show fills each empty or default argument from the
 * component's own settings and passes everything to the base class's KoDialogShow as an Ask
 * dialog.
 */
#include <kokit/dialogs/KoDialogAsk.h>

#include <utility>

namespace kokit {

TKoDialogAsk::TKoDialogAsk(fw::TComponent* AOwner) : TKoTwoButtonDialog(AOwner, "询问") {}

void TKoDialogAsk::Show(TDialogProc aProc, const std::string& aAskText, const std::string& aTitle,
                        fw::TAlphaColor aStrokeColor, const std::string& aOkText,
                        const std::string& aCancelText, TPlace aPlace, int aZIndex) {
    // TPlace::PlError means no placement was given and takes FPlace; this dialog never shows a
    // copy button.
    KoDialogShow(Or(aAskText, FAskText), TitleOr(aTitle), DialogType::Ask, std::move(aProc),
                 fw::TVirtualKeyboardType::Default, StrokeColorOr(aStrokeColor),
                 OkTextOr(aOkText), CancelTextOr(aCancelText),
                 PlaceCode(aPlace == TPlace::PlError ? FPlace : aPlace), false,
                 ZIndexOr(aZIndex));
}

} // namespace kokit
