/*
 * Tests the multi-select sheet and TMultiSelection, the running set of selected lines behind it.
 * TMultiSelection starts from the defaults. Names tells whether a row is already selected by its
 * text or its whole line, and Tick and Untick change the set that Lines reports in order. The
 * fixture finds the visible sheet's list and its focusable buttons through the component tree,
 * clicks rows at their real on-screen centres and treats a row with a bitmap as ticked. Recorder
 * stores a cancel as nullopt and a confirmed selection as its lines.
 */
#include <kokit/dialogs/KoDialogMultiSelectList.h>

#include "library/dialogs/DialogTestSupport.h"

#include <kokit/framework/ListView.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace kokit {
namespace {

using TLines = std::vector<std::string>;

// Trace: unticking the first default leaves only the 1007 line. Ticking the 1011 line twice adds
// it once. Unticking and re-ticking the 1007 line moves it to the end, which gives the 1011 line,
// then the 1007 line.
TEST(MultiSelection, TicksOnceAndUntickRemovesDefaultsByTextOrLine) {
    TMultiSelection s({"俄罗斯族", "京族=1007"});
    EXPECT_TRUE(s.Names("俄罗斯族", "俄罗斯族=1002")) << "a default names a row by its text";
    EXPECT_TRUE(s.Names("京族", "京族=1007"));
    EXPECT_FALSE(s.Names("赫哲族", "赫哲族=1011"));
    s.Untick("俄罗斯族", "俄罗斯族=1002");
    s.Tick("赫哲族=1011");
    s.Tick("赫哲族=1011");
    s.Untick("京族", "京族=1007");
    s.Tick("京族=1007");
    EXPECT_EQ(s.Lines(), (TLines{"赫哲族=1011", "京族=1007"}));
}

class MultiSelectTest : public dialogtest::DialogTest {
protected:
    MultiSelectTest() {
        Dialog = new TKoDialogMultiSelectList(Form);
        Dialog->SetHaveAnimation(false);
    }
    TMultiSelectListProc Recorder() {
        return [this](const TLines* lines) {
            // A null pointer means a cancel and is kept as nullopt; otherwise the lines are copied
            // into Answers.
            Answers.push_back(lines ? std::optional<TLines>(*lines) : std::nullopt);
        };
    }
    fw::TListView* List() const {
        // Only a visible layout whose name begins with the sheet's prefix counts; the result is
        // nullptr once every sheet is freed, which the cancel test checks.
        for (int i = 0; i < Form->ComponentCount(); ++i)
            if (auto* layout = dynamic_cast<fw::TLayout*>(Form->Components(i));
                layout && layout->Visible() &&
                layout->Name().rfind("KoMyMultiSelectListDialog_LayOut_ko", 0) == 0)
                for (int j = 0; j < layout->ComponentCount(); ++j)
                    if (auto* list = dynamic_cast<fw::TListView*>(layout->Components(j))) return list;
        return nullptr;
    }
    /// The two buttons below the sheet, OK first.
    std::vector<fw::TRectangle*> Buttons() const {
        std::vector<fw::TRectangle*> buttons;
        // The list's grandparent holds the sheet's controls, and only rectangles that can take
        // focus are taken as buttons, in child order.
        for (fw::TFmxObject* child : List()->Parent()->Parent()->ChildList())
            if (auto* r = dynamic_cast<fw::TRectangle*>(child); r && r->CanFocus()) buttons.push_back(r);
        return buttons;
    }
    void ClickRow(int index) {
        // A real click at the row's centre in form coordinates, so hit-testing and the tick toggle
        // run as they would for a user.
        Headless.Click(*Form, List()->LocalToAbsolute(List()->GetItemRect(index).Center()));
    }
    std::vector<bool> Ticks() const {
        std::vector<bool> ticks;
        for (int i = 0; i < List()->Items().Count(); ++i) ticks.push_back(List()->Items()[i].Bitmap() != nullptr);
        return ticks;
    }

    TKoDialogMultiSelectList* Dialog = nullptr;
    std::vector<std::optional<TLines>> Answers;
};

TEST_F(MultiSelectTest, TicksFollowDefaultsAndOkReportsTheRunningSelection) {
    const TLines lines{"A", "B", "C=3"}, defaults{"B", "gone"};
    Dialog->Show(Recorder(), "", &lines, &defaults);
    // Only B is ticked, because the default "gone" names no row.
    EXPECT_EQ(Ticks(), (std::vector<bool>{false, true, false}));
    const auto buttons = Buttons();
    ASSERT_EQ(buttons.size(), 2u);
    // The larger Y means OK is placed lower on screen.
    EXPECT_GT(buttons[0]->Position().Y, buttons[1]->Position().Y) << "OK lies below Cancel";
    ClickRow(2); // tick C=3
    ClickRow(1); // untick B
    EXPECT_EQ(Ticks(), (std::vector<bool>{false, false, true}));
    Click(buttons[0]);
    // The second click on OK must not answer again.
    Click(buttons[0]);
    Settle();
    ASSERT_EQ(Answers.size(), 1u);
    // The order follows the running set: first the untouched default, then the newly ticked line.
    EXPECT_EQ(Answers[0], (TLines{"gone", "C=3"})) << "an unshown default stays selected";
}

TEST_F(MultiSelectTest, CancelAndBackAnswerNoneOkWithNothingAnswersEmpty) {
    const TLines lines{"A"};
    Dialog->Show(Recorder(), "", &lines);
    // Cancel answers nullopt. The Back pair below adds one more nullopt, because the second press
    // finds nothing open. OK with nothing ticked answers an empty list, not nullopt.
    Click(Buttons()[1]);
    Settle();
    Dialog->Show(Recorder(), "", &lines);
    EXPECT_TRUE(Dialog->HardwareBack_CancelDialogs());
    EXPECT_FALSE(Dialog->HardwareBack_CancelDialogs());
    Settle();
    Dialog->Show(Recorder(), "", &lines);
    Click(Buttons()[0]);
    Settle();
    EXPECT_EQ(Answers, (std::vector<std::optional<TLines>>{std::nullopt, std::nullopt, TLines{}}));
    EXPECT_EQ(List(), nullptr) << "freed";
}

} // namespace
} // namespace kokit
