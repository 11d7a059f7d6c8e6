#pragma once
// Screen 10: the signature pad. Sign in the frame, then clear, undo the last stroke or
// take the signature into the picture below; the colour panel picks the ink.

#include "DemoScreen.h"

#include <kokit/framework/ColorPanel.h>
#include <kokit/framework/Image.h>
#include <kokit/framework/Rectangle.h>
#include <kokit/visual/KoButton.h>
#include <kokit/visual/KoSignaturePad.h>

namespace pkokit {

class TForm10 : public TDemoScreen {
public:
    explicit TForm10(kokit::fw::TComponent* AOwner);

    kokit::fw::TRectangle* Rectangle1 = nullptr;
    kokit::TKoSignaturePad* KoSignaturePad1 = nullptr;
    kokit::TKoButton* KoButton35 = nullptr; // clear
    kokit::TKoButton* KoButton1 = nullptr;  // take the signature
    kokit::TKoButton* KoButton2 = nullptr;  // undo
    kokit::fw::TRectangle* Rectangle2 = nullptr;
    kokit::fw::TImage* Image1 = nullptr;
    kokit::fw::TColorPanel* ColorPanel1 = nullptr;

    void KoButton35MouseUp(kokit::fw::TComponent* Sender);
    void KoButton1MouseUp(kokit::fw::TComponent* Sender);
    void KoButton2MouseUp(kokit::fw::TComponent* Sender);
};

} // namespace pkokit
