// The demonstration screens of the store (23), the two lock screens (26, 27) and the
// numeric keypad (29), driven headless as a user would try them.

#include "MainFormFixtures.h"
#include "ScreenCatalog.h"
#include "StoreBackup.h"
#include "screens/Unit23.h"
#include "screens/Unit26.h"
#include "screens/Unit27.h"
#include "screens/Unit29.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace kokit;
using namespace kokit::fw;
using namespace pkokit;

namespace {

/// The lock screen's slide into place (and its last frame).
constexpr TTimeMs kScreenSettleMs = 320;

// Built on the headless main form, because these screens use the store that Form1 opens. Unlike
// the other fixtures, Tap does not advance the clock; only DrawGesture waits for the lock screen
// to settle.
class SecureScreens : public pkokit::test::HeadlessMainFormTest {
protected:
    // Processing messages runs the work the screen posts when it is shown, before the test starts
    // tapping.
    template <typename TScreen> TScreen& Open(int number) {
        auto* screen = dynamic_cast<TScreen*>(OpenScreen(number));
        EXPECT_NE(screen, nullptr);
        Headless.ProcessMessages();
        return *screen;
    }
    void Tap(TCommonCustomForm& form, const std::string& name) {
        auto* control = dynamic_cast<TControl*>(form.FindComponent(name));
        ASSERT_NE(control, nullptr) << name;
        Headless.Click(form, control->AbsoluteRect().Center());
    }
    const std::vector<std::string>& Messages() { return Headless.Platform().Messages(); }
    // Returns an empty string for an empty memo, so checks fail by comparison rather than by
    // indexing.
    static std::string LastLine(const TMemo& memo) {
        return memo.Lines().Count() ? memo.Lines()[memo.Lines().Count() - 1] : "";
    }

