/*
 * Builds demo screen 18, which shows a multi-select list dialog in several ways. The constructor
 * creates the dialog and a hidden image that holds a tick bitmap. It then adds entries whose
 * handlers fill the dialog's items and pre-ticked defaults and open it, either through the short
 * Show or the many-argument one. Each answer arrives as a pointer to the chosen lines, and a null
 * pointer makes the handler show nothing. The nested entry opens the same dialog component a
 * second time from inside the first answer, so its lists are reloaded before the second Show.
 */
#include "Unit18.h"

#include "ScreenRegistry.h"

#include <kokit/core/BuiltinIcons.h>
#include <kokit/framework/Application.h>

#include <string>
#include <vector>

namespace pkokit {

using namespace kokit;

namespace {

using TLines = std::vector<std::string>;

constexpr fw::TAlphaColor kListText = 0xFF9E8042;
constexpr fw::TAlphaColor kCancelFill = 0xFFFCFCFC;
constexpr fw::TAlphaColor kCancelStroke = 0xFFBDBDBD;
constexpr fw::TAlphaColor kCancelText = 0xFFFF6347;
constexpr fw::TAlphaColor kWhite = 0xFFFFFFFF;

const TLines kNations{"乌孜别克族=1001", "俄罗斯族=1002", "鄂温克族=1003", "德昂族=1004",
                      "保安族=1005",     "裕固族=1006",   "京族=1007",     "塔塔尔族=1008",
                      "独龙族=1009",     "鄂伦春族=1010", "赫哲族=1011",   "其他=1012",
                      "外国血统=1013"};
const TLines kHobbies{"唱歌=01", "泡妞=02",     "跳舞=03",   "飚车=04",
                      "看电影=05", "打高尔夫=06", "超级宅", "打各种游戏"};

// Puts a newline after every line, including the last. For example {"a", "b"} gives "a\nb\n", and
// an empty list gives an empty string.
std::string Joined(const TLines& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

// A null list shows no message at all, not even an empty one.
void ShowLines(const TLines* lines) {
    if (lines) fw::ShowMessage(Joined(*lines));
}

// Static registration that pairs screen number 18 with a factory building TForm18 under the given
// owner.
const TScreenRegistration kRegistration(18, [](fw::TComponent* owner) {
    return new TForm18(owner);
});

} // namespace

TForm18::TForm18(fw::TComponent* AOwner) : TDialogScreen(AOwner, 18) {
    KoDialogMultiSelectList1 = new TKoDialogMultiSelectList(this);
    KoDialogMultiSelectList1->SetName("KoDialogMultiSelectList1");
    Image1 = new fw::TImage(this);
    Image1->SetName("Image1");
    Image1->SetVisible(false);
    // The tick is copied into Image1 only when the built-in lookup returns a bitmap.
    if (auto tick = BuiltinIconBitmap(TBuiltinIcon::Tick)) Image1->SetBitmap(*tick);
    auto* d = KoDialogMultiSelectList1;
    // Loads both the items and the ones ticked on opening. Defaults are written as the full
    // "name=code" strings so they match items exactly.
    const auto lists = [d](const TLines& lines, const TLines& defaults) {
        d->SetSelectStringlist(lines);
        d->SetDefaltSelectStringlist(defaults);
    };
    // Wraps the many-argument Show: title, cancel text, list and cancel colours, and an optional
    // tick. When ownTick is false, nullptr is passed in place of Image1's bitmap.
    const auto full = [d, this](TMultiSelectListProc proc, bool ownTick) {
        // Taken when the dialog opens, so the address passed is that of Image1's current bitmap.
        const fw::TBitmap& tick = Image1->Bitmap();
        d->Show(std::move(proc), "请选择民族", nullptr, nullptr, "取消", kListText, kCancelFill,
                kCancelStroke, ownTick ? &tick : nullptr, -1);
    };
    AddEntries({
        {"KoButton35", "调用对话框(选择民族)",
         [=] {
             lists(kNations, {"俄罗斯族=1002", "乌孜别克族=1001"});
             d->Show(ShowLines);
         }},
        {"KoButton3", "调用对话框（修改颜色）",
         [=] {
             lists(kNations, {"俄罗斯族=1002", "乌孜别克族=1001"});
             d->SetCancelText("取消");
             d->SetTitle("请选择民族");
             d->SetCancelFillColor(kRed);
             d->SetCancelTextColor(kWhite);
             d->SetCancelStrokeColor(kWhite);
             d->Show(ShowLines);
         }},
        {"KoButton4", "调用对话框（万能调用方法）",
         [=] {
             lists(kNations, {"德昂族=1004", "独龙族=1009", "赫哲族=1011"});
             full(ShowLines, false);
         }},
        {"KoButton6", "调用对话框（万能调用方法）",
         [=] {
             // Indices 0, 1, 2 and 10, 11, 12 are the first three and last three of the 13
             // nations. Both defaults come from those last three, so they appear in the list.
             lists({kNations[0], kNations[1], kNations[2], kNations[10], kNations[11], kNations[12]},
                   {"其他=1012", "外国血统=1013"});
             full(ShowLines, true);
         }},
        {"KoButton1", "调用对话框（嵌套调用）",
         [=] {
             lists(kNations, {"俄罗斯族=1002", "乌孜别克族=1001"});
             full(
                 [=](const TLines* nations) {
                     // A cancelled first dialog ends the chain, and no hobby dialog opens.
                     if (!nations) return;
                     // Copied into the inner callback by value, because this callback's locals are
                     // gone by the time the second dialog answers.
                     const std::string first = Joined(*nations);
                     // The same dialog is reused, so its items must be replaced. The empty
                     // defaults leave no hobby pre-ticked.
                     lists(kHobbies, {});
                     d->Show(
                         [first](const TLines* hobbies) {
                             // If the hobby dialog returns null, the nations chosen earlier are
                             // not shown either.
                             if (hobbies) fw::ShowMessage(first + Joined(*hobbies));
                         },
                         "请选择您的爱好", nullptr, nullptr, "取消", kListText, kCancelFill,
                         kCancelStroke, nullptr, -1);
                 },
                 false);
         }},
    });
}

} // namespace pkokit
