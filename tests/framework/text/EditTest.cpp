/*
 * Tests a one-line text edit driven through a headless form. It covers change and typing events,
 * commits on Return or on leaving, validation, word and selection keys, caret positions in code
 * points, the clipboard, password masking, length and character filters, input-method composition,
 * pointer selection, caret blinking, scrolling, the prompt, the clear button and how keys reach
 * the form. EditTest places one edit at Bounds and logs OnChangeTracking, OnTyping and OnChange as
 * strings in events, so each test can compare the exact order of notifications. Screen checks
 * render the form and look for dark pixels or caret columns inside the edit's box.
 */
#include <kokit/framework/Caret.h>
#include <kokit/framework/ClearEditButton.h>
#include <kokit/framework/Edit.h>
#include <kokit/framework/Memo.h>

#include "framework/text/EditorTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace kokit::fw;
using kokit::fw::test::EditorFixture;

namespace {

constexpr TShiftState ShiftKey{TShiftStateItem::Shift};
constexpr TShiftState CtrlKey{TShiftStateItem::Ctrl};
constexpr TShiftState CtrlShift{TShiftStateItem::Ctrl, TShiftStateItem::Shift};

class EditTest : public EditorFixture {
protected:
    // The box is 200 by 32; its middle row, y 26, crosses the text.
    static constexpr TRectF Bounds{10, 10, 210, 42};
    TEdit* edit = nullptr;
    std::vector<std::string> events;

    void SetUp() override {
        EditorFixture::SetUp();
        edit = Place<TEdit>(Bounds);
        // Tracking and change log the text as it stands when they fire; typing logs only its name.
        edit->OnChangeTracking = [this](TComponent*) {
            events.push_back("tracking:" + edit->Text());
        };
        edit->OnTyping = [this](TComponent*) { events.push_back("typing"); };
        edit->OnChange = [this](TComponent*) { events.push_back("change:" + edit->Text()); };
    }

    /// Caret columns in the middle row of the edit, between its border lines.
    std::vector<int> EditCaretColumns() {
        // The search scans columns 12 to 208, staying 2 units clear of each border line.
        return CaretColumns(int(Bounds.Center().Y), int(Bounds.Left) + 2, int(Bounds.Right) - 2);
    }
};

using Events = std::vector<std::string>;

} // namespace

TEST_F(EditTest, TypingTracksEveryChangeAndReturnOrLeavingCommitsOnce) {
    edit->SetFocus();
    Type("ab");
    Type("c");
    // Each Type call gives one tracking entry with the new text, then typing; nothing is committed
    // yet.
    EXPECT_EQ(events, (Events{"tracking:ab", "typing", "tracking:abc", "typing"}));
    events.clear();
    EXPECT_EQ(Press(vkKeys::Return), vkKeys::Return)
        << "Return stays with the form's default button";
    // The second Return finds the text unchanged since the last commit.
    Press(vkKeys::Return);
    EXPECT_EQ(events, (Events{"change:abc"})) << "no second change for the same text";
    EXPECT_TRUE(edit->IsFocused());

    events.clear();
    Press(vkKeys::Back);
    edit->ResetFocus();
    // Back-space tracks and types, and leaving the edit then commits the changed text.
    EXPECT_EQ(events, (Events{"tracking:ab", "typing", "change:ab"}));

    events.clear();
    edit->SetText("set");
    edit->SetText("set");
    EXPECT_EQ(events, (Events{"tracking:set", "change:set"}))
        << "the program's text counts at once";
}

TEST_F(EditTest, KillFocusByReturnLeavesTheEditAndSwitchesTextInputOff) {
    edit->SetKillFocusByReturn(true);
    edit->SetFocus();
    EXPECT_TRUE(headless.Platform().TextInputActive());
    Type("42");
    int key = vkKeys::Return;
    char32_t keyChar = 0;
    // KeyDown is called directly so that key can be checked afterwards; the edit sets it to 0 once
    // it has used Return.
    form->KeyDown(key, keyChar, {});
    EXPECT_EQ(key, 0);
    EXPECT_FALSE(edit->IsFocused());
    EXPECT_FALSE(headless.Platform().TextInputActive());
    EXPECT_EQ(events.back(), "change:42");
}