    /// Drags through the gesture screen's cells of a digit string.
    void DrawGesture(const std::string& digits) {
        // Current() is the lock screen that is open, or null when none is. It waits
        // kScreenSettleMs so the cells sit at their final places. Digits '1' to '9' map to cells 0
        // to 8, so '8' is cell 7. The string must not be empty, because front() and back() are
        // read.
        TFormGesturePassword* screen = TFormGesturePassword::Current();
        ASSERT_NE(screen, nullptr);
        Headless.Advance(kScreenSettleMs);
        const auto cell = [&](char d) {
            return screen->Rectangles[std::size_t(d - '1')]->AbsoluteRect().Center();
        };
        Headless.MouseDown(*screen, cell(digits.front()));
        for (char d : digits.substr(1)) Headless.MouseMove(*screen, cell(d));
        Headless.MouseUp(*screen, cell(digits.back()));
        Headless.ProcessMessages();
    }
    // The cells are the layout items' centres, converted from layout to form coordinates. There is
    // no settle wait here.
    void DrawPicturePattern(const std::string& digits) {
        TFormGraphicsPassword* screen = TFormGraphicsPassword::Current();
        ASSERT_NE(screen, nullptr);
        const auto cell = [&](char d) {
            const TPasswordLayout& grid = *screen->PasswordLayout;
            return grid.LocalToAbsolute(grid.Items()[std::size_t(d - '1')]->Center());
        };
        Headless.MouseDown(*screen, cell(digits.front()));
        for (char d : digits.substr(1)) Headless.MouseMove(*screen, cell(d));
        Headless.MouseUp(*screen, cell(digits.back()));
        Headless.ProcessMessages();
    }
};

// 123 leaves the lock open. 85247 closes it, so Current() turns null, and the screen notes the
// pattern in its memo.
TEST_F(SecureScreens, GestureVerificationKeepsAWrongPatternOutAndNotesTheRightOne) {
    auto& screen = Open<TForm26>(26);
    Tap(screen, "KoButton3");
    DrawGesture("123");
    ASSERT_NE(TFormGesturePassword::Current(), nullptr) << "a wrong pattern leaves it open";
    DrawGesture("85247");
    EXPECT_EQ(TFormGesturePassword::Current(), nullptr);
    EXPECT_EQ(LastLine(*screen.Memo1), "您输入的密码正确：85247");
}

// KoButton35 captures a pattern into Edit1. Back on the lock cancels it, giving exactly one
// message. KoButton1 checks a drawn pattern, and the memo notes a right or a wrong one.
TEST_F(SecureScreens, GestureCaptureFillsTheEditChecksThePatternOrSaysCancelled) {
    auto& screen = Open<TForm26>(26);
    Tap(screen, "KoButton35");
    DrawGesture("147");
    EXPECT_EQ(screen.Edit1->Text(), "147");

    Tap(screen, "KoButton35");
    Headless.PressKey(*TFormGesturePassword::Current(), vkKeys::HardwareBack);
    EXPECT_EQ(Messages(), std::vector<std::string>{"你取消了操作"});

    Tap(screen, "KoButton1");
    DrawGesture("85247");
    EXPECT_EQ(LastLine(*screen.Memo1), "密码输入正确：85247");
    Tap(screen, "KoButton1");
    DrawGesture("1235");
    EXPECT_EQ(LastLine(*screen.Memo1), "您输入的密码错误：1235");
}

TEST_F(SecureScreens, PicturePasswordLooksVerificationAndLinks) {
    auto& screen = Open<TForm27>(27);
    // Index 3 picks the fourth appearance.
    screen.ComboBox1->SetItemIndex(3);
    EXPECT_EQ(screen.KoGraphicsPassword1->Appearance(), TAppearance::ApFourth);

    Tap(screen, "KoButton3");
    TFormGraphicsPassword* lock = TFormGraphicsPassword::Current();
    ASSERT_NE(lock, nullptr);
    EXPECT_EQ(lock->PasswordLayout->LineColor(), 0xFFFF0000u);
    // Text3 is the lock's link. Its handler only shows a message, and the lock stays open for the
    // pattern drawn next.
    Tap(*lock, "Text3");
    EXPECT_EQ(Messages().back(), "执行点击【切换用户】后的代码");
    DrawPicturePattern("85247");
    EXPECT_EQ(LastLine(*screen.Memo1), "输入的手势密码是：85247");
    EXPECT_EQ(Messages().back(), "您输入的密码正确");

    Tap(screen, "KoButton1");
    DrawPicturePattern("123");
    EXPECT_EQ(LastLine(*screen.Memo1), "密码错误（正确密码为85247）：123");
}

// Number boxes get the keypad while the system keyboard is set to Never. A message box gets the
// system keyboard again.
TEST_F(SecureScreens, KeypadServesTheNumberBoxesAndTheSystemKeyboardTheMessage) {
    auto& screen = Open<TForm29>(29);
    auto& platform = Headless.Platform();
    Tap(screen, "Edit1");
    EXPECT_TRUE(screen.KoNumericKeypad1->Showing());
    EXPECT_EQ(platform.VKAutoShowMode(), TVKAutoShowMode::Never);
    Headless.Advance(kScreenSettleMs);
    const auto key = [&](int i) {
        return screen.KoNumericKeypad1->NumericKeypad()->Keys[std::size_t(i)]->AbsoluteRect().Center();
    };
    // Keys are addressed by index: 1 types "2" and 10 types "0".
    Headless.Click(screen, key(1)); // "2"
    Headless.Click(screen, key(10)); // "0"
    EXPECT_EQ(screen.Edit1->Text(), "20");

    Tap(screen, "Edit3");
    EXPECT_FALSE(screen.KoNumericKeypad1->Showing());
    EXPECT_EQ(platform.VKAutoShowMode(), TVKAutoShowMode::DefinedBySystem);

    // Back: first the keypad goes, then the focus, then the screen.
    Tap(screen, "Edit2");
    // Three Backs in order: the keypad, then the focus, then the screen.
    EXPECT_EQ(Headless.PressKey(screen, vkKeys::HardwareBack), 0);
    EXPECT_FALSE(screen.KoNumericKeypad1->Showing());
    EXPECT_TRUE(screen.Visible());
    Headless.PressKey(screen, vkKeys::HardwareBack);
    Headless.PressKey(screen, vkKeys::HardwareBack);
    EXPECT_FALSE(screen.Visible());
    EXPECT_EQ(platform.VKAutoShowMode(), TVKAutoShowMode::DefinedBySystem);
}

TEST_F(SecureScreens, StoreSavesReadsBackAndRunsSql) {
    auto& screen = Open<TForm23>(23);
    Tap(screen, "KoButton35");
    EXPECT_EQ(Messages().back(), "保存完毕");
    Tap(screen, "KoButton3");
    EXPECT_EQ(LastLine(*screen.Memo1), "身高:180cm");

    // Clearing leaves only KoButton2's four messages. The first of them is not checked.
    Headless.Platform().ClearMessages();
    Tap(screen, "KoButton2");
    ASSERT_EQ(Messages().size(), 4u);
    EXPECT_EQ(Messages()[1].substr(0, 2), "1:");
    EXPECT_EQ(Messages()[2].substr(0, 2), "2:");
    EXPECT_EQ(Messages()[3], "演示直接操作本demo内置的一个sqlite数据库的使用方法");
    // The demonstration row is deleted, so reading its key gives an empty string.
    EXPECT_EQ(Form1->KoSqlite->ConfigGet("测试值"), "") << "the demonstration row is gone";
}

TEST_F(SecureScreens, BackupsInTheSameSecondKeepTheFirstAndTheStoreStaysOpen) {
    auto& screen = Open<TForm23>(23);
    // A fixed clock gives both backups the same file name, 20260316090507.db, so the second must
    // fail.
    screen.BackupTime = [] { return TDateTimeParts{2026, 3, 16, 9, 5, 7, 0}; };
    Tap(screen, "KoButton4");
    const std::filesystem::path target = AppDir.Path() / "back" / "20260316090507.db";
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], "数据库文件备份在：" + target.string());
    const auto size = std::filesystem::file_size(target);

    Tap(screen, "KoButton4");
    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_EQ(Messages()[1].rfind("数据库备份失败：", 0), 0u) << Messages()[1];
    // One file in the folder means the failed copy left no temporary file behind; the unchanged
    // size shows the first backup is intact.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(AppDir.Path() / "back"), {}), 1)
        << "one file, no temporary left behind";
    EXPECT_EQ(std::filesystem::file_size(target), size);
    EXPECT_TRUE(Form1->KoSqlite->Connected());
}

