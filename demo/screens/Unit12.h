#pragma once
// Screen 12: the message dialog — placements, colours, the call with every argument,
// and three messages stacked by layer.

#include "DialogScreen.h"

#include <kokit/dialogs/KoDialogMessage.h>

namespace pkokit {

class TForm12 : public TDialogScreen {
public:
    explicit TForm12(kokit::fw::TComponent* AOwner);

    kokit::TKoDialogMessage* KoDialogMessage1 = nullptr;

protected:
    bool CancelDialogs() override { return KoDialogMessage1->HardwareBack_CancelDialogs(); }

private:
    /// Sets the component's place, then shows text with the other arguments omitted.
    void ShowPlaced(kokit::TPlace place, const std::string& text);
};

} // namespace pkokit