TEST_F(EditTest, ValidateMayAdjustTheCommittedText) {
    // The handler rewrites the text in place, and the edit keeps the rewritten text and reports it
    // in the change.
    edit->OnValidate = [](TComponent*, std::string& text) { text = "[" + text + "]"; };
    edit->SetFocus();
    Type("x");
    Press(vkKeys::Return);
    EXPECT_EQ(edit->Text(), "[x]");
    EXPECT_EQ(events.back(), "change:[x]");
}

TEST_F(EditTest, HandlersMayFreeTheEditWhileItReportsAChange) {
    // The weak reference turns false once the edit is deleted, so the test can check that without
    // touching freed memory.
    TWeakRef<TEdit> alive(edit);
    edit->OnChange = [this](TComponent*) { delete edit; };
    edit->SetFocus();
    Type("bye");
    // Return comes back unused after the edit deleted itself, and the form is left with no focus.
    EXPECT_EQ(Press(vkKeys::Return), vkKeys::Return);
    EXPECT_FALSE(alive);
    EXPECT_EQ(form->Focused(), nullptr);
}

TEST_F(EditTest, ArrowsHomeEndAndWordJumpsMoveAndShiftSelects) {
    edit->SetText("hello big world");
    edit->SetFocus();
    // Trace on "hello big world". Ctrl+Right goes from 0 to 6, the start of "big".
    // Ctrl+Shift+Right selects "big " (length 4), and Shift+Right adds one more character. Left
    // collapses to 6, and Shift+End selects 6..15. Right collapses to 15, Ctrl+Left moves to 10,
    // Left to 9. Shift+Home selects 0..9, and Ctrl+A selects all 15.
    struct Step {
        int key;
        TShiftState shift;
        int selStart, selLength;
    } steps[] = {
        {vkKeys::Home, {}, 0, 0},         {vkKeys::Right, CtrlKey, 6, 0},
        {vkKeys::Right, CtrlShift, 6, 4}, {vkKeys::Right, ShiftKey, 6, 5},
        {vkKeys::Left, {}, 6, 0},                                     // collapses to the start
        {vkKeys::End, ShiftKey, 6, 9},    {vkKeys::Right, {}, 15, 0}, // collapses to the end
        {vkKeys::Left, CtrlKey, 10, 0},   {vkKeys::Left, {}, 9, 0},
        {vkKeys::Home, ShiftKey, 0, 9},   {'A', CtrlKey, 0, 15},
    };
    for (const Step& s : steps) {
        // Press returns 0 when the edit used the key.
        EXPECT_EQ(Press(s.key, s.shift), 0) << "key " << s.key;
        EXPECT_EQ(edit->SelStart(), s.selStart) << "key " << s.key;
        EXPECT_EQ(edit->SelLength(), s.selLength) << "key " << s.key;
    }
    EXPECT_EQ(Press(vkKeys::Up), vkKeys::Up) << "a one-line edit leaves Up to the form";
    // With everything selected, Delete empties the text.
    Press(vkKeys::Delete);
    EXPECT_EQ(edit->Text(), "");
}

TEST_F(EditTest, CaretAndSelectionAreReadAndWrittenInCodePoints) {
    // Five code points, each several bytes in UTF-8; every index below counts characters.
    edit->SetText("二〇二三年");
    edit->SetSelStart(1);
    edit->SetSelLength(3);
    EXPECT_EQ(edit->SelText(), "〇二三");
    edit->SetSelLength(99);
    EXPECT_EQ(edit->SelLength(), 4) << "clamped to the text";
    // A negative caret is clamped to 0 and clears the selection.
    edit->SetCaretPosition(-5);
    EXPECT_EQ(edit->CaretPosition(), 0);
    EXPECT_EQ(edit->SelLength(), 0);
    edit->SetFocus();
    Type("公元");
    EXPECT_EQ(edit->Text(), "公元二〇二三年");
    // The text typed at 0 goes before the old text, and the caret ends after the two inserted
    // characters.
    EXPECT_EQ(edit->CaretPosition(), 2);
}