TEST_F(SecureScreens, ABackupFolderThatCannotBeMadeGivesAMessage) {
    auto& screen = Open<TForm23>(23);
    // A plain file named back stops the folder from being made.
    std::ofstream(AppDir.Path() / "back") << "a file where the folder should be";
    Tap(screen, "KoButton4");
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].rfind("数据库备份失败：", 0), 0u) << Messages()[0];
    EXPECT_TRUE(Form1->KoSqlite->Connected());
}

TEST(StoreBackupName, IsTheDateAndTimeWithoutSeparators) {
    // Each field is zero-padded: month 12 and day 3 give 1203, and 18:04:59 gives 180459. The last
    // field, 0, is not in the name.
    EXPECT_EQ(BackupFileName({2026, 12, 3, 18, 4, 59, 0}), "20261203180459.db");
}

// 200 open and close cycles per screen; ASSERT stops at the first screen left visible. Processing
// messages after each screen's cycles runs the work that closing left pending.
TEST_F(SecureScreens, EachScreenOpensAndClosesTwoHundredTimes) {
    for (int number : {23, 26, 27, 29}) {
        SCOPED_TRACE(number);
        for (int i = 0; i < 200; ++i) {
            TCommonCustomForm* screen = OpenScreen(number);
            Headless.PressKey(*screen, vkKeys::Escape);
            ASSERT_FALSE(screen->Visible());
        }
        Headless.ProcessMessages();
    }
}

} // namespace
