/*
 * Screen 17 drives one TKoDialogSelectList from a TDialogScreen's entries through two local
 * helpers. nationalities reloads the long list with its default, title and cancel colours. choose
 * loads a short list and passes the title, default and colours to Show. Every entry replaces the
 * shared string list before showing, so no entry depends on the one before. The quick-menu entry
 * sends its pick to RunQuickMenu instead.
 */
#include "Unit17.h"

#include "ScreenRegistry.h"

#include <kokit/core/Helpers.h>
#include <kokit/framework/Application.h>

#include <string>
#include <vector>

namespace pkokit {

using namespace kokit;

namespace {

constexpr fw::TAlphaColor kListText = 0xFF9E8042;
constexpr fw::TAlphaColor kCancelText = 0xFFFF6347;
constexpr fw::TAlphaColor kCancelFill = 0xFFFCFCFC;
constexpr fw::TAlphaColor kCancelStroke = 0xFFBDBDBD;
constexpr fw::TAlphaColor kWhite = 0xFFFFFFFF;

/// The component's list as designed: forty-three nationalities, the first five with codes.
const std::vector<std::string> kNationalities{
    "汉族=1",   "蒙古族=2", "回族=3",   "藏族=4",     "维吾尔族=5", "苗族",     "彝族",
    "壮族",     "布依族",   "朝鲜族",   "满族",       "侗族",       "瑶族",     "白族",
    "土家族",   "哈尼族",   "哈萨克族", "傣族",       "黎族",       "傈僳族",   "佤族",
    "畲族",     "高山族",   "拉祜族",   "水族",       "东乡族",     "纳西族",   "景颇族",
    "柯尔克孜族", "土族",   "达斡尔族", "仫佬族",     "羌族",       "布朗族",   "撒拉族",
    "毛南族",   "仡佬族",   "锡伯族",   "阿昌族",     "普米族",     "塔吉克族", "怒族",
    "门巴族"};

void ShowChoice(const std::string& line) {
    // Nothing is shown for an empty line.
    if (!line.empty()) fw::ShowMessage(line);
}

void RunQuickMenu(const std::string& line) {
    // Matches the exact quick-menu captions; any other line does nothing.
    if (line == "退出程序") TerminateApplication();
    else if (line == "让程序退到后台") CloseMainForm();
    else if (line == "点击购买本demo") fw::ShowMessage("敬请期待");
}

const TScreenRegistration kRegistration(17, [](fw::TComponent* owner) {
    return new TForm17(owner);
});

} // namespace

TForm17::TForm17(fw::TComponent* AOwner) : TDialogScreen(AOwner, 17) {
    KoDialogSelectList1 = new TKoDialogSelectList(this);
    KoDialogSelectList1->SetName("KoDialogSelectList1");
    // The list is loaded here too, so the component holds it before any entry runs.
    KoDialogSelectList1->SetSelectStringlist(kNationalities);
    auto* d = KoDialogSelectList1;
    // Captures the component pointer, not this. The caller picks the cancel button's fill, text
    // and stroke colours.
    const auto nationalities = [d](fw::TAlphaColor fill, fw::TAlphaColor text, fw::TAlphaColor stroke) {
        d->SetSelectStringlist(kNationalities);
        d->SetDefaltSelectString("汉族");
        d->SetCancelText("取消");
        d->SetTitle("请选择民族");
        d->SetCancelFillColor(fill);
        d->SetCancelTextColor(text);
        d->SetCancelStrokeColor(stroke);
        d->Show(ShowChoice);
    };
    const auto choose = [d](std::vector<std::string> lines, const std::string& title,
                            const std::string& defaultLine) {
        d->SetSelectStringlist(lines);
        d->SetCancelTextColor(kCancelText);
        // nullptr fills the argument between title and default. The list text, cancel fill and
        // stroke use this file's colours, and the layer is -1.
        d->Show(ShowChoice, title, nullptr, defaultLine, "取消", kListText, kCancelFill,
                kCancelStroke, -1);
    };
    AddEntries({
        {"KoButton35", "调用对话框(选择民族)",
         [nationalities] { nationalities(kCancelFill, kCancelText, kCancelStroke); }},
        {"KoButton3", "调用对话框（修改颜色）",
         [nationalities] { nationalities(kRed, kWhite, kWhite); }},
        {"KoButton4", "调用对话框（万能调用方法，2选1）",
         [choose] { choose({"男", "女"}, "请选择性别", "女"); }},
        {"KoButton6", "调用对话框（万能调用方法，3选1）",
         [choose] { choose({"喜欢", "不喜欢", "弃权不选择"}, "您喜欢此控件吗？", "喜欢"); }},
        {"KoButton2", "调用对话框（显示为快捷菜单）",
         [d] {
             // The menu replaces the list like the other entries do, and RunQuickMenu matches its
             // picks by text.
             d->SetSelectStringlist({"退出程序", "让程序退到后台", "点击购买本demo", "打开支付宝"});
             d->SetTitle("");
             // An empty title argument stands for the (now empty) Title property.
             d->Show(RunQuickMenu, "", nullptr, "", "取消", kListText, kCancelFill, kCancelStroke, -1);
         }},
    });
}

} // namespace pkokit
