#pragma once
// Screen 3: the button as check box, radio groups in several looks, progress bars driven
// by a timer, a quantity stepper and unit choices, above a tab bar.

#include "DemoScreen.h"
#include "TabBar.h"

#include <kokit/framework/Timer.h>
#include <kokit/visual/KoButton.h>

#include <map>
#include <string>

namespace pkokit {

class TForm3 : public TDemoScreen {
public:
    explicit TForm3(kokit::fw::TComponent* AOwner);

    /// The entry named "KoButton<number>".
    kokit::TKoButton* KoButton(int number) const { return FButtons.at(number); }

    TTabBar TabBar;
    kokit::fw::TTimer* Timer1 = nullptr;

    void KoButton8MouseUp(kokit::fw::TComponent* Sender);
    void KoButton11MouseUp(kokit::fw::TComponent* Sender);
    void Timer1Timer(kokit::fw::TComponent* Sender);

private:
    void BuildChecksAndGroups();
    void BuildProgressBars();
    void BuildStepperAndUnits();
    kokit::TKoButton* Add(int number, kokit::TButtonMode mode, kokit::fw::TRectF bounds,
                          const std::string& caption);

    std::map<int, kokit::TKoButton*> FButtons;
};

} // namespace pkokit
