/*
 * Screen 15 wires one TKoDialogCalendar into a TDialogScreen's entries and reports picks through
 * ShowDateResult. The plain entries go through ShowWithColor, which sets the texts, title and
 * opening date again before each show. The nested entry feeds the first pick into a second
 * calendar as its starting date.
 */
#include "Unit15.h"

#include "ScreenRegistry.h"

#include <kokit/framework/Application.h>

namespace pkokit {

using namespace kokit;

namespace {

constexpr const char* kOpeningDate = "2023-02-13";

void ShowDateResult(bool ok, const std::string& date) {
    // On OK, the picked date string follows the prefix; on Cancel, only the cancel word is shown.
    fw::ShowMessage(ok ? "您选择的日期是：" + date : "取消");
}

const TScreenRegistration kRegistration(15, [](fw::TComponent* owner) {
    return new TForm15(owner);
});

} // namespace

TForm15::TForm15(fw::TComponent* AOwner) : TDialogScreen(AOwner, 15) {
    KoDialogCalendar1 = new TKoDialogCalendar(this);
    KoDialogCalendar1->SetName("KoDialogCalendar1");
    KoDialogCalendar1->SetDefaltInputDateText(kOpeningDate);
    AddEntries({
        {"KoButton35", "调用对话框", [this] { ShowWithColor(DefaultDialogStrokeColor); }},
        {"KoButton3", "调用对话框（修改红线颜色）", [this] { ShowWithColor(kRed); }},
        {"KoButton4", "调用对话框（万能调用方法）",
         [this] {
             // Unlike the other dialogs, this Show takes no place. Its arguments run from the
             // starting date to the layer.
             KoDialogCalendar1->Show(ShowDateResult, "2022-01-01", "询问", kRed, "确定", "取消", -1);
         }},
        {"KoButton5", "调用对话框（显示多个对话框，指定显示顺序）",
         [this] {
             KoDialogCalendar1->Show(ShowDateResult, "2022-01-01", "这是标题(最底层)", kRed, "确定",
                                     "取消", 0);
             KoDialogCalendar1->Show(ShowDateResult, "2023-01-01", "这是标题(最上层)", kBlue, "ok",
                                     "cancel", 5);
             KoDialogCalendar1->Show(ShowDateResult, "2024-01-01", "这是标题(中间层)", kGreen,
                                     "好的", "算了", 2);
         }},
        {"KoButton6", "调用对话框（嵌套调用）", [this] { ShowNested(); }},
    });
}

void TForm15::ShowWithColor(fw::TAlphaColor strokeColor) {
    KoDialogCalendar1->SetStrokeColor(strokeColor);
    KoDialogCalendar1->SetOkText("确定");
    KoDialogCalendar1->SetCancelText("取消");
    KoDialogCalendar1->SetTitle("请您选择日期");
    KoDialogCalendar1->SetDefaltInputDateText(kOpeningDate);
    KoDialogCalendar1->Show(ShowDateResult);
}

void TForm15::ShowNested() {
    fw::TWeakRef<TKoDialogCalendar> calendar(KoDialogCalendar1);
    KoDialogCalendar1->Show(
        [calendar](bool ok, const std::string& date) {
            // Cancel stops here. After OK, the pick is shown first and then opens a second
            // calendar starting on that date, provided the weak reference still resolves.
            if (!ok) return fw::ShowMessage("您点击了取消按钮");
            fw::ShowMessage("选择的日期是：" + date + "（这日期将作为下面日期的默认选择日期）");
            if (TKoDialogCalendar* second = calendar.Get())
                second->Show(ShowDateResult, date, "请选择新日期", kGreen, "确定", "取消", -1);
        },
        "2022-01-01", "请选择日期", kRed, "确定", "取消", -1);
}

} // namespace pkokit
