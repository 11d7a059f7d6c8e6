#pragma once
// Screen 28: the image viewer: a given picture, the component's own picture, and nothing.

#include "../DemoScreen.h"

#include <kokit/framework/Image.h>
#include <kokit/screens/KoViewAImage.h>

namespace pkokit {

class TForm28 : public TDemoScreen {
public:
    explicit TForm28(kokit::fw::TComponent* AOwner);

    kokit::TKoViewAImage* KoViewAImage1 = nullptr;
    kokit::fw::TImage* Image1 = nullptr;
};

} // namespace pkokit
