// The message, input, ask, calendar and slide-select screens as a user tries them:
// entries open their dialogs, answers come back as message boxes, and the Back key
// closes a dialog before it closes the screen.

#include "DialogScreen.h"
#include "ScreenCatalog.h"

#include <kokit/framework/Layout.h>
#include <kokit/framework/Rectangle.h>
#include <kokit/framework/Text.h>
#include <kokit/framework/backend/HeadlessApplication.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kokit;
using namespace kokit::fw;
using namespace pkokit;

namespace {

// One headless application per test. Screen is the last screen opened, and every helper reads it.
class DialogScreens : public ::testing::Test {
protected:
    // The cast result is stored in Screen for the other helpers.
    TDialogScreen& Open(int number) {
        auto* screen = dynamic_cast<TDialogScreen*>(OpenScreen(number));
        EXPECT_NE(screen, nullptr) << number;
        Screen = screen;
        return *screen;
    }
    // ASSERT_NE in a void helper ends only Tap, not the test.
    void Tap(const std::string& entry) {
        auto* button = dynamic_cast<TControl*>(Screen->FindComponent(entry));
        ASSERT_NE(button, nullptr) << entry;
        Headless.Click(*Screen, button->AbsoluteRect().Center());
        Settle();
    }
    // 300 ms of headless time lets slide-ins and fades finish before the next check.
    void Settle() { Headless.Advance(300); }

    /// The dialog overlays on the screen, oldest first.
    std::vector<TLayout*> Overlays() const {
        // Only visible layouts whose names start with the overlay prefix count; rfind(prefix, 0)
        // == 0 is a starts-with test. Their order follows the screen's component list.
        std::vector<TLayout*> layouts;
        for (int i = 0; i < Screen->ComponentCount(); ++i)
            if (auto* l = dynamic_cast<TLayout*>(Screen->Components(i));
                l && l->Visible() && l->Name().rfind("KoMyDialog_LayOut_ko", 0) == 0)
                layouts.push_back(l);
        return layouts;
    }
    static TRectangle* PanelOf(TLayout* layout) {
        // The first TRectangle child is taken as the dialog panel.
        for (TFmxObject* child : layout->ChildList())
            if (auto* panel = dynamic_cast<TRectangle*>(child)) return panel;
        return nullptr;
    }
    /// The overlay's button with this caption.
    static TControl* ButtonOf(TLayout* layout, const std::string& caption) {
        // Depth-first walk: a match is a focusable control with a direct TText child carrying the
        // caption. found is overwritten each time, so the last match wins.
        TControl* found = nullptr;
        std::function<void(TFmxObject&)> walk = [&](TFmxObject& o) {
            for (TFmxObject* child : o.ChildList()) {
                if (auto* text = dynamic_cast<TText*>(child); text && text->Text() == caption)
                    if (auto* button = dynamic_cast<TControl*>(&o); button && button->CanFocus())
                        found = button;
                walk(*child);
            }
        };
        walk(*layout);
        return found;
    }
    /// The title of the overlay lying on top at the middle of the form.
    std::string TopTitle() const {
        // The point (160, 200) is in form coordinates; the loop climbs from the hit control to the
        // overlay that contains it.
        TControl* hit = Screen->ObjectAtPoint({160, 200});
        while (hit && hit->Name().rfind("KoMyDialog_LayOut_ko", 0) != 0) hit = hit->ParentControl();
        // An empty title means no overlay covers that point.
        if (!hit) return "";
        std::string title;
        // The suffix after the prefix names the caption component. An overlay named with prefix +
        // "2" is looked up as "KoMyDialog_Caption_ko2".
        const std::string suffix = hit->Name().substr(std::string("KoMyDialog_LayOut_ko").size());
        if (auto* text = dynamic_cast<TText*>(PanelOf(static_cast<TLayout*>(hit))
                                                  ->FindComponent("KoMyDialog_Caption_ko" + suffix)))
            title = text->Text();
        return title;
    }
    void Press(TLayout* overlay, const std::string& caption) {
        TControl* button = ButtonOf(overlay, caption);
        ASSERT_NE(button, nullptr) << caption;
        Headless.Click(*Screen, button->AbsoluteRect().Center());
        Settle();
    }
    const std::vector<std::string>& Messages() { return Headless.Platform().Messages(); }

