#pragma once
// Screen 11: the signature dialog. A button opens it; the signature comes back into a
// picture and is put onto a document at its signature line. The colour panel picks the
// ink of the next signature.

#include "DemoScreen.h"

#include <kokit/dialogs/KoDialogSignaturePad.h>
#include <kokit/framework/ColorPanel.h>
#include <kokit/framework/Image.h>
#include <kokit/visual/KoButton.h>

namespace pkokit {

class TForm11 : public TDemoScreen {
public:
    explicit TForm11(kokit::fw::TComponent* AOwner);

    kokit::TKoDialogSignaturePad* KoDialogSignaturePad1 = nullptr;
    kokit::TKoButton* KoButton35 = nullptr;
    kokit::fw::TImage* Image1 = nullptr; // the signature
    kokit::fw::TImage* Image2 = nullptr; // the document
    kokit::fw::TColorPanel* ColorPanel1 = nullptr;

    void KoButton35MouseUp(kokit::fw::TComponent* Sender);

protected:
    bool CancelDialogs() override { return KoDialogSignaturePad1->HardwareBack_CancelDialogs(); }
};

} // namespace pkokit