TEST_F(EditTest, ClipboardCopyCutAndPasteThroughThePlatform) {
    auto& platform = headless.Platform();
    edit->SetText("copy this");
    edit->SetFocus();
    edit->SetSelStart(5);
    edit->SetSelLength(4);
    Press('C', CtrlKey);
    EXPECT_EQ(platform.ClipboardText(), "this");
    Press('X', CtrlKey);
    // Cut removes "this", leaves "copy " and is reported as typing.
    EXPECT_EQ(edit->Text(), "copy ");
    EXPECT_EQ(events.back(), "typing");
    platform.SetClipboardText("第一行\r\n第二行");
    Press('V', CtrlKey);
    EXPECT_EQ(edit->Text(), "copy 第一行 第二行")
        << "line breaks pasted into one line become spaces";

    edit->SetReadOnly(true);
    edit->SelectAll();
    Press('X', CtrlKey);
    Press('V', CtrlKey);
    // In read-only mode, cut, paste, Back-space and typing all leave the text as it was.
    Press(vkKeys::Back);
    Type("no");
    EXPECT_EQ(edit->Text(), "copy 第一行 第二行");
    Press('C', CtrlKey);
    EXPECT_EQ(platform.ClipboardText(), "copy 第一行 第二行")
        << "read-only text can still be copied";
}

TEST_F(EditTest, PasswordMasksTheTextAndKeepsItOffTheClipboard) {
    TEdit* other = Place<TEdit>({10, 60, 210, 92});
    // Reads the inner 196 by 28 pixels of an edit whose top is at top, so two edits can be
    // compared by sight.
    const auto rows = [this](float top) {
        const TBitmap& picture = Render();
        std::vector<TAlphaColor> pixels;
        for (int y = 2; y < 30; ++y)
            for (int x = 2; x < 198; ++x)
                pixels.push_back(picture.GetPixel(10 + x, int(top) + y));
        return pixels;
    };
    edit->SetText("iiii");
    other->SetText("WWWW");
    // "iiii" and "WWWW" differ in width, so the two edits render differently as plain text.
    ASSERT_NE(rows(10), rows(60));
    edit->SetPassword(true);
    other->SetPassword(true);
    EXPECT_EQ(rows(10), rows(60)) << "four bullets either way";
    EXPECT_EQ(edit->Text(), "iiii");

    headless.Platform().SetClipboardText("before");
    edit->SetFocus();
    edit->SelectAll();
    Press('C', CtrlKey);
    Press('X', CtrlKey);
    // Neither copy nor cut touches the clipboard of a password edit, and cut does not change its
    // text either.
    EXPECT_EQ(headless.Platform().ClipboardText(), "before");
    EXPECT_EQ(edit->Text(), "iiii");
    edit->SetText("ab cd");
    Press(vkKeys::Left, CtrlKey);
    EXPECT_EQ(edit->CaretPosition(), 0) << "word jumps would tell where the spaces are";
}

TEST_F(EditTest, MaxLengthAndFilterCharLimitTyping) {
    edit->SetMaxLength(3);
    edit->SetFilterChar("0123456789");
    edit->SetFocus();
    // The 'a' is refused by the filter. Then '3' fills the third place, and '4' and '5' would go
    // past the maximum of 3.
    Type("1a2");
    Type("345");
    EXPECT_EQ(edit->Text(), "123");
    EXPECT_EQ(events, (Events{"tracking:12", "typing", "tracking:123", "typing"}))
        << "a refused keystroke raises nothing";
}

TEST_F(EditTest, CompositionIsShownAtTheCaretUntilTheInputMethodCommits) {
    edit->SetText("ab");
    edit->SetFocus();
    Press(vkKeys::Left);
    events.clear();
    const int inkBefore = DarkPixels(Bounds);
    // The composition "ni", with its cursor at 2, is drawn but is not part of Text and raises no
    // events.
    form->TextComposition("ni", 2);
    EXPECT_EQ(edit->Text(), "ab");
    EXPECT_TRUE(edit->Model().Composing());
    EXPECT_GT(DarkPixels(Bounds), inkBefore) << "the composition and its underline are drawn";
    EXPECT_TRUE(events.empty());
    // An empty composition ends it; the committed character is then typed at the caret, after 'a'.
    form->TextComposition("", 0);
    Type("你");
    EXPECT_EQ(edit->Text(), "a你b");
    EXPECT_EQ(edit->CaretPosition(), 2);

    form->TextComposition("hao", 3);
    edit->ResetFocus();
    EXPECT_FALSE(edit->Model().Composing()) << "leaving drops an unfinished composition";
    EXPECT_EQ(edit->Text(), "a你b");
}

