#pragma once
// Screen 15: the calendar dialog — colours, the call with every argument, three
// calendars stacked by layer, and a calendar whose date opens a second one.

#include "DialogScreen.h"

#include <kokit/dialogs/KoDialogCalendar.h>

namespace pkokit {

class TForm15 : public TDialogScreen {
public:
    explicit TForm15(kokit::fw::TComponent* AOwner);

    kokit::TKoDialogCalendar* KoDialogCalendar1 = nullptr;

protected:
    bool CancelDialogs() override { return KoDialogCalendar1->HardwareBack_CancelDialogs(); }

private:
    /// Resets the look and the opening date, and shows it with every argument after the
    /// callback omitted.
    void ShowWithColor(kokit::fw::TAlphaColor strokeColor);
    void ShowNested();
};

} // namespace pkokit
