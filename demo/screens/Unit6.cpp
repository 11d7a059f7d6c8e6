/*
 * Builds screen 6 with a heading that has gradient fill and outline, and a paragraph with colour
 * mark-up shown both in a label and inside a button. Three tappable labels are created in one loop
 * from the options table. The first two flip the paragraph label's IsHtmlText and AutoSize on each
 * tap, and the third shows a thank-you message.
 */
#include "Unit6.h"

#include "DemoStyle.h"
#include "ScreenRegistry.h"

#include <kokit/framework/Application.h>

namespace pkokit {

using namespace kokit;
using namespace kokit::fw;

namespace {
const TScreenRegistration registration(6, [](TComponent* owner) { return new TForm6(owner); });

constexpr char kOutlined[] = "我是彩色填充文字，how nice you are，你喜欢吗？";
constexpr char kParagraph[] =
    "Kokit的TKoText控件支持<font color=\"#E33636\">彩色标记文字</font>，"
    "一段文字里可以有多种颜色；打开AutoSize后，控件的高度随换行后的文字增长，"
    "并多留出三行的位置。<font color=\"#3675E3\">点一下下面的选项试试看。</font>";
constexpr TAlphaColor kTomato = 0xFFFF6347, kRoyalBlue = 0xFF4169E1;
// Content spans the screen width less 10 points on each side.
constexpr float kLeft = 10, kWidth = kScreenWidth - 2 * kLeft;
// Passed to SetNextEnableDelay for the two toggle labels; the question label gets 0.
constexpr int kToggleDelayMs = 200;

// Horizontal two-stop gradient, from at the left (0, 0) to to at the right (1, 0).
TGradient Across(TAlphaColor from, TAlphaColor to) {
    TGradient g;
    g.StartPosition = {0, 0};
    g.StopPosition = {1, 0};
    g.Points = {{from, 0}, {to, 1}};
    return g;
}

// Field points at the TForm6 member that receives the created label, and Tap at its handler, so
// one loop can build and wire all three labels.
struct TOption {
    TKoText* TForm6::*Field;
    const char* Name;
    const char* Caption;
    void (TForm6::*Tap)(TComponent*);
    int Delay;
};
} // namespace

TForm6::TForm6(TComponent* AOwner) : TDemoScreen(AOwner, 6) {
    TLoadingScope loading(this);

    KoText6 = CreateLabel(this, Layout_Form, "KoText6", kOutlined, {kLeft, 10, kLeft + kWidth, 130}, 28);
    KoText6->TextSettings().SetWordWrap(true);
    KoText6->Fill().SetKind(TBrushKind::Gradient);
    KoText6->Fill().SetGradient(Across(kTomato, 0xFF09980E));
    KoText6->Stroke().SetKind(TBrushKind::Gradient);
    KoText6->Stroke().SetGradient(Across(0xFF1140F9, 0xFFBF0A0A));

    KoText1 = CreateLabel(this, Layout_Form, "KoText1", kParagraph, {kLeft, 140, kLeft + kWidth, 240}, 15);
    KoText1->TextSettings().SetWordWrap(true);
    KoText1->TextSettings().SetVertAlign(TTextAlign::Leading);

    KoButton87 = CreateButton(this, Layout_Form, "KoButton87", TButtonMode::bmOneText, kWidth, 110);
    KoButton87->SetPosition({kLeft, 340});
    SetSlotText(KoButton87->KoText1(), kParagraph, 14, kEntryTextColor, TTextAlign::Leading, true);
    KoButton87->KoText1().SetBoundsRect({10, 6, kWidth - 10, 104});
    SetSolidFill(*KoButton87, 0xFFF3F8FC);
    KoButton87->Stroke().SetColor(0xFFCFE3F2);
    KoButton87->SetXRadius(10);
    KoButton87->SetYRadius(10);

    const TOption options[] = {
        {&TForm6::KoText2, "KoText2", "IsHtmlText", &TForm6::KoText2MouseUp, kToggleDelayMs},
        {&TForm6::KoText3, "KoText3", "AutoSize", &TForm6::KoText3MouseUp, kToggleDelayMs},
        {&TForm6::KoText4, "KoText4", "请告诉我们，选择此控件的理由", &TForm6::KoText4MouseUp, 0},
    };
    float top = 460;
    for (const TOption& option : options) {
        TKoText* label = CreateLabel(this, Layout_Form, option.Name, option.Caption,
                                     {kLeft, top, kLeft + kWidth, top + 36}, 16, kRoyalBlue);
        label->SetNextEnableDelay(option.Delay);
        label->SetPressDistance(1);
        label->SetPressOpacity(0.6f);
        label->SetMouseEnterTextColor(kTomato);
        // The handler pointer is copied into the closure because options is a local array that is
        // gone once the constructor returns.
        label->OnMouseUp = [this, tap = option.Tap](TComponent* s, TMouseButton, TShiftState, float,
                                                    float) { (this->*tap)(s); };
        // Stores the label into the member named by the row, such as KoText2 for the first row.
        this->*option.Field = label;
        // Rows are 36 tall with 8-point gaps, giving tops 460, 504 and 548.
        top += 44;
    }
    // The question label, unlike the two toggles, uses the entry text colour and turns royal blue
    // on mouse enter.
    KoText4->SetMouseEnterTextColor(kRoyalBlue);
    KoText4->TextSettings().SetFontColor(kEntryTextColor);
}

// Each tap inverts the current setting, so two taps restore it.
void TForm6::KoText2MouseUp(TComponent*) { KoText1->SetIsHtmlText(!KoText1->IsHtmlText()); }

void TForm6::KoText3MouseUp(TComponent*) { KoText1->SetAutoSize(!KoText1->AutoSize()); }

void TForm6::KoText4MouseUp(TComponent*) { ShowMessage("谢谢"); }

} // namespace pkokit
