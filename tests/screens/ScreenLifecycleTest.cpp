// Opening and closing the lock screens and the keypad many times: every closed screen
// is freed, every opening answers once, and nothing piles up.

#include <kokit/screens/KoGesturePassword.h>
#include <kokit/screens/KoGraphicsPassword.h>
#include <kokit/screens/KoNumericKeypad.h>

#include "screens/ScreenTestSupport.h"

#include <kokit/framework/Animation.h>
#include <kokit/framework/Application.h>
#include <kokit/framework/Edit.h>

#include <functional>

namespace kokit::test {
namespace {

constexpr int kRounds = 200;

class ScreenLifecycleTest : public ScreenTest {
protected:
    /// Opens a screen, cancels it with the Back key and lets the loop free it, kRounds
    /// times.
    void OpenAndCloseRepeatedly(const std::function<TKoModalScreen<std::string>*()>& open) {
        int answers = 0;
        for (int i = 0; i < kRounds; ++i) {
            TKoModalScreen<std::string>* screen = open();
            screen->KoShowModal([&](fw::TModalResult, const std::string&) { ++answers; });
            Headless.PressKey(*screen, fw::vkKeys::HardwareBack);
            Settle();
        }
        EXPECT_EQ(answers, kRounds);
        EXPECT_EQ(Headless.App().Forms().size(), 1u) << "closed screens are freed";
    }
};

TEST_F(ScreenLifecycleTest, GestureScreenOpensAndClosesTwoHundredTimes) {
    auto* component = new TKoGesturePassword(Host);
    OpenAndCloseRepeatedly([component] { return component->GesturePasswordForm(); });
    EXPECT_EQ(TFormGesturePassword::Current(), nullptr);
}

TEST_F(ScreenLifecycleTest, PictureScreenOpensAndClosesTwoHundredTimes) {
    auto* component = new TKoGraphicsPassword(Host);
    OpenAndCloseRepeatedly([component] { return component->GraphicsPasswordForm(); });
    EXPECT_EQ(TFormGraphicsPassword::Current(), nullptr);
}

TEST_F(ScreenLifecycleTest, KeypadShowsAndHidesTwoHundredTimes) {
    auto* keypad = new TKoNumericKeypad(Host);
    auto* edit = new fw::TEdit(Host);
    edit->SetParent(Host);
    const int children = Host->ChildrenCount();
    for (int i = 0; i < kRounds; ++i) {
        keypad->show(edit);
        Headless.Advance(fw::TAnimation::FrameInterval);
        keypad->hide();
    }
    EXPECT_EQ(Host->ChildrenCount(), children + 1) << "one container, made once";
    EXPECT_FALSE(keypad->Showing());
}

} // namespace
} // namespace kokit::test
