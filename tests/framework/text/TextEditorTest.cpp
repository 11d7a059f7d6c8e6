// What the edit and the memo share beyond typing: undo keys, the context menu, triple
// clicks, the primary selection and scrolling while selecting.

#include <kokit/framework/ContextMenu.h>
#include <kokit/framework/Edit.h>
#include <kokit/framework/Memo.h>

#include "framework/text/EditorTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kokit::fw;
using kokit::fw::test::EditorFixture;

namespace {

// Modifier sets for Press and MouseDown; Double marks a press as the second click of a double
// click.
constexpr TShiftState Ctrl{TShiftStateItem::Ctrl};
constexpr TShiftState CtrlShift{TShiftStateItem::Ctrl, TShiftStateItem::Shift};
constexpr TShiftState DoubleClick{TShiftStateItem::Double};

// An edit and a memo on one form; OnEditChar, RightClick and EnabledItems act on the edit.
class TextEditorTest : public EditorFixture {
protected:
    TEdit* edit = nullptr;
    TMemo* memo = nullptr;

    void SetUp() override {
        EditorFixture::SetUp();
        edit = Place<TEdit>({10, 10, 210, 42});
        memo = Place<TMemo>({10, 60, 210, 160});
    }

    /// A form point on the character at a position of the edit's text.
    TPointF OnEditChar(int pos) {
        const float y = edit->AbsoluteRect().Center().Y;
        for (float x = edit->AbsoluteRect().Left; x < edit->AbsoluteRect().Right; x += 1) {
            headless.MouseDown(*form, {x, y});
            headless.MouseUp(*form, {x, y});
            // Clicks each pixel column from the left edge; the first click that puts the caret
            // past pos means the column before lies on that character. Each click moves the caret,
            // and {} comes back if none gets past.
            if (edit->CaretPosition() > pos) return {x - 1, y};
        }
        return {};
    }
    void RightClick(TPointF p) {
        headless.MouseDown(*form, p, {}, TMouseButton::Right);
        headless.MouseUp(*form, p, {}, TMouseButton::Right);
    }
    // One flag per item of the edit's open menu, in order; empty when no menu is open.
    std::vector<bool> EnabledItems() const {
        std::vector<bool> enabled;
        if (TContextMenu* menu = edit->ContextMenu())
            for (const TContextMenuItem& item : menu->Items())
                enabled.push_back(item.Enabled);
        return enabled;
    }
};

} // namespace

TEST_F(TextEditorTest, UndoAndRedoKeysWalkTheStepsAndReportTheChanges) {
    edit->SetFocus();
    int typing = 0;
    // OnTyping counts changes made by the user; the reset before the undo keys leaves only the two
    // undos and two redos counted.
    edit->OnTyping = [&](TComponent*) { ++typing; };
    for (const char c : std::string("hello world"))
        Type(std::string(1, c)); // key by key, as a keyboard sends it
    headless.Platform().SetClipboardText("!!");
    // The paste is a step of its own, so the first Ctrl+Z removes only "!!" and the next the word
    // "world"; Ctrl+Y and Ctrl+Shift+Z both redo.
    Press('V', Ctrl);
    EXPECT_EQ(edit->Text(), "hello world!!");
    typing = 0;
    EXPECT_EQ(Press('Z', Ctrl), 0);
    EXPECT_EQ(edit->Text(), "hello world");
    Press('Z', Ctrl);
    EXPECT_EQ(edit->Text(), "hello ");
    Press('Y', Ctrl);
    EXPECT_EQ(edit->Text(), "hello world");
    Press('Z', CtrlShift);
    EXPECT_EQ(edit->Text(), "hello world!!");
    EXPECT_EQ(typing, 4) << "each undo and redo is a change by the user";
    EXPECT_FALSE(edit->CanRedo());
}

