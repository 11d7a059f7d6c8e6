// The gesture lock screen of screen 26 in real windows on the test display: the
// demonstration pattern dragged with the pointer is accepted and noted in the memo.

#include "ScreenCatalog.h"
#include "Unit1.h"
#include "screens/Unit26.h"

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
constexpr auto kPatience = std::chrono::seconds(6);
constexpr TTimeMs kPumpSliceMs = 20;
/// Moves between two cells, so the pointer passes them as a finger would.
constexpr int kStepsBetweenCells = 6;

class GestureWindow : public ::testing::Test {
protected:
    void SetUp() override {
        std::unique_ptr<IPlatform> platform = CreateDefaultPlatform();
        if (!platform)
            GTEST_SKIP() << "No X display: the real-window tests need one (scripts/test.sh "
                            "starts Xvfb and sets DISPLAY)";
        FDataDir = std::filesystem::temp_directory_path() /
                   ("pkokit-gesture-window-" + std::to_string(::getpid()));
        SetAppDirForTesting(FDataDir.string());
        FInputLock = std::make_unique<TDisplayInputLock>();
        App = std::make_unique<TApplication>(std::move(platform));
        Form1 = App->CreateForm<TForm1>();
        Form1->Show();
        Form1->Handle()->SetPosition(kMainWindowPlace);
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
    /// Pumps for a while so the window system's events are served.
    void Pump(std::chrono::milliseconds howLong) {
        const auto until = std::chrono::steady_clock::now() + howLong;
        while (std::chrono::steady_clock::now() < until) App->HandleMessage(kPumpSliceMs);
    }
    static bool Locate(const std::string& title, TScreenRect& where) {
        const auto rect = LocateVisibleWindow(title);
        if (rect) where = *rect;
        return rect.has_value();
    }
    static std::vector<std::string> At(const TScreenRect& window, TPointF p) {
        return {std::to_string(window.X + int(p.X)), std::to_string(window.Y + int(p.Y))};
    }
    void X(std::vector<std::string> argv) {
        argv.insert(argv.begin(), "xdotool");
        ASSERT_EQ(RunXClient(argv).ExitCode, 0);
    }

    std::unique_ptr<TDisplayInputLock> FInputLock;
    std::unique_ptr<TApplication> App;
    std::filesystem::path FDataDir;
};

} // namespace

TEST_F(GestureWindow, DraggingTheDemonstrationPatternIsAcceptedAndNoted) {
    auto* form26 = dynamic_cast<TForm26*>(OpenScreen(26));
    ASSERT_NE(form26, nullptr);
    TScreenRect screenOnScreen;
    ASSERT_TRUE(PumpUntil([&] { return Locate("Form26", screenOnScreen); }));

    auto* verify = dynamic_cast<TControl*>(form26->FindComponent("KoButton3"));
    ASSERT_NE(verify, nullptr);
    const auto entry = At(screenOnScreen, verify->AbsoluteRect().Center());
    X({"mousemove", entry[0], entry[1], "click", "1"});

    TScreenRect lockOnScreen;
    ASSERT_TRUE(PumpUntil([&] { return Locate("FormGesturePassword", lockOnScreen); }))
        << "the verification entry did not open the lock screen";
    TFormGesturePassword* lock = TFormGesturePassword::Current();
    ASSERT_NE(lock, nullptr);
    Pump(std::chrono::milliseconds(900)); // the slide and the cells fading in

    const auto cell = [&](char digit) {
        return lock->Rectangles[std::size_t(digit - '1')]->AbsoluteRect().Center();
    };
    const std::string pattern = kDemoPattern;
    auto start = At(lockOnScreen, cell(pattern[0]));
    X({"mousemove", start[0], start[1], "mousedown", "1"});
    for (std::size_t i = 1; i < pattern.size(); ++i) {
        const TPointF from = cell(pattern[i - 1]), to = cell(pattern[i]);
        for (int s = 1; s <= kStepsBetweenCells; ++s) {
            const float t = float(s) / kStepsBetweenCells;
            const auto p = At(lockOnScreen, {from.X + (to.X - from.X) * t, from.Y + (to.Y - from.Y) * t});
            X({"mousemove", p[0], p[1]});
        }
        Pump(std::chrono::milliseconds(60));
    }
    X({"mouseup", "1"});

    const std::string expected = std::string("您输入的密码正确：") + kDemoPattern;
    EXPECT_TRUE(PumpUntil([&] {
        const TMemoLines& lines = form26->Memo1->Lines();
        return lines.Count() > 0 && lines[lines.Count() - 1] == expected;
    })) << "the memo did not note the accepted pattern";
    EXPECT_TRUE(PumpUntil([] { return TFormGesturePassword::Current() == nullptr; }));
}
