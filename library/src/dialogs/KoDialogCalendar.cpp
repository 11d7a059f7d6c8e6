/*
 * Date-picking dialog: Show passes the date text, or the component's default, to KoDialogShow as a
 * Calendar dialog placed at the bottom, with no copy button.
 */
#include <kokit/dialogs/KoDialogCalendar.h>

#include <kokit/framework/FormatSettings.h>

#include <chrono>
#include <utility>

namespace kokit {

// The default date is today's local date as DateToStr formats it, fixed when the component is
// created.
TKoDialogCalendar::TKoDialogCalendar(fw::TComponent* AOwner)
    : TKoTwoButtonDialog(AOwner, "请选择日期"),
      FDefaltInputDateText(fw::DateToStr(fw::ToLocalParts(std::chrono::system_clock::now()))) {}

void TKoDialogCalendar::Show(TDialogProc aProc, const std::string& aDefaltInputDateText,
                             const std::string& aTitle, fw::TAlphaColor aStrokeColor,
                             const std::string& aOkText, const std::string& aCancelText,
                             int aZIndex) {
    KoDialogShow(Or(aDefaltInputDateText, FDefaltInputDateText), TitleOr(aTitle),
                 DialogType::Calendar, std::move(aProc), fw::TVirtualKeyboardType::Default,
                 StrokeColorOr(aStrokeColor), OkTextOr(aOkText), CancelTextOr(aCancelText),
                 DialogPlace::Bottom, false, ZIndexOr(aZIndex));
}

} // namespace kokit
