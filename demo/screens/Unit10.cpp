/*
 * Builds the signature-pad screen at fixed coordinates in Layout_Form: a rounded frame holding the
 * pad, three equal buttons beneath it, a caption, a second frame holding the picture, and a colour
 * panel at the bottom. Button wires each button to a TForm10 member. The take button copies the
 * pad's bitmap into the picture, and the colour panel's change handler sets the pad's ink.
 */
#include "Unit10.h"

#include "DemoStyle.h"
#include "ScreenRegistry.h"

namespace pkokit {

using namespace kokit;
using namespace kokit::fw;

namespace {
// Registers the factory for screen number 10 during static initialisation.
const TScreenRegistration registration(10, [](TComponent* owner) { return new TForm10(owner); });

constexpr TAlphaColor kInkGreen = 0xFF008000;
constexpr TAlphaColor kTomato = 0xFFFF6347;
constexpr TAlphaColor kFrameStroke = 0xFFC0C0C0;
// Everything is stacked vertically: pad 10–210, buttons 220–260, caption 272–316, picture 320–470,
// panel 480–640.
constexpr float kLeft = 10, kWidth = kScreenWidth - 2 * kLeft;
constexpr float kPadTop = 10, kPadHeight = 200;
constexpr float kButtonsTop = 220, kButtonHeight = 40, kGap = 10;
constexpr float kPictureTop = 320, kPictureHeight = 150;
constexpr float kPanelTop = 480, kPanelHeight = 160;

TRectangle* Frame(TComponent* owner, TFmxObject* parent, const char* name, TRectF bounds) {
    auto* frame = new TRectangle(owner);
    frame->SetName(name);
    frame->SetParent(parent);
    frame->SetBounds(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    frame->Fill().SetColor(TAlphaColors::White);
    frame->Stroke().SetColor(kFrameStroke);
    frame->SetXRadius(8);
    frame->SetYRadius(8);
    return frame;
}

using THandler = void (TForm10::*)(TComponent*);

// Creates an entry button at bounds and makes its mouse-up call handler on form with the sender.
// Because form is held by reference, it must outlive the button.
TKoButton* Button(TForm10& form, TFmxObject* parent, const char* name, const char* caption,
                  TRectF bounds, THandler handler) {
    TKoButton* button = CreateEntryButton(&form, parent, name, caption, bounds.Width(), bounds.Height());
    button->SetPosition(bounds.TopLeft());
    button->OnMouseUp = [&form, handler](TComponent* s, TMouseButton, TShiftState, float, float) {
        (form.*handler)(s);
    };
    return button;
}
} // namespace

TForm10::TForm10(TComponent* AOwner) : TDemoScreen(AOwner, 10) {
    TLoadingScope loading(this);
    Rectangle1 = Frame(this, Layout_Form, "Rectangle1", {{kLeft, kPadTop}, kWidth, kPadHeight});
    KoSignaturePad1 = new TKoSignaturePad(this);
    KoSignaturePad1->SetName("KoSignaturePad1");
    KoSignaturePad1->SetParent(Rectangle1);
    KoSignaturePad1->SetMargins({2, 2, 2, 2});
    KoSignaturePad1->SetAlign(TAlignLayout::Client);
    KoSignaturePad1->SetSignColor(kInkGreen);

    // Three equal widths share the row with two gaps. If kScreenWidth were 320, kWidth would be
    // 300 and each third (300 − 20) / 3 ≈ 93.3, putting the buttons at x 10, 113.3 and 216.7.
    const float third = (kWidth - 2 * kGap) / 3;
    KoButton35 = Button(*this, Layout_Form, "KoButton35", "清除重新签字",
                        {{kLeft, kButtonsTop}, third, kButtonHeight}, &TForm10::KoButton35MouseUp);
    KoButton2 = Button(*this, Layout_Form, "KoButton2", "撤销一笔",
                       {{kLeft + third + kGap, kButtonsTop}, third, kButtonHeight},
                       &TForm10::KoButton2MouseUp);
    KoButton1 = Button(*this, Layout_Form, "KoButton1", "签字完毕",
                       {{kLeft + 2 * (third + kGap), kButtonsTop}, third, kButtonHeight},
                       &TForm10::KoButton1MouseUp);
    CreateLabel(this, Layout_Form, "Text1", "签名图片：",
                {kLeft, kButtonsTop + kButtonHeight + 12, kLeft + kWidth, kPictureTop - 4}, 13,
                0xFF888888);

    Rectangle2 = Frame(this, Layout_Form, "Rectangle2", {{kLeft, kPictureTop}, kWidth, kPictureHeight});
    Image1 = new TImage(this);
    Image1->SetName("Image1");
    Image1->SetParent(Rectangle2);
    Image1->SetMargins({4, 4, 4, 4});
    Image1->SetAlign(TAlignLayout::Client);

    ColorPanel1 = new TColorPanel(this);
    ColorPanel1->SetName("ColorPanel1");
    ColorPanel1->SetParent(Layout_Form);
    ColorPanel1->SetUseAlpha(false);
    ColorPanel1->SetBounds(kLeft, kPanelTop, kWidth, kPanelHeight);
    // The panel starts at tomato while the pad inks green. OnChange is assigned only after this
    // call, so the pad keeps its green until the user picks a colour.
    ColorPanel1->SetColor(kTomato);
    ColorPanel1->OnChange = [this](TComponent*) {
        KoSignaturePad1->SetSignColor(ColorPanel1->Color());
    };
}

void TForm10::KoButton35MouseUp(TComponent*) { KoSignaturePad1->clear(); }

void TForm10::KoButton2MouseUp(TComponent*) { KoSignaturePad1->Undo(); }

void TForm10::KoButton1MouseUp(TComponent*) {
    // If the pad returns no bitmap, the picture keeps what it showed before.
    if (const TBitmap* signature = KoSignaturePad1->FSignatureBitmap())
        Image1->SetBitmap(*signature);
}

} // namespace pkokit
