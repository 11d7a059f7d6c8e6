#pragma once
// Screen 6: the rich text label. Outlined text with gradients, a paragraph with colour
// mark-up (in a label and in a button), and tappable labels that switch the mark-up and
// the growing height.

#include "DemoScreen.h"

#include <kokit/visual/KoButton.h>
#include <kokit/visual/KoText.h>

namespace pkokit {

class TForm6 : public TDemoScreen {
public:
    explicit TForm6(kokit::fw::TComponent* AOwner);

    kokit::TKoText* KoText6 = nullptr; // gradient outlines
    kokit::TKoText* KoText1 = nullptr; // the paragraph
    kokit::TKoButton* KoButton87 = nullptr;
    kokit::TKoText* KoText2 = nullptr; // IsHtmlText
    kokit::TKoText* KoText3 = nullptr; // AutoSize
    kokit::TKoText* KoText4 = nullptr; // the question

    void KoText2MouseUp(kokit::fw::TComponent* Sender);
    void KoText3MouseUp(kokit::fw::TComponent* Sender);
    void KoText4MouseUp(kokit::fw::TComponent* Sender);
};

} // namespace pkokit
