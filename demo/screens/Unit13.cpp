/*
 * Screen 13 drives one TKoDialogInput through a TDialogScreen's entries, and every result goes to
 * ShowInputResult unless the nested entry intercepts it. The entries share the component and some
 * change its edit type. For that reason ShowPlaced rewrites the stroke, button texts, edit type,
 * keyboard and place before every plain show.
 */
#include "Unit13.h"

#include "ScreenRegistry.h"

#include <kokit/framework/Application.h>

namespace pkokit {

using namespace kokit;
using Keyboard = kokit::fw::TVirtualKeyboardType;

namespace {

/// The screen's usual answer: the typed text and the button pressed.
void ShowInputResult(bool ok, const std::string& text) {
    // Appends a note of which button closed the dialog to the typed text, so a cancelled input
    // still shows what was typed.
    fw::ShowMessage("输入的内容是：" + text +
                    (ok ? "（您点击了确定按钮）" : "（您点击了取消按钮）"));
}

const TScreenRegistration kRegistration(13, [](fw::TComponent* owner) {
    return new TForm13(owner);
});

} // namespace

TForm13::TForm13(fw::TComponent* AOwner) : TDialogScreen(AOwner, 13) {
    KoDialogInput1 = new TKoDialogInput(this);
    KoDialogInput1->SetName("KoDialogInput1");
    AddEntries({
        {"KoButton35", "调用对话框（显示在最上面）",
         [this] { ShowPlaced(Keyboard::DecimalNumberPad, TPlace::PlTop); }},
        {"KoButton1", "调用对话框（显示在最中间）",
         [this] { ShowPlaced(Keyboard::Default, TPlace::PlCenter); }},
        {"KoButton2", "调用对话框（不支持显示在最下面）",
         [this] { ShowPlaced(Keyboard::EmailAddress, TPlace::PlBottom); }},
        {"KoButton3", "调用对话框（修改红线颜色，显示在最下面）",
         [this] { ShowPlaced(Keyboard::Default, TPlace::PlBottom, kRed); }},
        {"KoButton4", "调用对话框（万能调用方法）",
         [this] {
             // Switches to the multi-line editor. ShowPlaced and the other entries set ETEdit back
             // before showing.
             KoDialogInput1->SetEditType(TEditType::ETMemo);
             KoDialogInput1->Show(ShowInputResult, "", "这是标题", Keyboard::Default, kRed, "确定",
                                  "取消", TPlace::PlTop, -1);
         }},
        {"KoButton5", "调用对话框（显示多个对话框，指定显示顺序）",
         [this] {
             KoDialogInput1->SetEditType(TEditType::ETEdit);
             // The layers 0, 5 and 2 need not be in order or without gaps. The dialog shown last
             // carries the middle value.
             KoDialogInput1->Show(ShowInputResult, "", "这是标题(最底层)", Keyboard::Default, kRed,
                                  "确定", "取消", TPlace::PlTop, 0);
             KoDialogInput1->Show(ShowInputResult, "", "这是标题(最上层)", Keyboard::NumberPad,
                                  kBlue, "ok", "cancel", TPlace::PlTop, 5);
             KoDialogInput1->Show(ShowInputResult, "", "这是标题(中间层)", Keyboard::NumberPad,
                                  kGreen, "好的", "算了", TPlace::PlCenter, 2);
         }},
        {"KoButton6", "调用对话框（嵌套调用）", [this] { ShowNested(); }},
    });
}

void TForm13::ShowPlaced(Keyboard keyboard, TPlace place, fw::TAlphaColor strokeColor) {
    KoDialogInput1->SetStrokeColor(strokeColor);
    KoDialogInput1->SetOkText("确定");
    KoDialogInput1->SetCancelText("取消");
    KoDialogInput1->SetEditType(TEditType::ETEdit);
    KoDialogInput1->SetKeyboardType(keyboard);
    KoDialogInput1->SetPlace(place);
    KoDialogInput1->Show(ShowInputResult);
}

void TForm13::ShowNested() {
    KoDialogInput1->SetEditType(TEditType::ETEdit);
    // The callback holds a weak reference, so if the component is gone by the time OK is pressed,
    // no second input opens.
    fw::TWeakRef<TKoDialogInput> input(KoDialogInput1);
    KoDialogInput1->Show(
        [input](bool ok, const std::string& text) {
            // Cancel reports as usual. OK reopens the same component with the typed text passed as
            // its initial text.
            if (!ok) return ShowInputResult(false, text);
            if (TKoDialogInput* second = input.Get())
                second->Show(ShowInputResult, text, "下面是您刚刚输入的内容", Keyboard::Default,
                             kRed, "确定", "取消", TPlace::PlTop, -1);
        },
        "", "请输入您要传递到第2对话框的值", Keyboard::Default, kRed, "确定", "取消", TPlace::PlTop,
        -1);
}

} // namespace pkokit
