/*
 * Builds screen 26 around one gesture-password component. Three entries open its form in three
 * modes: capture mode writes the pattern into Edit1; verification mode reports success through
 * KoGesturePassword1GetPassword; the third captures the pattern and compares it with kDemoPattern
 * here. Results go to the memo.
 */
#include "Unit26.h"

#include "ScreenEntries.h"
#include "ScreenRegistry.h"

#include <kokit/framework/Application.h>

namespace pkokit {

using namespace kokit;
using namespace kokit::fw;

namespace {

const TScreenRegistration kRegistration{26, [](TComponent* owner) { return new TForm26(owner); }};

constexpr char kPrompt[] = "请输入手势密码";
constexpr float kMemoHeight = 200;

constexpr TScreenEntryDef kEntries[] = {
    {"KoButton35", "请输入手势密码"},
    {"KoButton3", "验证手势密码"},
    {"KoButton1", "直接通过返回密码验证"},
};

} // namespace

TForm26::TForm26(TComponent* AOwner) : TDemoScreen(AOwner, 26) {
    KoGesturePassword1 = new TKoGesturePassword(this);
    KoGesturePassword1->SetName("KoGesturePassword1");
    // Success handler for verification mode; it is set here and set again before each
    // verification.
    KoGesturePassword1->SetOnGetPassword([this](const std::string& S) { KoGesturePassword1GetPassword(S); });
    KoGesturePassword1->SetOnForgotPasswordProc(
        [](TComponent*) { ShowMessage("执行点击【忘记密码】的代码"); });
    KoGesturePassword1->SetOnSwitchUsers([](TComponent*) { ShowMessage("执行点击【切换用户】的代码"); });

    const auto entries = AddEntries(*this, kEntries);
    // entries follows the order of kEntries, so index 0 is "KoButton35", 1 is "KoButton3" and 2 is
    // "KoButton1".
    OnTap(*entries[0], [this] { KoButton35MouseUp(); });
    OnTap(*entries[1], [this] { KoButton3MouseUp(); });
    OnTap(*entries[2], [this] { KoButton1MouseUp(); });

    Edit1 = AddEdit(*this, "Edit1");
    Memo1 = AddMemo(*this, "Memo1",
                    {"这是一个手势密码输入界面，凡是滑动过的点，数字可以重复使用，与图形密码明显不同",
                     "（正确密码为85247）"},
                    kMemoHeight);
}

void TForm26::KoButton35MouseUp() {
    PrepareCapture(*KoGesturePassword1, kPrompt);
    KoGesturePassword1->GesturePasswordForm()->KoShowModal(
        CaptureAnswer([self = TWeakRef<TForm26>(this)](const std::string& pattern) {
            if (self) self->Edit1->SetText(pattern);
        }));
}

void TForm26::KoButton3MouseUp() {
    PrepareVerification(*KoGesturePassword1, kPrompt);
    // Sets the success handler again right before showing, so this mode reports through
    // KoGesturePassword1GetPassword.
    KoGesturePassword1->SetOnGetPassword([this](const std::string& S) { KoGesturePassword1GetPassword(S); });
    KoGesturePassword1->GesturePasswordForm()->Show();
}

void TForm26::KoButton1MouseUp() {
    PrepareCapture(*KoGesturePassword1, kPrompt);
    KoGesturePassword1->GesturePasswordForm()->KoShowModal(
        CaptureAnswer([self = TWeakRef<TForm26>(this)](const std::string& pattern) {
            // The memo line says whether the captured pattern equals kDemoPattern, followed by the
            // pattern itself.
            if (self)
                AddMemoLine(*self->Memo1,
                            (pattern == kDemoPattern ? "密码输入正确：" : "您输入的密码错误：") + pattern);
        }));
}

void TForm26::KoGesturePassword1GetPassword(const std::string& S) {
    AddMemoLine(*Memo1, "您输入的密码正确：" + S);
}

} // namespace pkokit
