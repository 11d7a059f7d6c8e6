/*
 * Shows the slide-select dialog. It parses the definition text to count its columns and reports a
 * bad definition in a message box, returning false. Otherwise it opens the shared two-button
 * dialog at the bottom, with the column count appended to the dialog type.
 */
#include <kokit/dialogs/KoDialogSlideSelect.h>

#include <kokit/dialogs/SlideSelectDefinition.h>
#include <kokit/framework/Application.h>

#include <utility>

namespace kokit {

TKoDialogSlideSelect::TKoDialogSlideSelect(fw::TComponent* AOwner)
    : TKoTwoButtonDialog(AOwner, "请选择月日时分") {}

bool TKoDialogSlideSelect::Show(TDialogProc aProc, const std::string& aDefinedText,
                                const std::string& aTitle, fw::TAlphaColor aStrokeColor,
                                const std::string& aOkText, const std::string& aCancelText,
                                int aZIndex) {
    const std::string definedText = Or(aDefinedText, FDefinedText);
    int columns = 0;
    try {
        // Only ESlideSelectDefinition is caught here; any other exception leaves Show.
        columns = TSlideSelectDefinition::Parse(definedText).Columns();
    } catch (const ESlideSelectDefinition& e) {
        fw::ShowMessage(e.what());
        return false;
    }
    // The type string is DialogType::SlideSelect followed by the column count, so a three-column
    // definition ends in "3".
    KoDialogShow(definedText, TitleOr(aTitle),
                 std::string(DialogType::SlideSelect) + std::to_string(columns), std::move(aProc),
                 fw::TVirtualKeyboardType::Default, StrokeColorOr(aStrokeColor),
                 OkTextOr(aOkText), CancelTextOr(aCancelText), DialogPlace::Bottom, false,
                 ZIndexOr(aZIndex));
    return true;
}

} // namespace kokit
