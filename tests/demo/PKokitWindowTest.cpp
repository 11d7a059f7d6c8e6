// PKokit in real windows on the test display: a tap on an entry opens its screen, Escape
// closes that screen, Back-space closes the program.

#include "DemoScreen.h"
#include "ScreenCatalog.h"
#include "Unit1.h"
#include "screens/Unit14.h"

#include "framework/backend/RealWindowSupport.h"

#include <kokit/core/AppPaths.h>

#include <gtest/gtest.h>

#include <kokit/framework/Layout.h>
#include <kokit/framework/Rectangle.h>

#include <atomic>
#include <filesystem>
#include <sstream>
#include <thread>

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

namespace {

/// The newest dialog overlay of a form that is on screen and has finished sliding in.
TLayout* SettledOverlay(TCommonCustomForm& form) {
    for (int i = form.ComponentCount() - 1; i >= 0; --i)
        if (auto* layout = dynamic_cast<TLayout*>(form.Components(i));
            layout && layout->Visible() && layout->Name().rfind("KoMyDialog_LayOut_ko", 0) == 0)
            return layout->Align() == TAlignLayout::Contents ? layout : nullptr;
    return nullptr;
}

struct TMessageBox {
    std::string Id;
    TScreenRect Rect;
};

/// The message box on the screen, if one shows: a visible window without a title that
/// is not the root window.
std::optional<TMessageBox> LocateMessageBox() {
    const TProcessResult search = RunProcess({"xdotool", "search", "--onlyvisible", "--name", "^$"});
    std::istringstream ids(search.Output);
    for (std::string id; std::getline(ids, id);) {
        auto geometry = ShellAssignments(RunXClient({"xdotool", "getwindowgeometry", "--shell", id}).Output);
        const TScreenRect rect{std::atoi(geometry["X"].c_str()), std::atoi(geometry["Y"].c_str()),
                               std::atoi(geometry["WIDTH"].c_str()),
                               std::atoi(geometry["HEIGHT"].c_str())};
        if (rect.Width > 0 && (rect.X != 0 || rect.Y != 0)) return TMessageBox{id, rect};
    }
    return std::nullopt;
}

/// The overlay's OK button: the first button of its panel.
TControl* OkButtonOf(TLayout& overlay) {
    std::function<TControl*(TFmxObject&)> find = [&](TFmxObject& o) -> TControl* {
        for (TFmxObject* child : o.ChildList()) {
            if (auto* r = dynamic_cast<TRectangle*>(child); r && r->CanFocus()) return r;
            if (TControl* found = find(*child)) return found;
        }
        return nullptr;
    };
    return find(overlay);
}

} // namespace

TEST_F(PKokitWindow, AskScreenOpensItsDialogAndOkAnswersIt) {
    auto* screen = dynamic_cast<TForm14*>(OpenScreen(14));
    ASSERT_NE(screen, nullptr);
    TScreenRect screenOnScreen;
    ASSERT_TRUE(PumpUntil([&] { return Locate("Form14", screenOnScreen); }))
        << "the ask screen did not appear";

    auto* showTop = dynamic_cast<TControl*>(screen->FindComponent("KoButton35"));
    ASSERT_NE(showTop, nullptr);
    ClickAt(screenOnScreen, showTop->AbsoluteRect().Center());
    ASSERT_TRUE(PumpUntil([&] { return SettledOverlay(*screen) != nullptr; }))
        << "the ask dialog did not open";
    TControl* ok = OkButtonOf(*SettledOverlay(*screen));
    ASSERT_NE(ok, nullptr);

    // The answer arrives as a message box, which waits in its own loop: a helper clicks
    // its OK button (centred near its bottom edge) once it shows.
    std::atomic<bool> messageShown{false};
    std::thread dismisser([&] {
        const auto deadline = std::chrono::steady_clock::now() + kPatience;
        while (std::chrono::steady_clock::now() < deadline) {
            const auto box = LocateMessageBox();
            if (!box && messageShown) return; // clicked away
            if (box) {
                messageShown = true;
                const auto xy =
                    At(box->Rect, {float(box->Rect.Width) / 2, float(box->Rect.Height) - 26});
                RunXClient({"xdotool", "mousemove", xy[0], xy[1], "click", "1"});
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        // A box that will not go would hang the test in its loop: end it instead.
        if (const auto box = LocateMessageBox()) RunXClient({"xdotool", "windowkill", box->Id});
    });
    ClickAt(screenOnScreen, ok->AbsoluteRect().Center());
    const bool answered = PumpUntil([&] {
        return messageShown && screen->KoDialogAsk1->OpenDialogCount() == 0 &&
               !SettledOverlay(*screen);
    });
    dismisser.join();
    EXPECT_TRUE(messageShown) << "OK showed no answer";
    EXPECT_TRUE(answered) << "OK did not close the dialog";
}

