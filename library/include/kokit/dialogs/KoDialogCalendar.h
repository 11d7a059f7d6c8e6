#pragma once
// TKoDialogCalendar: a date picker that always opens at the bottom. Its result is the
// picked date as "YYYY-MM-DD" (on OK and on Cancel), or "" after the Clear button.

#include <kokit/dialogs/KoStandardDialog.h>

namespace kokit {

class TKoDialogCalendar : public TKoTwoButtonDialog {
public:
    /// DefaltInputDateText starts as today's date in the short date format.
    explicit TKoDialogCalendar(fw::TComponent* AOwner);

    /// The date the calendar opens on, in the short date format; an empty or unreadable
    /// text opens on today. Kept as given; read only when a calendar opens.
    const std::string& DefaltInputDateText() const { return FDefaltInputDateText; }
    void SetDefaltInputDateText(const std::string& v) { FDefaltInputDateText = v; }

    /// Arguments left at their omitted value take the settings.
    void Show(TDialogProc aProc, const std::string& aDefaltInputDateText = "",
              const std::string& aTitle = "", fw::TAlphaColor aStrokeColor = 0,
              const std::string& aOkText = "", const std::string& aCancelText = "",
              int aZIndex = OmittedZIndex);

private:
    std::string FDefaltInputDateText;
};

} // namespace kokit