TEST_F(TextEditorTest, RightClickPlacesTheCaretUnlessOnTheSelectionAndOffersWhatApplies) {
    edit->SetText("alpha beta");
    // OnEditChar clicks across the edit and moves the caret, so it runs before SelectAll, whose
    // selection its clicks would otherwise clear.
    const TPointF onB = OnEditChar(6);
    edit->SelectAll();
    RightClick(onB);
    ASSERT_NE(edit->ContextMenu(), nullptr);
    EXPECT_EQ(edit->SelText(), "alpha beta") << "a right click on the selection keeps it";
    EXPECT_EQ(EnabledItems(), (std::vector<bool>{true, true, false, false}))
        << "Cut, Copy; nothing to paste; all is selected already";
    Press(vkKeys::Escape);
    EXPECT_EQ(edit->ContextMenu(), nullptr);

    edit->SetSelStart(0);
    edit->SetSelLength(2);
    headless.Platform().SetClipboardText("clip");
    // The selection 0 to 2 does not hold position 6, so the click moves the caret there; with no
    // selection Cut and Copy go grey, and the clipboard text enables Paste.
    RightClick(onB);
    EXPECT_FALSE(edit->Model().HasSelection()) << "a right click beside it moves the caret";
    EXPECT_EQ(edit->CaretPosition(), 6);
    EXPECT_EQ(EnabledItems(), (std::vector<bool>{false, false, true, true}));
    TContextMenu* menu = edit->ContextMenu();
    // Item 2 is Paste; "clip" goes in at the caret, 6, giving "alpha clipbeta", and running an
    // item closes the menu.
    headless.Click(*form, menu->ItemRect(2).Center()); // Paste
    EXPECT_EQ(edit->Text(), "alpha clipbeta");
    EXPECT_EQ(edit->ContextMenu(), nullptr);

    edit->SetReadOnly(true);
    edit->SelectAll();
    RightClick(onB);
    // Read-only leaves only Copy enabled: nothing can be cut or pasted, and all is already
    // selected.
    EXPECT_EQ(EnabledItems(), (std::vector<bool>{false, true, false, false}));
    headless.Click(*form, {250, 190}); // beside the menu
    EXPECT_EQ(edit->ContextMenu(), nullptr);
    EXPECT_EQ(edit->Text(), "alpha clipbeta");
}

TEST_F(TextEditorTest, TheMenuRunsCommandsByKeyAndALongPressOpensItOnlyForAFinger) {
    edit->SetText("word");
    edit->SetFocus();
    edit->SelectAll();
    edit->ShowContextMenu({5, 5});
    Press(vkKeys::Down); // Cut is the first enabled command
    EXPECT_EQ(edit->ContextMenu()->Highlighted(), 0);
    // Return runs the highlighted Cut, which empties the edit and puts "word" on the clipboard.
    Press(vkKeys::Return);
    EXPECT_EQ(edit->Text(), "");
    EXPECT_EQ(headless.Platform().ClipboardText(), "word");

    const TPointF inMemo = memo->AbsoluteRect().Center();
    headless.MouseDown(*form, inMemo);
    // Both presses are held 1000 ms; only the touch opens the memo's menu.
    headless.Advance(1000);
    EXPECT_EQ(memo->ContextMenu(), nullptr) << "a mouse held still may be about to select";
    headless.MouseUp(*form, inMemo);
    headless.TouchDown(*form, 1, inMemo);
    headless.Advance(1000);
    EXPECT_NE(memo->ContextMenu(), nullptr);
    headless.TouchUp(*form, 1, inMemo);
}

TEST_F(TextEditorTest, TripleClickSelectsTheParagraphOnlyWhenQuick) {
    memo->SetText("first line\nsecond line here\nthird");
    const TPointF p = memo->AbsoluteRect().TopLeft() + TPointF{30, 6 + 20};
    // A click, a double click, then a third press after the given pause; the paragraph is selected
    // only when the pause stays within TripleClickInterval, which the second round exceeds by 50
    // ms.
    const auto clicks = [&](TTimeMs pause) {
        headless.MouseDown(*form, p);
        headless.MouseUp(*form, p);
        headless.MouseDown(*form, p, DoubleClick);
        headless.MouseUp(*form, p);
        headless.Advance(pause);
        headless.MouseDown(*form, p);
        headless.MouseUp(*form, p);
    };
    clicks(100);
    EXPECT_EQ(memo->SelText(), "second line here");
    // The gap keeps the second round from counting as more clicks of the first.
    headless.Advance(1000);
    clicks(TCustomTextEditor::TripleClickInterval + 50);
    EXPECT_EQ(memo->SelLength(), 0) << "too slow: a plain click";

    edit->SetText("one line of text");
    const TPointF q = edit->AbsoluteRect().Center();
    headless.MouseDown(*form, q, DoubleClick);
    headless.MouseUp(*form, q);
    // In the edit the third press already selects the whole text, before any release.
    headless.MouseDown(*form, q);
    EXPECT_EQ(edit->SelText(), "one line of text");
}

