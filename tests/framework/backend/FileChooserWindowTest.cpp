// The in-app file chooser in a real window on a real X server (Xvfb in the test script):
// with no zenity the SDL platform's open-file dialog falls back to it, and it answers
// clicks that xdotool makes while its nested loop runs.

#include <kokit/framework/FileChooser.h>
#include <kokit/framework/ListView.h>
#include <kokit/framework/ModalLoop.h>
#include <kokit/framework/PushButton.h>
#include <kokit/framework/Timer.h>

#include "framework/app/TempTree.h"
#include "framework/backend/ScopedEnvironment.h"
#include "support/RealWindow.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace kokit::fw;
using namespace kokit::fw::test;

namespace {
constexpr const char* kChooserTitle = "Kokit chooser test";
constexpr int kScriptInterval = 50;
constexpr auto kScriptPatience = std::chrono::seconds(20);

class FileChooserWindow : public RealWindowFixture {
protected:
    void SetUp() override {
        RealWindowFixture::SetUp();
        if (NoWindow()) return;
        dynamic_cast<TSdlPlatform&>(App->Platform())
            .SetFileDialog(TZenityFileDialog("/nonexistent/zenity"));
        Button = new TPushButton(Form);
        Button->SetParent(Form);
        Button->SetBounds(20, 20, 120, 40);
        Button->OnClick = [this](TComponent*) { ++ButtonClicks; };
        Tree.File("pick.png");
        Environment.Set("HOME", Tree.Root().string());
    }

    static TFileChooserForm* Chooser() { return dynamic_cast<TFileChooserForm*>(ModalForm()); }

    /// Clicks a control of the chooser, whose window lies at ChooserOnScreen.
    void ClickInChooser(TControl& control, TPointF local) {
        ClickAt(ChooserOnScreen, control.LocalToAbsolute(local));
    }

    /// Runs the steps one per timer tick while the dialog's loop runs; a step returning
    /// false is tried again on the next tick. Gives up (closing the chooser, so that the
    /// test fails rather than hangs) when patience runs out.
    void Script(std::vector<std::function<bool()>> steps) {
        auto* timer = new TTimer(Form);
        timer->SetInterval(kScriptInterval);
        const auto deadline = std::chrono::steady_clock::now() + kScriptPatience;
        timer->OnTimer = [this, steps = std::move(steps), deadline,
                          next = std::size_t(0)](TComponent* sender) mutable {
            if (next < steps.size() && steps[next]()) ++next;
            if (std::chrono::steady_clock::now() < deadline) return;
            static_cast<TTimer*>(sender)->SetEnabled(false);
            if (TFileChooserForm* chooser = Chooser()) chooser->Close();
        };
    }

    TScopedEnvironment Environment;
    TTempTree Tree;
    TPushButton* Button = nullptr;
    int ButtonClicks = 0;
    TScreenRect ChooserOnScreen;
};
} // namespace

TEST_F(FileChooserWindow, WithoutZenityTheInAppChooserAnswersRealClicks) {
    Script({
        [this] {
            TFileChooserForm* chooser = Chooser();
            if (!chooser) return false;
            // Beside the main window, so that a click there reaches the main window.
            chooser->Handle()->SetPosition({0, 0});
            const auto rect = LocateVisibleWindow(kChooserTitle);
            if (rect) ChooserOnScreen = *rect;
            return rect && rect->X + rect->Width < OnScreen.X;
        },
        [this] {
            ClickAt(OnScreen, Button->BoundsRect().Center());
            return true;
        },
        [this] {
            TListView& list = Chooser()->List();
            if (list.Items().Count() != 1) return false;
            ClickInChooser(list, list.GetItemRect(0).Center());
            return true;
        },
        [this] {
            TPushButton& ok = Chooser()->OkButton();
            if (!ok.Enabled()) return false;
            ClickInChooser(ok, ok.LocalRect().Center());
            return true;
        },
    });
    const std::optional<std::string> chosen =
        App->Platform().OpenFileDialog(kChooserTitle, {{"Pictures", {"*.png"}}});
    EXPECT_EQ(chosen, (Tree.Root() / "pick.png").string());
    EXPECT_EQ(ButtonClicks, 0) << "the main window took a click while the chooser was open";
    EXPECT_EQ(ModalForm(), nullptr);
}
