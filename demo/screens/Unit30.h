#pragma once
// Screen 30: the picture cropper: open a picture, crop it, and show the result.

#include "../DemoScreen.h"

#include <kokit/framework/Image.h>
#include <kokit/screens/KoGetACustomPic.h>

namespace pkokit {

class TForm30 : public TDemoScreen {
public:
    explicit TForm30(kokit::fw::TComponent* AOwner);

    kokit::TKoGetACustomPic* KoGetACustomPic1 = nullptr;
    kokit::fw::TImage* Image1 = nullptr;

    void KoButton35MouseUp(kokit::fw::TComponent* Sender);
};

} // namespace pkokit
