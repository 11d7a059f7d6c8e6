#pragma once
// Screen 13: the input dialog — placements and keyboards, the multi-line editor, three
// inputs stacked by layer, and an input that opens a second one with its text.

#include "DialogScreen.h"

#include <kokit/dialogs/KoDialogInput.h>

namespace pkokit {

class TForm13 : public TDialogScreen {
public:
    explicit TForm13(kokit::fw::TComponent* AOwner);

    kokit::TKoDialogInput* KoDialogInput1 = nullptr;

protected:
    bool CancelDialogs() override { return KoDialogInput1->HardwareBack_CancelDialogs(); }

private:
    /// Resets the look, sets a one-line input with keyboard and place, and shows it with
    /// every argument after the callback omitted.
    void ShowPlaced(kokit::fw::TVirtualKeyboardType keyboard, kokit::TPlace place,
                    kokit::fw::TAlphaColor strokeColor = kokit::DefaultDialogStrokeColor);
    void ShowNested();
};

} // namespace pkokit
