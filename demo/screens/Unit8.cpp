/*
 * Builds screen 8 with one entry button per row of kCalls. Each button shows the same message
 * through KoDialogToast1 with that row's delay, fill, font colour and place. The contact note from
 * screen 7's header sits below the buttons.
 */
#include "Unit8.h"

#include "Unit7.h"

#include "ScreenEntries.h"
#include "ScreenRegistry.h"

#include <vector>

namespace pkokit {

using namespace kokit;

namespace {

constexpr fw::TAlphaColor kGrey = 0xFF666666, kWhite = 0xFFFFFFFF, kRedColor = 0xFFFF0000;
constexpr const char* kMessage =
    "本程序是一个安卓和ios通用的程序框架，它集成了一般手机应用常用的功用，你可以慢慢的体会。";

// Delay, Fill, Font and Place are passed unchanged to show; the Text11 row passes zeros with
// PlError.
struct TToastCall {
    TScreenEntryDef Entry;
    float Delay;
    fw::TAlphaColor Fill, Font;
    TPlace Place;
};

const std::vector<TToastCall> kCalls{
    {{"Text8", "提示信息显示在屏幕上部"}, 2, kGrey, kWhite, TPlace::PlTop},
    {{"Text9", "显示在中间"}, 2, kGrey, kWhite, TPlace::PlCenter},
    {{"Text10", "显示在下面"}, 2, kGrey, kWhite, TPlace::PlBottom},
    {{"Text11", "简单调用"}, 0, 0, 0, TPlace::PlError},
    {{"Text12", "修改填充色和字体色"}, 5, kRedColor, kWhite, TPlace::PlCenter},
};

const TScreenRegistration kRegistration(8, [](fw::TComponent* owner) { return new TForm8(owner); });

} // namespace

TForm8::TForm8(fw::TComponent* AOwner) : TDemoScreen(AOwner, 8) {
    KoDialogToast1 = new TKoDialogToast(this);
    KoDialogToast1->SetName("KoDialogToast1");
    std::vector<TScreenEntryDef> entries;
    for (const TToastCall& call : kCalls) entries.push_back(call.Entry);
    const std::vector<TKoButton*> buttons = AddEntries(*this, entries);
    for (std::size_t i = 0; i < buttons.size(); ++i)
        buttons[i]->OnClick = [this, call = kCalls[i]](fw::TComponent*) {
            KoDialogToast1->show(kMessage, call.Delay, call.Fill, call.Font, call.Place);
        };
    AddMemo(*this, "Memo1", kContactNote, kContactNoteHeight);
}

} // namespace pkokit
