/*
 * Drives a TMemo through the headless form: Return splits lines and Lines() edits stay in step
 * with Text(), Up and Down keep a remembered column, word wrap bounds Home and End to the line on
 * screen, and typing, the wheel and program calls scroll the viewport within clamped limits.
 */
#include <kokit/framework/Memo.h>

#include "framework/text/EditorTestSupport.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using namespace kokit::fw;
using kokit::fw::test::EditorFixture;

namespace {

class MemoTest : public EditorFixture {
protected:
    static constexpr TRectF Bounds{10, 10, 210, 110};
    TMemo* memo = nullptr;

    void SetUp() override {
        EditorFixture::SetUp();
        memo = Place<TMemo>(Bounds);
    }
};

} // namespace

TEST_F(MemoTest, ReturnBreaksTheLineAndLinesSeeTheBreaks) {
    memo->SetFocus();
    Type("first");
    // Press returns 0 when a handler consumed the key; in read-only mode the same key comes back
    // unchanged.
    EXPECT_EQ(Press(vkKeys::Return), 0);
    Type("second");
    EXPECT_EQ(memo->Text(), "first\nsecond");
    ASSERT_EQ(memo->Lines().Count(), 2);
    EXPECT_EQ(memo->Lines()[1], "second");

    memo->Lines().Add("third");
    memo->Lines().Insert(0, "zero");
    // After Add and Insert the lines are zero, first, second, third; Delete(2) drops "second", and
    // with three lines left, index 3 and Insert at 5 both throw.
    memo->Lines().Delete(2);
    EXPECT_EQ(memo->Text(), "zero\nfirst\nthird");
    EXPECT_THROW(memo->Lines()[3], std::out_of_range);
    EXPECT_THROW(memo->Lines().Insert(5, "x"), std::out_of_range);
    memo->Lines().Clear();
    EXPECT_EQ(memo->Lines().Count(), 0);
    memo->Lines().Add("only");
    EXPECT_EQ(memo->Text(), "only");

    memo->SetReadOnly(true);
    EXPECT_EQ(Press(vkKeys::Return), vkKeys::Return) << "a read-only memo leaves Return alone";
    EXPECT_EQ(memo->Text(), "only");
}

TEST_F(MemoTest, UpAndDownKeepTheColumnAndEndAtTheTextEnds) {
    memo->SetText("abcdef\nab\nabcdef");
    memo->SetFocus();
    // Lines start at 0, 7 and 10: Down from column 5 clamps to the end of "ab" at 9, the next Down
    // returns to column 5 at 15, and Down on the last line goes to the end, 16; two Shift+Up
    // presses land on 5 again.
    memo->SetCaretPosition(5); // after "abcde"
    Press(vkKeys::Down);
    EXPECT_EQ(memo->CaretPosition(), 9) << "end of the short line";
    Press(vkKeys::Down);
    EXPECT_EQ(memo->CaretPosition(), 15) << "back to the remembered column";
    Press(vkKeys::Down);
    EXPECT_EQ(memo->CaretPosition(), 16) << "past the last line: the end";
    Press(vkKeys::Up, TShiftState{TShiftStateItem::Shift});
    Press(vkKeys::Up, TShiftState{TShiftStateItem::Shift});
    EXPECT_EQ(memo->SelStart(), 5) << "the column remembered since the first Down";
    Press(vkKeys::Home);
    Press(vkKeys::Up);
    Press(vkKeys::Up);
    EXPECT_EQ(memo->CaretPosition(), 0);
}

TEST_F(MemoTest, LongWordsWrapAndHomeEndStayOnTheLineOnScreen) {
    memo->SetText("the quick brown fox jumps over the lazy dog again and again");
    memo->SetFocus();
    memo->SetCaretPosition(0);
    Press(vkKeys::End);
    const int lineEnd = memo->CaretPosition();
    EXPECT_GT(lineEnd, 5);
    EXPECT_LT(lineEnd, int(memo->Text().size())) << "the first line on screen ends before the text";
    Press(vkKeys::Down);
    Press(vkKeys::Home);
    EXPECT_GT(memo->CaretPosition(), lineEnd - 1);
    EXPECT_GT(memo->ContentBounds().Height(), 2 * 14.0f);

    // Without wrapping the text is one line on screen, so End reaches its end.
    memo->TextSettings().SetWordWrap(false);
    memo->SetCaretPosition(0);
    Press(vkKeys::End);
    EXPECT_EQ(memo->CaretPosition(), int(memo->Text().size()));
}

TEST_F(MemoTest, TypingPastTheBottomScrollsAndTheWheelScrollsBack) {
    memo->SetFocus();
    for (int i = 0; i < 12; ++i) {
        Type("line " + std::to_string(i));
        Press(vkKeys::Return);
    }
    const float bottom = memo->ViewportPosition().Y;
    EXPECT_GT(bottom, 0);
    // At the bottom the offset equals the content height less the visible height, which is the
    // bounds height minus TextPadding above and below.
    EXPECT_NEAR(
        bottom,
        memo->ContentBounds().Height() - (Bounds.Height() - 2 * TCustomTextEditor::TextPadding), 1);
    headless.Wheel(*form, Bounds.Center(), 120);
    EXPECT_LT(memo->ViewportPosition().Y, bottom);
    // A positive delta scrolls up; a delta far beyond the content clamps at 0.
    headless.Wheel(*form, Bounds.Center(), 120 * 100);
    EXPECT_EQ(memo->ViewportPosition().Y, 0);

    memo->GoToTextEnd();
    EXPECT_EQ(memo->CaretPosition(), int(memo->Text().size()));
    EXPECT_NEAR(memo->ViewportPosition().Y, bottom, 1);
    memo->SetViewportPosition({0, -50});
    EXPECT_EQ(memo->ViewportPosition().Y, 0) << "clamped";
    // Scrolling by the whole content height overshoots and clamps at the bottom offset.
    memo->ScrollBy(0, memo->ContentBounds().Height());
    EXPECT_NEAR(memo->ViewportPosition().Y, bottom, 1);
}
