// The wait, toast, select list, multi-select list and pop-up menu screens as a user tries
// them: entries open their overlays, answers come back as message boxes or captions, and
// the Back key closes an open list or menu before it closes the screen.

#include "ScreenCatalog.h"

#include <kokit/framework/Layout.h>
#include <kokit/framework/ListView.h>
#include <kokit/framework/Rectangle.h>
#include <kokit/framework/Text.h>
#include <kokit/framework/backend/HeadlessApplication.h>
#include <kokit/visual/KoButton.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kokit;
using namespace kokit::fw;
using namespace pkokit;

namespace {

// Each test gets its own headless application and opens one screen from the catalog directly,
// without the main form. Screen is not owned here, and every helper below acts on it, so Open must
// run first. Message boxes are not shown; the platform records their texts, and the tests read
// them through Messages.
class ListAndToastScreens : public ::testing::Test {
protected:
    // Stores the catalog's screen for the number, so that the taps, searches and Back presses
    // below all act on it.
    void Open(int number) {
        Screen = OpenScreen(number);
        ASSERT_NE(Screen, nullptr) << number;
    }
    // Null when no component has the name or when the component is not a TControl.
    TControl* Control(const std::string& name) const {
        return dynamic_cast<TControl*>(Screen->FindComponent(name));
    }
    // The point is in form coordinates. The 300 ms advance on the framework clock lets slide-ins
    // and deferred handlers finish before the test looks at the result.
    void TapAt(TPointF p) {
        Headless.Click(*Screen, p);
        Headless.Advance(300);
    }
    void Tap(const std::string& entry) {
        ASSERT_NE(Control(entry), nullptr) << entry;
        TapAt(Control(entry)->AbsoluteRect().Center());
    }
    /// The first visible piece of type T whose name starts with prefix, in any open overlay.
    template <typename T> T* Piece(const std::string& prefix) const {
        // Depth-first walk over owned components, starting at the screen. Once found is set, the
        // !found test stops every loop level. The walk descends only into children that do not
        // match, so a hidden or wrongly named piece of type T is searched inside. A closed overlay
        // that is still in the tree reads as null, because only visible pieces match.
        // rfind(prefix, 0) == 0 is the starts-with test.
        T* found = nullptr;
        // A std::function lets the lambda call itself.
        std::function<void(TComponent&)> walk = [&](TComponent& c) {
            for (int i = 0; i < c.ComponentCount() && !found; ++i) {
                auto* t = dynamic_cast<T*>(c.Components(i));
                if (t && t->Visible() && t->Name().rfind(prefix, 0) == 0) found = t;
                else walk(*c.Components(i));
            }
        };
        walk(*Screen);
        return found;
    }
    // GetItemRect is in the list's own coordinates; LocalToAbsolute converts it to the form
    // coordinates that Click expects.
    void TapRow(TListView* list, int row) {
        TapAt(list->LocalToAbsolute(list->GetItemRect(row).Center()));
    }
    void Back() { Headless.PressKey(*Screen, vkKeys::HardwareBack); Headless.Advance(300); }
    // The whole recorded sequence, oldest first. Tests compare it as a whole vector, so any extra
    // message fails them.
    const std::vector<std::string>& Messages() { return Headless.Platform().Messages(); }

