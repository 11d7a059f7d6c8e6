/*
 * Builds screen 9 around an arc. Three sliders set its start angle, end angle and stroke
 * thickness, a colour panel sets its stroke colour, and a button runs a timer that advances its
 * value as a progress ring. Each slider updates the arc and its label through one apply function,
 * which is also called once at creation so both start from the slider's value.
 */
#include "Unit9.h"

#include "DemoStyle.h"
#include "ScreenRegistry.h"

#include <cmath>
#include <string>

namespace pkokit {

using namespace kokit;
using namespace kokit::fw;

namespace {
const TScreenRegistration registration(9, [](TComponent* owner) { return new TForm9(owner); });

constexpr char kRunCaption[] = "当进度条使用";
constexpr char kStopCaption[] = "停止进度条";
// The arc is 160 square and centred across the screen, 20 from the top; slider rows start at 200
// and are 56 apart.
constexpr float kArcSize = 160, kArcTop = 20;
constexpr float kRowLeft = 20, kLabelWidth = 280, kSliderTop = 200, kRowHeight = 56;
constexpr int kTickMs = 20;

// Rounds to the nearest integer for labels, so 89.6 shows as 90.
std::string Rounded(float v) { return std::to_string(std::lround(v)); }
} // namespace

TForm9::TForm9(TComponent* AOwner) : TDemoScreen(AOwner, 9) {
    TLoadingScope loading(this);
    const float width = kScreenWidth;

    KoArc1 = new TKoArc(this);
    KoArc1->SetName("KoArc1");
    KoArc1->SetParent(Layout_Form);
    KoArc1->SetBounds((width - kArcSize) / 2, kArcTop, kArcSize, kArcSize);
    // The percentage label fills the arc and takes the stroke colour the arc has at creation; with
    // hit testing off, the label itself takes no taps.
    Text4 = CreateLabel(this, KoArc1, "Text4", "25%", TRectF::FromSize(kArcSize, kArcSize), 28,
                        KoArc1->Stroke().Color());
    Text4->TextSettings().SetHorzAlign(TTextAlign::Center);
    Text4->SetHitTest(false);

    StartAngleTrackBar = AddSlider("StartAngleTrackBar", Text1, "Text1", kSliderTop, 360, 0,
                                   [this](float v) {
                                       KoArc1->SetStartAngle(v);
                                       Text1->SetText("StartAngle:" + Rounded(v));
                                   });
    EndAngleTrackBar = AddSlider("EndAngleTrackBar", Text2, "Text2", kSliderTop + kRowHeight, 360,
                                 90, [this](float v) {
                                     KoArc1->SetEndAngle(v);
                                     Text2->SetText("EndAngle:" + Rounded(v));
                                 });
    ThicknessTrackBar = AddSlider("ThicknessTrackBar", Text3, "Text3", kSliderTop + 2 * kRowHeight,
                                  20, 8, [this](float v) {
                                      KoArc1->Stroke().SetThickness(v);
                                      Text3->SetText("Stroke.Thickness:" + Rounded(v));
                                  });

    ColorPanel1 = new TColorPanel(this);
    ColorPanel1->SetName("ColorPanel1");
    ColorPanel1->SetParent(Layout_Form);
    ColorPanel1->SetUseAlpha(false);
    // The panel sits below the third slider row, at 200 + 3 × 56 + 4 = 372.
    const float panelTop = kSliderTop + 3 * kRowHeight + 4;
    ColorPanel1->SetBounds(kRowLeft, panelTop, width - 2 * kRowLeft, 150);
    ColorPanel1->SetColor(TAlphaColors::White);
    ColorPanel1->OnChange = [this](TComponent*) { KoArc1->Stroke().SetColor(ColorPanel1->Color()); };

    KoButton35 = CreateEntryButton(this, Layout_Form, "KoButton35", kRunCaption, width - 4 * kEntryMargin);
    // The button sits 16 below the 150-high panel, at 372 + 150 + 16 = 538.
    KoButton35->SetPosition({2 * kEntryMargin, panelTop + 150 + 16});
    KoButton35->OnMouseUp = [this](TComponent* s, TMouseButton, TShiftState, float, float) {
        KoButton35MouseUp(s);
    };

    Timer1 = new TTimer(this);
    Timer1->SetName("Timer1");
    Timer1->SetInterval(kTickMs);
    Timer1->SetEnabled(false);
    Timer1->OnTimer = [this](TComponent* s) { Timer1Timer(s); };
}

// The label is created first through the reference parameter, so Text1, Text2 or Text3 is already
// set when apply first runs and writes to it.
TTrackBar* TForm9::AddSlider(const char* name, TKoText*& label, const char* labelName, float y,
                             float max, float value, std::function<void(float)> apply) {
    label = CreateLabel(this, Layout_Form, labelName, "", {kRowLeft, y, kRowLeft + kLabelWidth, y + 20});
    auto* slider = new TTrackBar(this);
    slider->SetName(name);
    slider->SetParent(Layout_Form);
    slider->SetBounds(kRowLeft - 4, y + 20, kScreenWidth - 2 * kRowLeft + 8, 32);
    slider->SetMax(max);
    slider->SetValue(value);
    slider->OnChange = [slider, apply](TComponent*) { apply(slider->Value()); };
    // The first apply sets the arc and the label without waiting for a change event.
    apply(value);
    return slider;
}

void TForm9::KoButton35MouseUp(TComponent*) {
    TKoTextP& caption = KoButton35->KoText1();
    // The caption is the running state: the stop caption means the timer is on, so a tap switches
    // the timer and the caption together.
    const bool running = caption.Text() == kStopCaption;
    Timer1->SetEnabled(!running);
    caption.SetText(running ? kRunCaption : kStopCaption);
}

// Each 20 ms tick adds 1 to the value. Once it reaches Max, the next tick sets it to 0 and then 1,
// so the label wraps to 1%.
void TForm9::Timer1Timer(TComponent*) {
    if (KoArc1->Value() >= KoArc1->Max()) KoArc1->SetValue(0);
    KoArc1->SetValue(KoArc1->Value() + 1);
    Text4->SetText(Rounded(KoArc1->Value()) + "%");
}

} // namespace pkokit
