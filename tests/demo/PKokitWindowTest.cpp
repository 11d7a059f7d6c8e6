// PKokit in real windows on the test display: a tap on an entry opens its screen, Escape
// closes that screen, Back-space closes the program.

#include "DemoScreen.h"
#include "MainFormFixtures.h"
#include "ScreenCatalog.h"
#include "screens/Unit14.h"

#include <gtest/gtest.h>

#include <kokit/framework/Layout.h>
#include <kokit/framework/Rectangle.h>

#include <atomic>
#include <sstream>
#include <thread>

using namespace kokit;
using namespace kokit::fw;
using namespace kokit::fw::test;
using namespace pkokit;

using PKokitWindow = pkokit::test::RealMainWindowTest;

TEST_F(PKokitWindow, TapOpensTheScreenEscapeClosesItBackSpaceEndsTheProgram) {
    auto* entry = dynamic_cast<TKoButton*>(Form1->FindComponent("KoButton3"));
    ASSERT_NE(entry, nullptr);
    ASSERT_TRUE(ClickAt(MainOnScreen, entry->AbsoluteRect().Center()));

    TScreenRect screenOnScreen;
    ASSERT_TRUE(WaitForWindow("Form5", screenOnScreen))
        << "tapping the entry did not open its screen";
    auto* screen = dynamic_cast<TDemoScreen*>(OpenedScreen(5));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->TitleBar.KoButton_Title->KoText1().Text(), "KoImage功能展示");

    ASSERT_TRUE(KeyOver(screenOnScreen, "Escape"));
    EXPECT_TRUE(PumpUntil([&] { return !screen->Visible(); })) << "Escape left the screen open";

    ASSERT_TRUE(KeyOver(MainOnScreen, "BackSpace"));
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
        const TScreenRect rect = WindowGeometry(id);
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
    ASSERT_TRUE(WaitForWindow("Form14", screenOnScreen))
        << "the ask screen did not appear";

    auto* showTop = dynamic_cast<TControl*>(screen->FindComponent("KoButton35"));
    ASSERT_NE(showTop, nullptr);
    ASSERT_TRUE(ClickAt(screenOnScreen, showTop->AbsoluteRect().Center()));
    ASSERT_TRUE(PumpUntil([&] { return SettledOverlay(*screen) != nullptr; }))
        << "the ask dialog did not open";
    TControl* ok = OkButtonOf(*SettledOverlay(*screen));
    ASSERT_NE(ok, nullptr);

    // The answer arrives as a message box, which waits in its own loop: a helper clicks
    // its OK button (centred near its bottom edge) once it shows.
    std::atomic<bool> messageShown{false};
    std::thread dismisser([&] {
        const auto deadline = std::chrono::steady_clock::now() + Patience;
        while (std::chrono::steady_clock::now() < deadline) {
            const auto box = LocateMessageBox();
            if (!box && messageShown) return; // clicked away
            if (box) {
                messageShown = true;
                ClickAt(box->Rect, {float(box->Rect.Width) / 2, float(box->Rect.Height) - 26});
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        // A box that will not go would hang the test in its loop: end it instead.
        if (const auto box = LocateMessageBox()) RunXClient({"xdotool", "windowkill", box->Id});
    });
    EXPECT_TRUE(ClickAt(screenOnScreen, ok->AbsoluteRect().Center()));
    const bool answered = PumpUntil([&] {
        return messageShown && screen->KoDialogAsk1->OpenDialogCount() == 0 &&
               !SettledOverlay(*screen);
    });
    dismisser.join();
    EXPECT_TRUE(messageShown) << "OK showed no answer";
    EXPECT_TRUE(answered) << "OK did not close the dialog";
}

