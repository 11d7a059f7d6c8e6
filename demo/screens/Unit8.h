#pragma once
// Screen 8: the toast at the top, middle and bottom of the screen, with the component's
// own settings and with its colours changed.

#include "DemoScreen.h"

#include <kokit/dialogs/KoDialogToast.h>

namespace pkokit {

class TForm8 : public TDemoScreen {
public:
    explicit TForm8(kokit::fw::TComponent* AOwner);

    kokit::TKoDialogToast* KoDialogToast1 = nullptr;
};

} // namespace pkokit