    THeadlessApplication Headless;
    TCommonCustomForm* Screen = nullptr;
};

// The first wait only pumps messages until the worker's request to show the panel is handled. The
// second advances the clock 100 ms per step until the panel hides, about 50 steps for 5 s. With no
// overlay left, a single Back closes the screen.
TEST_F(ListAndToastScreens, WaitPanelFromAWorkerThenBackLeavesAtOnce) {
    Open(7);
    Tap("Text2");
    const auto panelShown = [&] { return Piece<TLayout>("KoMyWait_LayOut_ko") != nullptr; };
    ASSERT_TRUE(Headless.WaitUntil([&] {
        Headless.ProcessMessages();
        return panelShown();
    }));
    // The worker waits 5 s on the framework clock, then hides the panel.
    ASSERT_TRUE(Headless.WaitUntil([&] {
        Headless.Advance(100);
        return !panelShown();
    }));
    Back();
    EXPECT_FALSE(Screen->Visible());
}

// Both taps move the same Toast control. For a client height of 600, the first must lie above 200
// and the second below 300.
TEST_F(ListAndToastScreens, ToastsAtTheirPlaces) {
    Open(8);
    Tap("Text8");
    auto* toast = Control("Toast");
    ASSERT_NE(toast, nullptr);
    EXPECT_LT(toast->Position().Y, Screen->ClientHeight() / 3) << "at the top";
    Tap("Text10");
    EXPECT_GT(toast->Position().Y, Screen->ClientHeight() / 2) << "the same toast, at the bottom";
    Back();
    EXPECT_FALSE(Screen->Visible());
}

// The list opens with a preselected row. Tapping row 0 answers it, which gives the only message.
// KoButton35 opens the list again, and the first Back closes only the list. That dismissal adds
// nothing, so Messages holds exactly one entry at the end.
TEST_F(ListAndToastScreens, SelectListChoosesAndBackClosesItFirst) {
    Open(17);
    Tap("KoButton4");
    auto* list = Piece<TListView>("KoMySelectListDialog_listview_ko");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->Selected()->Text(), "女");
    TapRow(list, 0);
    Tap("KoButton35");
    ASSERT_NE(Piece<TListView>("KoMySelectListDialog_listview_ko"), nullptr);
    Back();
    EXPECT_TRUE(Screen->Visible());
    EXPECT_EQ(Piece<TListView>("KoMySelectListDialog_listview_ko"), nullptr);
    Back();
    EXPECT_FALSE(Screen->Visible());
    EXPECT_EQ(Messages(), std::vector<std::string>{"男"});
}

TEST_F(ListAndToastScreens, MultiSelectNestedDialogsReportBothSelections) {
    Open(18);
    Tap("KoButton1");
    // Finds the OK button afresh on each call, because the nested dialog replaces the first. It
    // takes the list's grandparent panel and uses its first focusable rectangle child. With no
    // visible list it returns null.
    const auto ok = [&] {
        auto* list = Piece<TListView>("KoMyMultiSelectListDialog_listview_ko");
        TControl* okButton = nullptr;
        if (!list) return okButton;
        for (TFmxObject* child : list->Parent()->Parent()->ChildList())
            if (auto* r = dynamic_cast<TRectangle*>(child); r && r->CanFocus() && !okButton) okButton = r;
        return okButton;
    };
    ASSERT_NE(ok(), nullptr);
    // Confirming the first dialog with its preselected rows opens the nested one.
    TapAt(ok()->AbsoluteRect().Center());
    auto* hobbies = Piece<TListView>("KoMyMultiSelectListDialog_listview_ko");
    ASSERT_NE(hobbies, nullptr);
    EXPECT_EQ(hobbies->Items()[0].Text(), "唱歌");
    TapRow(hobbies, 5);
    ASSERT_NE(ok(), nullptr);
    TapAt(ok()->AbsoluteRect().Center());
    // The answer joins both dialogs' selections as name=value lines, each one ending in a newline.
    EXPECT_EQ(Messages(), std::vector<std::string>{"俄罗斯族=1002\n乌孜别克族=1001\n打高尔夫=06\n"});
}

// The tapped menu item writes its text into KoButton4's caption. The second menu, opened by
// KoButton35, is checked only through its first rectangle. Back dismisses it without reporting a
// choice.
TEST_F(ListAndToastScreens, PopupMenuWritesTheHobbyAndBackClosesIt) {
    Open(19);
    Tap("KoButton4");
    auto* item = Piece<TRectangle>("KoMyHorizontalSelectListDialog_rectangles_ko2");
    ASSERT_NE(item, nullptr);
    TapAt(item->AbsoluteRect().Center());
    EXPECT_EQ(dynamic_cast<TKoButton*>(Control("KoButton4"))->KoText1().Text(), "我的喜好是：编程序");
    Tap("KoButton35");
    ASSERT_NE(Piece<TRectangle>("KoMyHorizontalSelectListDialog_rectangles_ko0"), nullptr);
    Back();
    EXPECT_TRUE(Screen->Visible());
    EXPECT_TRUE(Messages().empty()) << "dismissing the actions menu reports no choice";
    Back();
    EXPECT_FALSE(Screen->Visible());
}

} // namespace
