/*
 * Screen 16 shows a slide-select dialog in several column layouts, each described by a text
 * string, and reports the choice through ShowChoice closures. ShowHoursAndMinutes sets the texts,
 * title and layout again before each plain show, because the all-argument entries pass their own
 * layouts.
 */
#include "Unit16.h"

#include "ScreenRegistry.h"

#include <kokit/framework/Application.h>

namespace pkokit {

using namespace kokit;

namespace {

/// Shows OK's choice after prefix, or "取消".
TDialogProc ShowChoice(std::string prefix) {
    // The prefix is moved into the closure, so each returned callback owns its own text.
    return [prefix = std::move(prefix)](bool ok, const std::string& choice) {
        fw::ShowMessage(ok ? prefix + choice : "取消");
    };
}

const TScreenRegistration kRegistration(16, [](fw::TComponent* owner) {
    return new TForm16(owner);
});

} // namespace

TForm16::TForm16(fw::TComponent* AOwner) : TDialogScreen(AOwner, 16) {
    KoDialogSlideSelect1 = new TKoDialogSlideSelect(this);
    KoDialogSlideSelect1->SetName("KoDialogSlideSelect1");
    AddEntries({
        {"KoButton35", "调用对话框", [this] { ShowHoursAndMinutes(DefaultDialogStrokeColor); }},
        {"KoButton3", "调用对话框（修改红线颜色）", [this] { ShowHoursAndMinutes(kRed); }},
        {"KoButton4", "调用对话框（万能调用方法）",
         [this] {
             // The layout string has four bracketed ranges followed by a group of four numbers,
             // one per range. The year layout below has five of each.
             KoDialogSlideSelect1->Show(ShowChoice("您选择的月日时分是："),
                                        "(1,12),(1,31),(0,23),(0,59),(10,13,16,30)",
                                        "请选择月日时分", kRed, "确定", "取消", -1);
         }},
        {"KoButton6", "调用对话框（万能调用方法）",
         [this] {
             KoDialogSlideSelect1->Show(
                 ShowChoice("您选择的年月日时分是："),
                 "(1990,2050),(1,12),(1,31),(0,23),(0,59),(2021,10,13,16,30)", "请选择年月日时分",
                 kRed, "确定", "取消", -1);
         }},
    });
}

void TForm16::ShowHoursAndMinutes(fw::TAlphaColor strokeColor) {
    KoDialogSlideSelect1->SetStrokeColor(strokeColor);
    KoDialogSlideSelect1->SetOkText("确定");
    KoDialogSlideSelect1->SetCancelText("取消");
    KoDialogSlideSelect1->SetTitle("请选择时分");
    // Two ranges and a two-number group, following the same pattern.
    KoDialogSlideSelect1->SetDefinedText("(0,23),(0,59),(16,30)");
    KoDialogSlideSelect1->Show(ShowChoice("您选择的时分是："));
}

} // namespace pkokit