    THeadlessApplication Headless;
    TDialogScreen* Screen = nullptr;
};

TEST_F(DialogScreens, AskScreenAnswersAndBacksOut) {
    Open(14);
    Tap("KoButton35");
    ASSERT_EQ(Overlays().size(), 1u);
    // The ask dialog's panel is expected at a fixed top of 100, not centred.
    EXPECT_EQ(PanelOf(Overlays()[0])->AbsoluteRect().Top, 100);
    Press(Overlays()[0], "确定");
    EXPECT_EQ(Messages(), std::vector<std::string>{"您点击了确定按钮"});

    // Escape closes the dialog first, and the screen only on a second press.
    Tap("KoButton3");
    ASSERT_EQ(Overlays().size(), 1u);
    // Escape is expected to come back as 0, consumed by the open dialog.
    EXPECT_EQ(Headless.PressKey(*Screen, vkKeys::Escape), 0);
    Settle();
    EXPECT_TRUE(Overlays().empty());
    EXPECT_TRUE(Screen->Visible());
    EXPECT_EQ(Messages().back(), "您点击了取消按钮");
    Headless.PressKey(*Screen, vkKeys::HardwareBack);
    EXPECT_FALSE(Screen->Visible());
}

TEST_F(DialogScreens, NestedQuestionOpensOnCancel) {
    Open(14);
    Tap("KoButton6");
    // This caption is expected to replace the first dialog with a nested question, so exactly one
    // overlay remains.
    Press(Overlays().at(0), "别的原因");
    ASSERT_EQ(Overlays().size(), 1u);
    Press(Overlays()[0], "是的");
    EXPECT_EQ(Messages(), std::vector<std::string>{"您点击了确定按钮"});
}

TEST_F(DialogScreens, StackedDialogsPutTheTopLayerOnTop) {
    struct TCase {
        int Screen;
        const char* Entry;
        const char* TopTitle;
    };
    // Both screens use the same entry and title. Each pass opens a fresh screen in the same
    // headless application.
    for (const TCase& c : {TCase{13, "KoButton5", "这是标题(最上层)"},
                           TCase{14, "KoButton5", "这是标题(最上层)"}}) {
        SCOPED_TRACE(c.Screen);
        Open(c.Screen);
        Tap(c.Entry);
        // The entry stacks three overlays, and the one under the hit point must be the top layer.
        EXPECT_EQ(Overlays().size(), 3u);
        EXPECT_EQ(TopTitle(), c.TopTitle);
    }
}

TEST_F(DialogScreens, InputScreenReportsTheTypedTextAndNeverOpensAtTheBottom) {
    Open(13);
    Tap("KoButton2");
    ASSERT_EQ(Overlays().size(), 1u);
    const TRectF panel = PanelOf(Overlays()[0])->AbsoluteRect();
    // The input panel must sit vertically centred within half a pixel, not at the bottom.
    EXPECT_NEAR(panel.Top, (Screen->ClientHeight() - panel.Height()) / 2, 0.5);
    Headless.TypeText(*Screen, "abc");
    // Return confirms the input as the confirm button would.
    Headless.PressKey(*Screen, vkKeys::Return);
    Settle();
    EXPECT_EQ(Messages(), std::vector<std::string>{"输入的内容是：abc（您点击了确定按钮）"});

    // The nested input opens with the first one's text.
    Tap("KoButton6");
    Headless.TypeText(*Screen, "传递");
    Press(Overlays().at(0), "确定");
    ASSERT_EQ(Overlays().size(), 1u);
    Press(Overlays()[0], "取消");
    EXPECT_EQ(Messages().back(), "输入的内容是：传递（您点击了取消按钮）");
}

TEST_F(DialogScreens, MessageScreenKeepsTheBackKeyWhileAMessageIsOpen) {
    Open(12);
    Tap("KoButton5");
    EXPECT_EQ(Overlays().size(), 3u);
    // Back is pressed while three overlays are open; neither an overlay nor the screen may close.
    Headless.PressKey(*Screen, vkKeys::HardwareBack);
    Settle();
    EXPECT_EQ(Overlays().size(), 3u);
    EXPECT_TRUE(Screen->Visible());
    // The newest overlay's button closes only that overlay.
    Press(Overlays().back(), "好的");
    EXPECT_EQ(Overlays().size(), 2u);
}

} // namespace
