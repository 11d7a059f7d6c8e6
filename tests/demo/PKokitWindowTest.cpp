// PKokit in real windows on the test display: a tap on an entry opens its screen, Escape
// closes that screen, Back-space closes the program.

#include "DemoScreen.h"
#include "ScreenCatalog.h"
#include "Unit1.h"

#include "framework/backend/RealWindowSupport.h"

#include <kokit/core/AppPaths.h>

#include <gtest/gtest.h>

#include <filesystem>

using namespace kokit;
using namespace kokit::fw;
using namespace kokit::fw::test;
using namespace pkokit;

namespace {

constexpr TPointF kMainWindowPlace{40, 40};
constexpr auto kPatience = std::chrono::seconds(4);
constexpr TTimeMs kPumpSliceMs = 20;

class PKokitWindow : public ::testing::Test {
protected:
    void SetUp() override {
        std::unique_ptr<IPlatform> platform = CreateDefaultPlatform();
        if (!platform)
            GTEST_SKIP() << "No X display: the real-window tests need one (scripts/test.sh "
                            "starts Xvfb and sets DISPLAY)";
        FDataDir = std::filesystem::temp_directory_path() /
                   ("pkokit-window-" + std::to_string(::getpid()));
        SetAppDirForTesting(FDataDir.string());
        FInputLock = std::make_unique<TDisplayInputLock>();
        App = std::make_unique<TApplication>(std::move(platform));
        Form1 = App->CreateForm<TForm1>();
        Form1->Show();
        Form1->Handle()->SetPosition(kMainWindowPlace);
        ASSERT_TRUE(PumpUntil([&] { return Locate("Form1", FMainOnScreen); }))
            << "PKokit's main window did not appear";
    }
    void TearDown() override {
        Form1 = nullptr;
        App.reset();
        SetAppDirForTesting("");
        std::filesystem::remove_all(FDataDir);
    }

    bool PumpUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (std::chrono::steady_clock::now() < deadline) {
            App->HandleMessage(kPumpSliceMs);
            if (done()) return true;
        }
        return false;
    }
    static bool Locate(const std::string& title, TScreenRect& where) {
        const auto rect = LocateVisibleWindow(title);
        if (rect) where = *rect;
        return rect.has_value();
    }
    static std::vector<std::string> At(const TScreenRect& window, TPointF p) {
        return {std::to_string(window.X + int(p.X)), std::to_string(window.Y + int(p.Y))};
    }
    void ClickAt(const TScreenRect& window, TPointF p) {
        const auto xy = At(window, p);
        ASSERT_EQ(RunXClient({"xdotool", "mousemove", xy[0], xy[1], "click", "1"}).ExitCode, 0);
    }
    /// Without a window manager, keys go to the window under the pointer.
    void KeyOver(const TScreenRect& window, const std::string& key) {
        const auto xy = At(window, {10, 10});
        ASSERT_EQ(RunXClient({"xdotool", "mousemove", xy[0], xy[1]}).ExitCode, 0);
        ASSERT_EQ(RunXClient({"xdotool", "key", key}).ExitCode, 0);
    }

    std::unique_ptr<TDisplayInputLock> FInputLock;
    std::unique_ptr<TApplication> App;
    std::filesystem::path FDataDir;
    TScreenRect FMainOnScreen;
};

} // namespace

TEST_F(PKokitWindow, TapOpensTheScreenEscapeClosesItBackSpaceEndsTheProgram) {
    auto* entry = dynamic_cast<TKoButton*>(Form1->FindComponent("KoButton3"));
    ASSERT_NE(entry, nullptr);
    ClickAt(FMainOnScreen, entry->AbsoluteRect().Center());

    TScreenRect screenOnScreen;
    ASSERT_TRUE(PumpUntil([&] { return Locate("Form5", screenOnScreen); }))
        << "tapping the entry did not open its screen";
    auto* screen = dynamic_cast<TDemoScreen*>(OpenedScreen(5));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->TitleBar.KoButton_Title->KoText1().Text(), "KoImage功能展示");

    KeyOver(screenOnScreen, "Escape");
    EXPECT_TRUE(PumpUntil([&] { return !screen->Visible(); })) << "Escape left the screen open";

    KeyOver(FMainOnScreen, "BackSpace");
    EXPECT_TRUE(PumpUntil([&] { return App->Terminated(); }))
        << "Back-space did not close the program";
}
