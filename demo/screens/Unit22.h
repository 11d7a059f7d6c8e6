#pragma once
// Screen 22: the advertisement picture dialog — a plain call with the picture set as the
// component's property, and the call with every argument.

#include "DialogScreen.h"

#include <kokit/dialogs/KoDialogAdvertisementBitmap.h>
#include <kokit/framework/Image.h>

namespace pkokit {

class TForm22 : public TDialogScreen {
public:
    explicit TForm22(kokit::fw::TComponent* AOwner);

    kokit::TKoDialogAdvertisementBitmap* KoDialogAdvertisementBitmap1 = nullptr;
    /// Holds the advertisement picture (not shown on the screen itself).
    kokit::fw::TImage* Image1 = nullptr;

protected:
    bool CancelDialogs() override {
        return KoDialogAdvertisementBitmap1->HardwareBack_CancelDialogs();
    }
};

} // namespace pkokit
