/*
 * Shows a message dialog with one OK answer through the shared standard dialog, replacing unset
 * arguments with stored properties.
 */
#include <kokit/dialogs/KoDialogMessage.h>

namespace kokit {

TKoDialogMessage::TKoDialogMessage(fw::TComponent* AOwner)
    : TKoStandardDialog(AOwner, "消息提示") {}

void TKoDialogMessage::Show(const std::string& aMessageText, const std::string& aTitle,
                            fw::TAlphaColor aStrokeColor, const std::string& aOkText,
                            TPlace aPlace, bool, int aZIndex) {
    // No callback is passed, the cancel caption is fixed, the unnamed bool is ignored, and
    // FShowCopyButton decides the copy button.
    KoDialogShow(Or(aMessageText, FMessageText), TitleOr(aTitle), DialogType::Message, nullptr,
                 fw::TVirtualKeyboardType::Default, StrokeColorOr(aStrokeColor),
                 OkTextOr(aOkText), "取消", PlaceCode(aPlace == TPlace::PlError ? FPlace : aPlace),
                 FShowCopyButton, ZIndexOr(aZIndex));
}

} // namespace kokit
