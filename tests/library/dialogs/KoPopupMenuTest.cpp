/*
 * Checks PopupMenuPosition, which places a menu relative to a touch point and keeps it inside the
 * form. It then checks TKoPopupMenu's vertical and horizontal layouts, its fade-in, and that each
 * way of closing answers exactly once. Recorder collects the answers in order, and the helpers
 * find the frame and items by fixed names under the menu's layout.
 */
#include <kokit/dialogs/KoPopupMenu.h>

#include "library/dialogs/DialogTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kokit {
namespace {

TEST(PopupMenuPosition, AboveBelowAndInsideTheForm) {
    struct TCase {
        float X, Y, W, H, ExpectedX, ExpectedY;
    };
    // Menus 100 × 100 on a 320 × 480 layout.
    for (const TCase& c : {TCase{50, 300, 100, 100, 50, 195},  // above, 5 over the point
                           TCase{50, 130, 100, 100, 50, 150},  // near the top: 20 below
                           TCase{50, 470, 100, 100, 50, 365},  // above the point anyway
                           TCase{50, 120, 100, 370, 50, 100},  // below would leave: pushed up
                           TCase{300, 300, 100, 100, 210, 195}, // near the right edge
                           TCase{10, 10, 400, 500, 0, 0}}) {    // larger than the form
        // First case: the menu goes above the point, at Y = 300 - 100 - 5 = 195.
        const fw::TPointF p = PopupMenuPosition(c.X, c.Y, c.W, c.H, 320, 480);
        EXPECT_FLOAT_EQ(p.X, c.ExpectedX) << c.X << "," << c.Y;
        EXPECT_FLOAT_EQ(p.Y, c.ExpectedY) << c.X << "," << c.Y;
    }
}

class PopupMenuTest : public dialogtest::DialogTest {
protected:
    PopupMenuTest() {
        Menu = new TKoPopupMenu(Form);
        // Show uses this list unless it is given an item list of its own.
        Menu->SetMenuStringlist({"复制", "转发", "回复一下", "删除这个标记"});
    }
    TPopupMenuProc Recorder() {
        // Closing without a choice records an empty string, as the expected answers show.
        return [this](const std::string& item) { Answers.push_back(item); };
    }
    fw::TControl* Piece(const std::string& name) const {
        auto* layout = Form->FindComponent("KoMyHorizontalSelectListDialog_LayOut_ko");
        return layout ? dynamic_cast<fw::TControl*>(layout->FindComponent(name)) : nullptr;
    }
    fw::TControl* Frame() const { return Piece("KoMyHorizontalSelectListDialog_ko"); }
    fw::TControl* Item(int i) const {
        return Piece("KoMyHorizontalSelectListDialog_rectangles_ko" + std::to_string(i));
    }

    TKoPopupMenu* Menu = nullptr;
    std::vector<std::string> Answers;
};

TEST_F(PopupMenuTest, VerticalMenuOpensAboveTheTouchInListOrder) {
    Menu->Show(Recorder(), nullptr, 40, 300);
    ASSERT_NE(Frame(), nullptr);
    // Four 45-high items, three 0.35 separators and 2 more give 183.05.
    EXPECT_NEAR(Frame()->Height(), 45 * 4 + 3 * 0.35 + 2, 1e-3);
    EXPECT_NEAR(Frame()->Position().Y, 300 - Frame()->Height() - 5, 1e-3);
    EXPECT_FLOAT_EQ(Frame()->Position().X, 40);
    for (int i = 1; i < 4; ++i) EXPECT_GT(Item(i)->Position().Y, Item(i - 1)->Position().Y);
    Headless.Advance(250);
    // After 250 ms the frame's parent has fully faded in.
    EXPECT_FLOAT_EQ(dynamic_cast<fw::TControl*>(Frame()->Parent())->Opacity(), 1) << "faded in";
}

TEST_F(PopupMenuTest, HorizontalItemsFitTheirTexts) {
    const std::vector<std::string> items{"看看电影", "泡妞"};
    Menu->Show(Recorder(), nullptr, 40, 300, &items, TOrientation::OrHorizontal);
    EXPECT_FLOAT_EQ(Frame()->Height(), 45);
    EXPECT_GT(Item(0)->Width(), Item(1)->Width());
    EXPECT_GT(Item(1)->Position().X, Item(0)->Position().X);
    // The width is the rounded sum of the item widths, plus one separator and 2.
    EXPECT_NEAR(Frame()->Width(), std::round(Item(0)->Width() + Item(1)->Width()) + 0.35 + 2, 1e-3);
}

TEST_F(PopupMenuTest, EachWayOfClosingAnswersOnce) {
    Menu->Show(Recorder(), nullptr, 40, 300);
    fw::TControl* third = Item(2);
    fw::TControl* second = Item(1);
    // Only the first click answers; the second click falls on a menu that is already closing.
    Click(third);
    Click(second);
    EXPECT_FALSE(Menu->HardwareBack_CancelDialogs()) << "already answered";
    Settle();
    Menu->Show(Recorder(), nullptr, 40, 300);
    // A click outside the menu answers with an empty string.
    Headless.Click(*Form, {300, 600}); // outside the menu
    Settle();
    Menu->Show(Recorder(), nullptr, 40, 300);
    // A second show while the menu is open keeps the first callback; "second callback" never
    // appears in the answers.
    Menu->Show([this](const std::string&) { Answers.push_back("second callback"); }, nullptr, 40, 300);
    EXPECT_TRUE(Menu->HardwareBack_CancelDialogs()) << "Back closes the menu shown twice";
    EXPECT_FALSE(Menu->HardwareBack_CancelDialogs());
    Settle();
    // One answer for each closing: the third item's text, then two empty strings, for the outside
    // click and for Back.
    EXPECT_EQ(Answers, (std::vector<std::string>{"回复一下", "", ""}));
    EXPECT_EQ(Form->FindComponent("KoMyHorizontalSelectListDialogbg_ko"), nullptr) << "freed";
}

TEST_F(PopupMenuTest, ShowFromInsideTheCallbackOpensANewMenu) {
    Menu->Show([this](const std::string& item) {
        Answers.push_back(item);
        // Showing from inside the callback must open a fresh menu rather than be swallowed by the
        // one closing.
        Menu->Show(Recorder(), nullptr, 40, 300);
    }, nullptr, 40, 300);
    Click(Item(0));
    Settle();
    ASSERT_TRUE(Menu->IsShowing());
    ASSERT_NE(Item(3), nullptr);
    Click(Item(3));
    Settle();
    EXPECT_EQ(Answers, (std::vector<std::string>{"复制", "删除这个标记"}));
}

} // namespace
} // namespace kokit
