#pragma once
// Screen 19: the pop-up menu, vertical and horizontal, in light and dark colours, opened by
// a tap or by a long press at the touched point.

#include "DialogScreen.h"

#include <kokit/dialogs/KoPopupMenu.h>

namespace pkokit {

class TForm19 : public TDialogScreen {
public:
    explicit TForm19(kokit::fw::TComponent* AOwner);

    kokit::TKoPopupMenu* KoPopupMenu1 = nullptr;

protected:
    bool CancelDialogs() override { return KoPopupMenu1->HardwareBack_CancelDialogs(); }
};

} // namespace pkokit
