#pragma once
// Screen 16: the slide-select dialog — hours and minutes, colours, and the calls with
// every argument for month-day-hour-minute and year-month-day-hour-minute pickers.

#include "DialogScreen.h"

#include <kokit/dialogs/KoDialogSlideSelect.h>

namespace pkokit {

class TForm16 : public TDialogScreen {
public:
    explicit TForm16(kokit::fw::TComponent* AOwner);

    kokit::TKoDialogSlideSelect* KoDialogSlideSelect1 = nullptr;

protected:
    bool CancelDialogs() override { return KoDialogSlideSelect1->HardwareBack_CancelDialogs(); }

private:
    /// Resets the look to the hour-and-minute picker and shows it with every argument
    /// after the callback omitted.
    void ShowHoursAndMinutes(kokit::fw::TAlphaColor strokeColor);
};

} // namespace pkokit
