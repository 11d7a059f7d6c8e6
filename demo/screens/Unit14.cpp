/*
 * Screen 14 puts one TKoDialogAsk behind a TDialogScreen's entries, and answers go to
 * ShowAskResult. AskPlaced sets the texts, title, question, stroke and place before each plain
 * ask, so the plain entries never depend on what earlier entries set. The nested entry turns a
 * Cancel into a second question.
 */
#include "Unit14.h"

#include "ScreenRegistry.h"

#include <kokit/framework/Application.h>

namespace pkokit {

using namespace kokit;

namespace {

const std::string kQuestion = "您吃了吗？";

// The answer string is ignored; only OK versus Cancel is reported.
void ShowAskResult(bool ok, const std::string&) {
    fw::ShowMessage(ok ? "您点击了确定按钮" : "您点击了取消按钮");
}

const TScreenRegistration kRegistration(14, [](fw::TComponent* owner) {
    return new TForm14(owner);
});

} // namespace

TForm14::TForm14(fw::TComponent* AOwner) : TDialogScreen(AOwner, 14) {
    KoDialogAsk1 = new TKoDialogAsk(this);
    KoDialogAsk1->SetName("KoDialogAsk1");
    KoDialogAsk1->SetPlace(TPlace::PlTop);
    AddEntries({
        {"KoButton35", "调用对话框（显示在最上面）", [this] { AskPlaced(TPlace::PlTop); }},
        {"KoButton1", "调用对话框（显示在最中间）", [this] { AskPlaced(TPlace::PlCenter); }},
        {"KoButton2", "调用对话框（不支持显示在最下面）", [this] { AskPlaced(TPlace::PlBottom); }},
        {"KoButton3", "调用对话框（修改红线颜色，显示在最下面）",
         [this] { AskPlaced(TPlace::PlBottom, kRed); }},
        {"KoButton4", "调用对话框（万能调用方法）",
         [this] {
             KoDialogAsk1->Show(ShowAskResult, kQuestion, "询问", kRed, "确定", "取消",
                                TPlace::PlTop, -1);
         }},
        {"KoButton5", "调用对话框（显示多个对话框，指定显示顺序）",
         [this] {
             // The three asks use layers 0, 5 and 2 with different places and colours. The middle
             // layer is asked last.
             KoDialogAsk1->Show(ShowAskResult, kQuestion, "这是标题(最底层)", kRed, "确定", "取消",
                                TPlace::PlTop, 0);
             KoDialogAsk1->Show(ShowAskResult, kQuestion, "这是标题(最上层)", kBlue, "ok",
                                "cancel", TPlace::PlTop, 5);
             KoDialogAsk1->Show(ShowAskResult, kQuestion, "这是标题(中间层)", kGreen, "好的",
                                "算了", TPlace::PlCenter, 2);
         }},
        {"KoButton6", "调用对话框（嵌套调用）", [this] { AskNested(); }},
    });
}

void TForm14::AskPlaced(TPlace place, fw::TAlphaColor strokeColor) {
    // When no colour is given, the stroke falls back to DefaultDialogStrokeColor, so the red from
    // KoButton3 does not carry over.
    KoDialogAsk1->SetStrokeColor(strokeColor);
    KoDialogAsk1->SetOkText("确定");
    KoDialogAsk1->SetCancelText("取消");
    KoDialogAsk1->SetTitle("请您回答");
    KoDialogAsk1->SetAskText("此控件对您有帮助吗？");
    KoDialogAsk1->SetPlace(place);
    KoDialogAsk1->Show(ShowAskResult);
}

void TForm14::AskNested() {
    fw::TWeakRef<TKoDialogAsk> ask(KoDialogAsk1);
    KoDialogAsk1->Show(
        [ask](bool ok, const std::string& result) {
            // OK shows the result string. Cancel asks a follow-up question on the same component,
            // provided the weak reference still resolves.
            if (ok) {
                fw::ShowMessage("输入的内容是：" + result + "（您点击了确定按钮）");
            } else if (TKoDialogAsk* second = ask.Get()) {
                second->Show(ShowAskResult, "为什么没有学会呢？是我的例子不够详细吗？", "请您回答",
                             kGreen, "是的", "取消", TPlace::PlBottom, -1);
            }
        },
        "您学会使用这个基础框架了吗？", "请您回答", kRed, "学会了", "别的原因", TPlace::PlBottom, -1);
}

} // namespace pkokit