TEST_F(TextEditorTest, SelectingOffersThePrimarySelectionAndTheMiddleButtonPastesIt) {
    THeadlessPlatform& platform = headless.Platform();
    memo->SetText("source text");
    memo->SetFocus();
    memo->SetSelStart(0);
    memo->SetSelLength(6);
    EXPECT_EQ(platform.PrimarySelectionText(), "source");
    EXPECT_EQ(platform.ClipboardText(), "") << "selecting leaves the clipboard alone";

    edit->SetText("ab");
    edit->SetPassword(true);
    edit->SelectAll();
    EXPECT_EQ(platform.PrimarySelectionText(), "source") << "a password is never offered";
    edit->SetPassword(false);
    const TPointF end{edit->AbsoluteRect().Right - 10, edit->AbsoluteRect().Center().Y};
    // A middle click pastes the primary selection, "source", at the press point, here past the end
    // of "ab".
    headless.MouseDown(*form, end, {}, TMouseButton::Middle);
    headless.MouseUp(*form, end, {}, TMouseButton::Middle);
    EXPECT_EQ(edit->Text(), "absource");
    Press('Z', Ctrl);
    EXPECT_EQ(edit->Text(), "ab") << "the paste is one step";
}

TEST_F(TextEditorTest, DraggingASelectionPastTheBottomKeepsScrolling) {
    std::string text;
    for (int i = 0; i < 40; ++i)
        text += "line " + std::to_string(i) + "\n";
    memo->SetText(text);
    const TRectF r = memo->AbsoluteRect();
    // The press sets the anchor at pressedAt; the pointer then goes 20 px below the memo and stays
    // there, while the auto-scroll timer keeps scrolling and extending the selection each interval
    // until the button is released.
    headless.MouseDown(*form, r.TopLeft() + TPointF{20, 10});
    const int pressedAt = memo->CaretPosition();
    headless.MouseMove(*form, {r.Left + 20, r.Bottom + 20}); // below the memo, then still
    const float scrolled = memo->ViewportPosition().Y;
    const int caret = memo->CaretPosition();
    headless.Advance(10 * TCustomTextEditor::AutoScrollInterval);
    EXPECT_GT(memo->ViewportPosition().Y, scrolled + 40);
    EXPECT_GT(memo->CaretPosition(), caret) << "the selection grows with the scrolling";
    headless.MouseUp(*form, {r.Left + 20, r.Bottom + 20});
    const float released = memo->ViewportPosition().Y;
    headless.Advance(10 * TCustomTextEditor::AutoScrollInterval);
    EXPECT_EQ(memo->ViewportPosition().Y, released) << "releasing the button stops it";
    EXPECT_EQ(memo->SelStart(), pressedAt);
}

TEST_F(TextEditorTest, TheMemoScrollBarDragsWithTheThumbAndPagesBesideIt) {
    std::string text;
    for (int i = 0; i < 60; ++i)
        text += "row " + std::to_string(i) + "\n";
    memo->SetText(text);
    const TRectF r = memo->AbsoluteRect();
    // 3 px inside the right edge, on the scroll bar; the track is the memo height less 12.
    const float barX = r.Right - 3;
    const float content = memo->ContentBounds().Height();
    ASSERT_GT(content, 4 * r.Height());
    // The thumb starts at the top; dragging it down scrolls the text down with it.
    headless.Drag(*form, {barX, r.Top + 10}, {barX, r.Top + 40});
    // The thumb is the track times its visible share, track squared over content, but never below
    // MinScrollThumb; the 30 px drag moves the view by 30 / thumbTravel of the scroll range,
    // content minus track.
    const float thumbTravel = r.Height() - 12 - std::max(TMemo::MinScrollThumb,
                                                         (r.Height() - 12) * (r.Height() - 12) /
                                                             content);
    EXPECT_NEAR(memo->ViewportPosition().Y, 30 / thumbTravel * (content - (r.Height() - 12)), 2);
    EXPECT_EQ(memo->SelLength(), 0) << "the bar never selects text";
    // A press below the thumb scrolls a page.
    const float before = memo->ViewportPosition().Y;
    headless.Click(*form, {barX, r.Bottom - 3});
    // A page is the track height, r.Height() - 12.
    EXPECT_NEAR(memo->ViewportPosition().Y, before + (r.Height() - 12), 1);
}

TEST_F(TextEditorTest, PageKeysMoveTheMemoCaretAPage) {
    std::string text;
    for (int i = 0; i < 60; ++i)
        text += "row\n";
    memo->SetText(text);
    memo->SetFocus();
    memo->SetCaretPosition(0);
    Press(vkKeys::PageDown);
    // Each "row\n" is 4 code points, so dividing the caret by 4 counts the lines one PageDown
    // moved; the next PageDown moves as many again and PageUp comes back.
    const int page = memo->CaretPosition() / 4; // lines of "row\n"
    EXPECT_GE(page, 3);
    Press(vkKeys::PageDown);
    EXPECT_EQ(memo->CaretPosition(), 2 * page * 4);
    Press(vkKeys::PageUp);
    EXPECT_EQ(memo->CaretPosition(), page * 4);
}
