#pragma once
// Screen 2: the button's picture and text arrangements: pictures beside or above text,
// list rows with date and counter, outlined and recoloured pictures, a picture loaded
// from a web address, animated GIF buttons, above a tab bar.

#include "DemoScreen.h"
#include "TabBar.h"

#include <kokit/visual/KoButton.h>

#include <map>
#include <string>

namespace pkokit {

class TForm2 : public TDemoScreen {
public:
    explicit TForm2(kokit::fw::TComponent* AOwner);

    /// The entry named "KoButton<number>".
    kokit::TKoButton* KoButton(int number) const { return FButtons.at(number); }

    TTabBar TabBar;

    void KoButton1MouseUp(kokit::fw::TComponent* Sender);
    void KoButton36MouseUp(kokit::fw::TComponent* Sender);
    void KoButton75MouseUp(kokit::fw::TComponent* Sender); // stops the GIF buttons
    void KoButton76MouseUp(kokit::fw::TComponent* Sender); // plays them

private:
    struct TDef;
    kokit::TKoButton* Add(const TDef& def);
    void Restyle();

    std::map<int, kokit::TKoButton*> FButtons;
};

} // namespace pkokit
