#pragma once
// Screen 18: the multi-select list dialog: defaults ticked, colours changed, the call with
// every argument, an own tick picture and two dialogs one after the other.

#include "DialogScreen.h"

#include <kokit/dialogs/KoDialogMultiSelectList.h>
#include <kokit/framework/Image.h>

namespace pkokit {

class TForm18 : public TDialogScreen {
public:
    explicit TForm18(kokit::fw::TComponent* AOwner);

    kokit::TKoDialogMultiSelectList* KoDialogMultiSelectList1 = nullptr;
    /// Holds the tick picture (not shown on the screen itself).
    kokit::fw::TImage* Image1 = nullptr;

protected:
    bool CancelDialogs() override { return KoDialogMultiSelectList1->HardwareBack_CancelDialogs(); }
};

} // namespace pkokit
