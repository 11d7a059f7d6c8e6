#pragma once
// Screen 17: the select list dialog: a long list with search (the nationalities), its
// colours changed, a choice of two and of three with a title and a default, and the list
// used as a quick menu.

#include "DialogScreen.h"

#include <kokit/dialogs/KoDialogSelectList.h>

namespace pkokit {

class TForm17 : public TDialogScreen {
public:
    explicit TForm17(kokit::fw::TComponent* AOwner);

    kokit::TKoDialogSelectList* KoDialogSelectList1 = nullptr;

protected:
    bool CancelDialogs() override { return KoDialogSelectList1->HardwareBack_CancelDialogs(); }
};

} // namespace pkokit
