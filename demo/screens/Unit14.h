#pragma once
// Screen 14: the ask dialog — placements, colours, the call with every argument, three
// questions stacked by layer, and a question whose Cancel asks a second one.

#include "DialogScreen.h"

#include <kokit/dialogs/KoDialogAsk.h>

namespace pkokit {

class TForm14 : public TDialogScreen {
public:
    explicit TForm14(kokit::fw::TComponent* AOwner);

    kokit::TKoDialogAsk* KoDialogAsk1 = nullptr;

protected:
    bool CancelDialogs() override { return KoDialogAsk1->HardwareBack_CancelDialogs(); }

private:
    /// Resets the question and its look, sets the place, and asks with every argument
    /// after the callback omitted.
    void AskPlaced(kokit::TPlace place,
                   kokit::fw::TAlphaColor strokeColor = kokit::DefaultDialogStrokeColor);
    void AskNested();
};

} // namespace pkokit