TEST_F(EditTest, PointerPlacesTheCaretDragSelectsDoubleClickTakesAWord) {
    edit->SetText("alpha beta gamma");
    const float y = Bounds.Center().Y;
    headless.Click(*form, {Bounds.Right - 5, y});
    EXPECT_TRUE(edit->IsFocused());
    // The click takes the focus and puts the caret after all 16 characters.
    EXPECT_EQ(edit->CaretPosition(), 16);
    headless.Click(*form, {Bounds.Left + 2, y});
    EXPECT_EQ(edit->CaretPosition(), 0);

    headless.Drag(*form, {Bounds.Left + 2, y}, {Bounds.Right - 5, y});
    EXPECT_EQ(edit->SelLength(), 16);

    headless.Click(*form, {Bounds.Left + 2, y});
    // A press with Shift extends the selection from the caret at 0 to the end.
    headless.MouseDown(*form, {Bounds.Right - 5, y}, ShiftKey);
    headless.MouseUp(*form, {Bounds.Right - 5, y}, ShiftKey);
    EXPECT_EQ(edit->SelLength(), 16) << "shift-click extends from the caret";

    // "beta" lies in the middle of the text: a double click there selects it.
    headless.Click(*form, {Bounds.Left + 2, y});
    Press(vkKeys::Right, CtrlKey);
    // After Ctrl+Right the caret sits at the start of "beta", and 4 units to its right lands
    // inside the word.
    const float betaX = float(EditCaretColumns().front()) + 4;
    headless.MouseDown(*form, {betaX, y}, TShiftState{TShiftStateItem::Double});
    headless.MouseUp(*form, {betaX, y});
    EXPECT_EQ(edit->SelText(), "beta");
}

TEST_F(EditTest, FocusShowsABlueBorderAndABlinkingCaret) {
    const TPointF borderTop{Bounds.Center().X, Bounds.Top};
    const auto border = [&] { return Render().GetPixel(int(borderTop.X), int(borderTop.Y)); };
    // Before focus, the top border pixel has the plain border colour and no caret is drawn.
    EXPECT_EQ(border(), TCustomTextEditor::BorderColor);
    EXPECT_TRUE(EditCaretColumns().empty());

    edit->SetFocus();
    EXPECT_EQ(border(), TCustomTextEditor::FocusedBorderColor);
    EXPECT_FALSE(EditCaretColumns().empty());
    headless.Advance(TCaret::DefaultBlinkInterval);
    // One full interval after focus the caret is in its off phase; typing shows it again and
    // restarts the period, so it is still on 10 short of the interval and off 20 later.
    EXPECT_TRUE(EditCaretColumns().empty()) << "off phase";
    Type("x");
    EXPECT_FALSE(EditCaretColumns().empty()) << "typing shows the caret at once";
    headless.Advance(TCaret::DefaultBlinkInterval - 10);
    EXPECT_FALSE(EditCaretColumns().empty()) << "the period started anew with the typing";
    headless.Advance(20);
    EXPECT_TRUE(EditCaretColumns().empty());
    headless.Advance(TCaret::DefaultBlinkInterval);
    EXPECT_FALSE(EditCaretColumns().empty());

    edit->ResetFocus();
    EXPECT_TRUE(EditCaretColumns().empty());
    EXPECT_EQ(border(), TCustomTextEditor::BorderColor);
}

