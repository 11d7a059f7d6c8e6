#pragma once
// Screen 9: the progress ring. Sliders turn its start angle, sweep and thickness, a
// colour panel paints it, and a button runs it as a progress bar.

#include "DemoScreen.h"

#include <kokit/framework/ColorPanel.h>
#include <kokit/framework/Timer.h>
#include <kokit/framework/TrackBar.h>
#include <kokit/visual/KoArc.h>
#include <kokit/visual/KoButton.h>
#include <kokit/visual/KoText.h>

#include <functional>

namespace pkokit {

class TForm9 : public TDemoScreen {
public:
    explicit TForm9(kokit::fw::TComponent* AOwner);

    kokit::TKoArc* KoArc1 = nullptr;
    kokit::TKoText* Text1 = nullptr;
    kokit::TKoText* Text2 = nullptr;
    kokit::TKoText* Text3 = nullptr;
    kokit::TKoText* Text4 = nullptr;
    kokit::fw::TTrackBar* StartAngleTrackBar = nullptr;
    kokit::fw::TTrackBar* EndAngleTrackBar = nullptr;
    kokit::fw::TTrackBar* ThicknessTrackBar = nullptr;
    kokit::fw::TColorPanel* ColorPanel1 = nullptr;
    kokit::TKoButton* KoButton35 = nullptr;
    kokit::fw::TTimer* Timer1 = nullptr;

    void KoButton35MouseUp(kokit::fw::TComponent* Sender);
    void Timer1Timer(kokit::fw::TComponent* Sender);

private:
    /// A label above a slider; apply runs with the slider's value now and on every change.
    kokit::fw::TTrackBar* AddSlider(const char* name, kokit::TKoText*& label, const char* labelName,
                                    float y, float max, float value,
                                    std::function<void(float)> apply);
};

} // namespace pkokit
