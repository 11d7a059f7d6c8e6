/*
 * Builds demo screen 24, which shows help hints from one shared KoHint. Three entries and the edit
 * field call ShowHint, each with its own side and text. When Show returns false, the message
 * indicates the hint was already acknowledged. The last entry calls ConfigFileClear, so each hint
 * can show again.
 */
#include "Unit24.h"

#include "ScreenEntries.h"
#include "ScreenRegistry.h"

#include <kokit/data/ConfigFile.h>
#include <kokit/framework/Application.h>

namespace pkokit {

using namespace kokit;

namespace {

const std::string kHintText = "这里显示您要提示的说明的内容";
const std::string kLongHintText = "这里显示您要提示的说明的内容，如果内容很多会怎么样？";
constexpr float kMemoHeight = 60;

const TScreenRegistration kRegistration(24, [](fw::TComponent* owner) {
    return new TForm24(owner);
});

} // namespace

TForm24::TForm24(fw::TComponent* AOwner) : TDialogScreen(AOwner, 24) {
    KoHint1 = new TKoHint(this);
    KoHint1->SetName("KoHint1");
    KoHint1->SetFontSize(13);
    Memo1 = AddMemo(*this, "Memo1", {"此控件显示一个帮助说明内容"}, kMemoHeight);
    AddEntries({
        {"KoButton35", "功能按钮1",
         [this] { ShowHint(Entries[0], THintSide::Bottom, kHintText); }},
        {"KoButton3", "功能按钮2",
         [this] { ShowHint(Entries[1], THintSide::Bottom, kHintText); }},
        {"KoButton1", "功能按钮3",
         [this] { ShowHint(Entries[2], THintSide::Top, kLongHintText + kLongHintText); }},
    });
    Edit1 = AddEdit(*this, "Edit1");
    Edit1->OnMouseUp = [this](fw::TComponent*, fw::TMouseButton, fw::TShiftState, float, float) {
        ShowHint(Edit1, THintSide::Top, kHintText);
    };
    // Forgets, in memory only, which hints were shown: each can show once more.
    AddEntries({{"KoButton2", "重新允许提示", [] { ConfigFileClear(); }}});
}

void TForm24::ShowHint(fw::TControl* control, THintSide side, const std::string& text) {
    // Set before every Show, because all callers share the one hint.
    KoHint1->SetCallOutPos(side);
    // A false result shows a fixed message.
    if (!KoHint1->Show(control, text))
        fw::ShowMessage("如果您看到此内容，表示您已经确定点击过提示内容了");
}

} // namespace pkokit
