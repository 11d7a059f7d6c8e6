/*
 * Checks the wait dialog, which keeps one panel for each name. Each panel has a layout, a rounded
 * panel with a prompt inside it, and a background that takes input. All of these are found on the
 * form by the name suffix "_ko" plus the panel name. The tests cover the default prompt and
 * sizing, named panels and their first colours, how clicks and double-clicks on the background are
 * handled, and shows and hides from several threads at once.
 */
#include <kokit/dialogs/KoDialogWait.h>

#include "library/dialogs/DialogTestSupport.h"

#include <kokit/core/Helpers.h>
#include <kokit/framework/RoundRect.h>
#include <kokit/framework/Thread.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace kokit {
namespace {

class WaitTest : public dialogtest::DialogTest {
protected:
    WaitTest() {
        Wait = new TKoDialogWait(Form);
        // Shows with no name use this component name for their panel, as the first test's lookups
        // under "Wait1" depend on.
        Wait->SetName("Wait1");
    }
    fw::TRoundRect* Panel(const std::string& name) const {
        // Returns null once the panel's layout is gone, so tests can check that a panel was freed.
        auto* layout = Form->FindComponent("KoMyWait_LayOut_ko" + name);
        return layout ? dynamic_cast<fw::TRoundRect*>(layout->FindComponent("KoMyWait_ko" + name)) : nullptr;
    }
    fw::TText* Prompt(const std::string& name) const {
        // Dereferences Panel, so call it only while that panel exists.
        return dynamic_cast<fw::TText*>(Panel(name)->FindComponent("KoTishi_ko" + name));
    }
    bool Blocked(const std::string& name) const {
        // The background for a name exists only while that panel is shown.
        return Form->FindComponent("KoMyWaitDialogbg_ko" + name) != nullptr;
    }

    TKoDialogWait* Wait = nullptr;
};

TEST_F(WaitTest, DefaultPromptUnderOwnNameAndPanelFitsIt) {
    // An empty prompt falls back to WaitDefaultPrompt.
    Wait->Show("");
    ASSERT_NE(Panel("Wait1"), nullptr);
    fw::TText* prompt = Prompt("Wait1");
    EXPECT_EQ(prompt->Text(), WaitDefaultPrompt);
    EXPECT_EQ(Panel("Wait1")->Width(), WaitPanelWidth);
    const std::string longPrompt = "正在计算，请稍后… 这一行很长，要折成好几行才能放得下";
    Wait->Show(longPrompt);
    // The panel is as tall as the prompt wrapped at WaitPromptWidth, plus 2.
    EXPECT_EQ(Panel("Wait1")->Height(), GetTextHeight(*prompt, longPrompt, WaitPromptWidth) + 2);
    EXPECT_GT(Panel("Wait1")->Height(), 57) << "a long prompt takes several lines";
    Wait->Hide();
    EXPECT_FALSE(Blocked("Wait1"));
    // Hiding a name with no panel is expected to do nothing; the test passes as long as the call
    // returns.
    Wait->Hide("nothing"); // a name without a panel
}

TEST_F(WaitTest, NamedPanelsAreIndependentAndKeepTheirFirstColours) {
    Wait->SetFillColor(0xFF00FF00);
    Wait->Show("A", "one", 0xFF000000, 0xFFFFFFFF); // white stands for FillColor
    Wait->Show("B", "two", 0xFF000000, 0xFFFF0000);
    // The white passed in was replaced by the colour set with SetFillColor.
    EXPECT_EQ(Panel("one")->Fill().Color(), 0xFF00FF00u);
    // A repeated show on an existing name changes only the prompt.
    Wait->Show("B2", "two", 0xFF000000, 0xFF0000FF);
    EXPECT_EQ(Panel("two")->Fill().Color(), 0xFFFF0000u) << "keeps the first colours";
    EXPECT_EQ(Prompt("two")->Text(), "B2");
    Wait->Hide("one");
    EXPECT_FALSE(Blocked("one"));
    EXPECT_TRUE(Blocked("two"));
}

TEST_F(WaitTest, BackgroundTakesClicksAndDoubleClickHidesTheClickedPanelLater) {
    int formClicks = 0;
    // A client-aligned rectangle under the dialog counts every click that gets through to the
    // form.
    auto* underneath = new fw::TRectangle(Form);
    underneath->SetParent(Form);
    underneath->SetAlign(fw::TAlignLayout::Client);
    underneath->OnClick = [&](fw::TComponent*) { ++formClicks; };
    Wait->Show("A", "one");
    Wait->Show("B", "two");
    Headless.Click(*Form, {5, 5});
    EXPECT_EQ(formClicks, 0) << "the invisible background takes the click";
    const fw::TPointF centre = Panel("two")->AbsoluteRect().Center();
    // A single click and then a double-click on the panel; only the double-click asks for the
    // panel to close.
    Headless.Click(*Form, centre);
    Headless.MouseDown(*Form, centre, fw::TShiftState{fw::TShiftStateItem::Double});
    Headless.MouseUp(*Form, centre);
    EXPECT_NE(Panel("two"), nullptr) << "never freed inside its own handler";
    // The deferred free runs within 20 ms, and it removes only the panel that was double-clicked.
    Headless.Advance(20);
    EXPECT_EQ(Panel("two"), nullptr);
    EXPECT_NE(Panel("one"), nullptr);
}

TEST_F(WaitTest, ShownAndHiddenFromManyThreads) {
    constexpr int Threads = 8;
    std::vector<std::unique_ptr<fw::TThread>> workers;
    for (int i = 0; i < Threads; ++i) {
        // Each of the 8 threads uses its own name, shows and hides it for 5 rounds, then leaves it
        // shown, so after the join every panel must hold its last prompt.
        workers.push_back(std::make_unique<fw::TThread>([this, i](fw::TThread&) {
            const std::string name = "w" + std::to_string(i);
            for (int round = 0; round < 5; ++round) {
                Wait->Show("第" + std::to_string(round) + "轮", name);
                Wait->Hide(name);
            }
            Wait->Show("留下", name);
        }));
        workers.back()->Start();
    }
    for (auto& worker : workers) worker->WaitFor();
    for (int i = 0; i < Threads; ++i) {
        const std::string name = "w" + std::to_string(i);
        ASSERT_NE(Panel(name), nullptr) << name;
        EXPECT_EQ(Prompt(name)->Text(), "留下");
        Wait->Hide(name);
    }
    // A hide on the main thread frees the panel without any clock advance.
    EXPECT_EQ(Panel("w0"), nullptr);
}

} // namespace
} // namespace kokit
