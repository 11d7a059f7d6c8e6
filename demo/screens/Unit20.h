#pragma once
// Screen 20: the scanner: a single scan, a continuous scan and a code read from a picture.

#include "../DemoScreen.h"

#include <kokit/framework/Memo.h>
#include <kokit/framework/OpenDialog.h>
#include <kokit/screens/KoScan.h>

namespace pkokit {

class TForm20 : public TDemoScreen {
public:
    explicit TForm20(kokit::fw::TComponent* AOwner);

    kokit::TKoScan* KoScan1 = nullptr;
    kokit::fw::TMemo* Memo1 = nullptr;
    kokit::fw::TOpenDialog* OpenDialog1 = nullptr;

    void KoButton35MouseUp();
    void KoButton3MouseUp();
    void KoButton1MouseUp();
    void KoScan1GetResult(const std::string& S);
    void TakePhotoFromLibraryAction1DidFinishTaking(const kokit::fw::TBitmap& Image);
};

} // namespace pkokit
