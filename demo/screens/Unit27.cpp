/*
 * Builds screen 27 around one picture-pattern component: an appearance combo box, three entries,
 * Edit1 and a memo. The combo box passes its index to the component as its look. The entries open
 * its form in capture mode (pattern into Edit1), in verification mode (success through
 * KoGraphicsPassword1GetPassword), or in capture mode with the pattern compared to kDemoPattern
 * here.
 */
#include "Unit27.h"

#include "ScreenEntries.h"
#include "ScreenRegistry.h"

#include <kokit/framework/Application.h>
#include <kokit/framework/Layout.h>

namespace pkokit {

using namespace kokit;
using namespace kokit::fw;

namespace {

const TScreenRegistration kRegistration{27, [](TComponent* owner) { return new TForm27(owner); }};

constexpr char kPrompt[] = "请输入图形密码";
constexpr float kMemoHeight = 160, kRowHeight = 40, kLabelWidth = 60, kLabelFontSize = 16;

constexpr TScreenEntryDef kEntries[] = {
    {"KoButton35", "请输入手势密码"},
    {"KoButton3", "验证手势密码"},
    {"KoButton1", "直接通过返回密码验证"},
};

} // namespace

TForm27::TForm27(TComponent* AOwner) : TDemoScreen(AOwner, 27) {
    KoGraphicsPassword1 = new TKoGraphicsPassword(this);
    KoGraphicsPassword1->SetName("KoGraphicsPassword1");
    KoGraphicsPassword1->SetOnGetPassword(
        [this](const std::string& S) { KoGraphicsPassword1GetPassword(S); });
    KoGraphicsPassword1->SetOnForgotPasswordProc(
        [](TComponent*) { ShowMessage("执行点击【忘记密码】后的代码"); });
    KoGraphicsPassword1->SetOnSwitchUsers(
        [](TComponent*) { ShowMessage("执行点击【切换用户】后的代码"); });

    // The appearance row is built before AddEntries runs, so it is added to the column ahead of
    // the entries.
    BuildAppearanceRow();
    const auto entries = AddEntries(*this, kEntries);
    OnTap(*entries[0], [this] { KoButton35MouseUp(); });
    OnTap(*entries[1], [this] { KoButton3MouseUp(); });
    OnTap(*entries[2], [this] { KoButton1MouseUp(); });

    Edit1 = AddEdit(*this, "Edit1");
    Memo1 = AddMemo(*this, "Memo1", {"这是一个通用的图形密码输入界面", "（正确密码为85247）"},
                    kMemoHeight);
}

void TForm27::BuildAppearanceRow() {
    auto* row = new TLayout(this);
    row->SetName("Layout_Appearance");
    StackInColumn(*this, *row, kRowHeight);

    Label1 = new TText(this);
    Label1->SetName("Label1");
    Label1->SetParent(row);
    Label1->SetWidth(kLabelWidth);
    Label1->SetAlign(TAlignLayout::Left);
    Label1->SetText("外观：");
    Label1->TextSettings().Font().SetSize(kLabelFontSize);

    ComboBox1 = new TComboBox(this);
    ComboBox1->SetName("ComboBox1");
    ComboBox1->SetParent(row);
    ComboBox1->SetAlign(TAlignLayout::Client);
    ComboBox1->SetItems({"第一种", "第二种", "第三种", "第四种"});
    // Item 0 is selected before OnChange is assigned, so ComboBox1Change does not run for this
    // first selection.
    ComboBox1->SetItemIndex(0);
    ComboBox1->OnChange = [this](TComponent*) { ComboBox1Change(); };
}

void TForm27::ComboBox1Change() {
    // ItemIndex is -1 when nothing is selected; returning here keeps a negative value from being
    // cast to TAppearance.
    if (ComboBox1->ItemIndex() < 0) return;
    // The item index becomes the look directly: picking "第三种" (index 2) passes TAppearance(2).
    KoGraphicsPassword1->SetAppearance(TAppearance(ComboBox1->ItemIndex()));
}

void TForm27::KoButton35MouseUp() {
    PrepareCapture(*KoGraphicsPassword1, kPrompt);
    KoGraphicsPassword1->GraphicsPasswordForm()->KoShowModal(
        CaptureAnswer([self = TWeakRef<TForm27>(this)](const std::string& pattern) {
            if (self) self->Edit1->SetText(pattern);
        }));
}

void TForm27::KoButton3MouseUp() {
    PrepareVerification(*KoGraphicsPassword1, kPrompt);
    // Sets the success handler again right before showing, so verification reports through
    // KoGraphicsPassword1GetPassword.
    KoGraphicsPassword1->SetOnGetPassword(
        [this](const std::string& S) { KoGraphicsPassword1GetPassword(S); });
    KoGraphicsPassword1->GraphicsPasswordForm()->Show();
}

void TForm27::KoButton1MouseUp() {
    PrepareCapture(*KoGraphicsPassword1, kPrompt);
    KoGraphicsPassword1->GraphicsPasswordForm()->KoShowModal(
        CaptureAnswer([self = TWeakRef<TForm27>(this)](const std::string& pattern) {
            // Compares the captured pattern with kDemoPattern and writes the verdict plus the
            // pattern to the memo.
            if (self)
                AddMemoLine(*self->Memo1,
                            (pattern == kDemoPattern ? "密码输入正确：" : "密码错误（正确密码为85247）：") +
                                pattern);
        }));
}

// Runs on a successful verification: logs the pattern to the memo, then shows a message.
void TForm27::KoGraphicsPassword1GetPassword(const std::string& S) {
    AddMemoLine(*Memo1, "输入的手势密码是：" + S);
    ShowMessage("您输入的密码正确");
}

} // namespace pkokit
