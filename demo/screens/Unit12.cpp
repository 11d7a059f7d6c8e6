/*
 * Screen 12 registers itself and fills a TDialogScreen with entries that all call the one
 * TKoDialogMessage component. Plain entries go through ShowPlaced, which sets the place property
 * and then shows with the remaining arguments left empty. The other entries pass everything to
 * Show, including a layer.
 */
#include "Unit12.h"

#include "ScreenRegistry.h"

namespace pkokit {

using namespace kokit;

namespace {

const std::string kShortText = "这是一个有意思的消息提示框";
const std::string kLongText = "这是一个有意思的消息提示框。这里显示一个超长文本："
                              "\n打开新窗口"
                              "\nif (Form2 == nullptr)"
                              "\n    Form2 = new TForm2(Application);"
                              "\nForm2->Show();"
                              "\nForm2->BringToFront();"
                              "\nreturn;";
const std::string kUniversalText = "这是一个有意思的消息提示框，这是显示的消息内容";
constexpr fw::TAlphaColor kOlive = 0xFF808000;

const TScreenRegistration kRegistration(12, [](fw::TComponent* owner) {
    return new TForm12(owner);
});

} // namespace

TForm12::TForm12(fw::TComponent* AOwner) : TDialogScreen(AOwner, 12) {
    KoDialogMessage1 = new TKoDialogMessage(this);
    KoDialogMessage1->SetName("KoDialogMessage1");
    AddEntries({
        {"KoButton35", "调用对话框（显示在最上面）",
         [this] { ShowPlaced(TPlace::PlTop, kLongText); }},
        {"KoButton1", "调用对话框（显示在最中间）",
         [this] { ShowPlaced(TPlace::PlCenter, kShortText); }},
        {"KoButton2", "调用对话框（显示在最下面）",
         [this] { ShowPlaced(TPlace::PlBottom, kShortText); }},
        {"KoButton3", "调用对话框（修改红线颜色，显示在最下面）",
         [this] {
             // ShowPlaced never resets the stroke colour, so once this entry runs, the red stays
             // on the component for the plain entries after it.
             KoDialogMessage1->SetStrokeColor(kRed);
             ShowPlaced(TPlace::PlBottom, kShortText);
         }},
        {"KoButton4", "调用对话框（万能调用方法）",
         [this] {
             KoDialogMessage1->Show(kUniversalText, "这是标题", kGreen, "知道了", TPlace::PlBottom,
                                    true, -1);
         }},
        {"KoButton5", "调用对话框（显示多个对话框，指定显示顺序）",
         [this] {
             // Each message gets its own layer, 0, 1 then 2, along with its own colour and button
             // text.
             KoDialogMessage1->Show(kUniversalText + "，在最低层", "这是标题", kGreen, "知道了",
                                    TPlace::PlBottom, true, 0);
             KoDialogMessage1->Show(kUniversalText + "，在中间层", "这是标题", kRed, "ok",
                                    TPlace::PlBottom, true, 1);
             KoDialogMessage1->Show(kUniversalText + "，在最上层", "这是标题", kOlive, "好的",
                                    TPlace::PlBottom, true, 2);
         }},
    });
}

void TForm12::ShowPlaced(TPlace place, const std::string& text) {
    KoDialogMessage1->SetPlace(place);
    // The empty strings, zero colour and TPlace::PlError stand for the omitted title, colour,
    // button text and place. The place just set on the component therefore applies.
    KoDialogMessage1->Show(text, "", 0, "", TPlace::PlError, true);
}

} // namespace pkokit