TEST_F(EditTest, ALongTextScrollsSoTheCaretStaysInside) {
    edit->SetFocus();
    Type(std::string(60, 'm'));
    const std::vector<int> atEnd = EditCaretColumns();
    ASSERT_FALSE(atEnd.empty());
    // Sixty m's are wider than the box. The caret must stay within the last 20 units and no closer
    // to the right edge than the text padding allows.
    EXPECT_GT(atEnd.front(), Bounds.Right - 20);
    EXPECT_LT(atEnd.back(), Bounds.Right - TCustomTextEditor::TextPadding + 1);
    Press(vkKeys::Home);
    const std::vector<int> atStart = EditCaretColumns();
    ASSERT_FALSE(atStart.empty());
    // Home scrolls back, so the caret returns to the left padding.
    EXPECT_LE(atStart.front(), Bounds.Left + TCustomTextEditor::TextPadding + 1);
}

TEST_F(EditTest, PromptShowsOnlyWhileEmptyAndFramelessDrawsNoBox) {
    const TRectF inside = Bounds.Inflate(-2, -2);
    // With a threshold of 250 the light prompt is counted, with 160 it is not, while the same
    // words set as text are counted at 160.
    EXPECT_EQ(DarkPixels(inside, 250), 0);
    edit->SetTextPrompt("请输入");
    const int promptInk = DarkPixels(inside, 250);
    EXPECT_GT(promptInk, 0);
    EXPECT_EQ(DarkPixels(inside, 160), 0) << "the prompt is light grey";
    edit->SetText("请输入");
    EXPECT_GT(DarkPixels(inside, 160), 0) << "the same words as text are dark";

    edit->SetFrameless(true);
    form->SetFillColor(0xFF336699);
    // A frameless edit draws no border, so the top border pixel shows the form's fill colour.
    EXPECT_EQ(Render().GetPixel(int(Bounds.Center().X), int(Bounds.Top)), 0xFF336699u);
}

TEST_F(EditTest, ClearButtonShowsWithTextAndEmptiesTheEditWithoutTakingTheFocus) {
    // The button is owned by the edit and parented to it; it stays hidden while the edit is empty.
    auto* clear = new TClearEditButton(edit);
    clear->SetParent(edit);
    EXPECT_FALSE(clear->Visible());
    edit->SetFocus();
    Type("some text");
    ASSERT_TRUE(clear->Visible());
    const TPointF center = clear->LocalToAbsolute(clear->LocalRect().Center());
    // The button sits at the right end of the edit.
    EXPECT_GT(center.X, Bounds.Right - TClearEditButton::DefaultWidth - 8);
    events.clear();
    headless.Click(*form, center);
    EXPECT_EQ(edit->Text(), "");
    EXPECT_FALSE(clear->Visible());
    EXPECT_TRUE(edit->IsFocused());
    // Clearing with the button tracks and commits the empty text at once, and the focus stays in
    // the edit.
    EXPECT_EQ(events, (Events{"tracking:", "change:"}));
}

TEST_F(EditTest, KeyUpsReachTheFormAfterTheEditUsedTheKeyOnItsWayDown) {
    // The screens' back action runs on key-up and must see Back-space even when the
    // edit deleted a character with it: it then only takes the focus away.
    std::vector<int> formKeys;
    form->OnKeyUp = [&](TComponent*, int& key, char32_t&, TShiftState) { formKeys.push_back(key); };
    edit->SetText("abc");
    edit->SetFocus();
    Press(vkKeys::Back);
    Press(vkKeys::Escape);
    Press(vkKeys::HardwareBack);
    EXPECT_EQ(edit->Text(), "ab");
    // The form's key-up sees all three keys, including the Back-space the edit used to delete 'c'.
    EXPECT_EQ(formKeys, (std::vector<int>{vkKeys::Back, vkKeys::Escape, vkKeys::HardwareBack}));
}

TEST_F(EditTest, EditAndMemoAreTextEditorsForTheBackAction) {
    TMemo* memo = Place<TMemo>({10, 60, 210, 160});
    // A plain control on the stack with no parent serves as the non-editor case.
    TControl plain(nullptr);
    EXPECT_TRUE(IsTextEditor(edit));
    EXPECT_TRUE(IsTextEditor(memo));
    EXPECT_FALSE(IsTextEditor(&plain));
    // A null pointer is accepted and answered false.
    EXPECT_FALSE(IsTextEditor(nullptr));
}
