// The numeric keypad: what each key does to an edit box, placing and sliding the pad
// in a form or a frame, and the Back key.

#include <kokit/screens/KoNumericKeypad.h>

#include "screens/ScreenTestSupport.h"

#include <kokit/framework/Animation.h>
#include <kokit/framework/Edit.h>

namespace kokit::test {
namespace {

using fw::TPointF;

// The caret position counts code points. Deleting at position 2 of "中文字" removes the whole second
// character, and the caret moves back by one. With a selection, the key is inserted at the caret
// without replacing the selected text. "C" empties the edit.
TEST(NumericKeypadTyping, KeysEditAtTheCaretByCodePoint) {
    struct TCase {
        const char* Text;
        int SelStart, SelLength;
        const char* Key;
        const char* Expected;
        int Caret;
    };
    const TCase cases[] = {
        {"12", 0, 0, "←", "12", 0},       // nothing before the caret
        {"12", 2, 0, "←", "1", 1},
        {"中文字", 2, 0, "←", "中字", 1},  // a whole CJK character, valid UTF-8 after
        {"1", 1, 0, ".", "1.", 2},
        {"1.", 2, 0, ".", "1..", 3},      // no number checking
        {"12", 1, 0, "5", "152", 2},
        {"abc", 0, 2, "7", "7abc", 1},    // inserted at the selection, which stays
        {"12", 1, 0, "C", "", 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Text) + " " + c.Key);
        fw::TEdit edit(nullptr);
        edit.SetText(c.Text);
        edit.SetCaretPosition(c.SelStart);
        if (c.SelLength) edit.SetSelLength(c.SelLength);
        TMyNumericKeypad::TypeInto(edit, c.Key);
        EXPECT_EQ(edit.Text(), c.Expected);
        EXPECT_EQ(edit.CaretPosition(), c.Caret);
    }
}

// A read-only edit ignores insert, delete and clear. At MaxLength 2, inserting into "12" does
// nothing. After one deletion there is room again, so "3" follows the "1".
TEST(NumericKeypadTyping, ReadOnlyAndMaxLengthAreRespected) {
    fw::TEdit edit(nullptr);
    edit.SetText("12");
    edit.SetReadOnly(true);
    for (const char* key : {"3", "←", "C"}) TMyNumericKeypad::TypeInto(edit, key);
    EXPECT_EQ(edit.Text(), "12");

    edit.SetReadOnly(false);
    edit.SetMaxLength(2);
    TMyNumericKeypad::TypeInto(edit, "3");
    EXPECT_EQ(edit.Text(), "12");
    TMyNumericKeypad::TypeInto(edit, "←");
    TMyNumericKeypad::TypeInto(edit, "3");
    EXPECT_EQ(edit.Text(), "13");
}

class NumericKeypadTest : public ScreenTest {
protected:
    /// The slide's 0.3 s and its last frame.
    static constexpr fw::TTimeMs kSlideMs = 300 + fw::TAnimation::FrameInterval;

    // The edit sits at 10, 100 in the host and is 200 wide. show is given it as the box that keys
    // type into.
    NumericKeypadTest() {
        Keypad = new TKoNumericKeypad(Host);
        Edit = new fw::TEdit(Host);
        Edit->SetParent(Host);
        Edit->SetBounds(10, 100, 200, 32);
    }
    TPointF Key(int index) const {
        // Indices follow the key layout: 0 is "1", 9 is ".", 10 is "0" and 11 is "←".
        return Keypad->NumericKeypad()->Keys[std::size_t(index)]->AbsoluteRect().Center();
    }

    TKoNumericKeypad* Keypad = nullptr;
    fw::TEdit* Edit = nullptr;
};

// The pad starts with its top at the form's bottom edge and slides up by kPadHeight over kSlideMs.
// Keys 1, ., 0 and ← leave "1.". A width of 0 means the pad spans the whole form.
TEST_F(NumericKeypadTest, ShowSlidesThePadUpCentredAtItsWidthAndKeysType) {
    Keypad->SetKeypadWidth(300);
    Keypad->show(Edit);
    fw::TLayout* pad = Keypad->Container();
    ASSERT_NE(pad, nullptr);
    EXPECT_FLOAT_EQ(pad->Position().X, 10);
    EXPECT_FLOAT_EQ(pad->Width(), 300);
    EXPECT_FLOAT_EQ(pad->Position().Y, kPhone.Height) << "starts just below the form";
    Headless.Advance(kSlideMs);
    EXPECT_FLOAT_EQ(pad->Position().Y, kPhone.Height - TMyNumericKeypad::kPadHeight);

    Headless.Click(*Host, Key(0));  // "1"
    Headless.Click(*Host, Key(9));  // "."
    Headless.Click(*Host, Key(10)); // "0"
    Headless.Click(*Host, Key(11)); // "←"
    EXPECT_EQ(Edit->Text(), "1.");

    Keypad->SetKeypadWidth(0);
    Keypad->show(Edit);
    EXPECT_FLOAT_EQ(pad->Position().X, 0);
    EXPECT_FLOAT_EQ(pad->Width(), kPhone.Width);
}

TEST_F(NumericKeypadTest, HideAndBackKey) {
    // With no pad created yet, hide does nothing and the Back key is not taken.
    Keypad->hide(); // before any show: nothing
    EXPECT_EQ(Keypad->Container(), nullptr);
    EXPECT_FALSE(Keypad->HardwareBack_CancelDialogs());

    Keypad->show(Edit);
    Headless.Advance(kSlideMs);
    // The first Back after showing is taken and hides the pad at once, while the slide down still
    // runs. A second Back is no longer taken.
    EXPECT_TRUE(Keypad->HardwareBack_CancelDialogs());
    EXPECT_FALSE(Keypad->Container()->Visible()) << "the pad disappears at once";
    EXPECT_FALSE(Keypad->HardwareBack_CancelDialogs());
    Headless.Advance(kSlideMs);
    EXPECT_FLOAT_EQ(Keypad->Container()->Position().Y, kPhone.Height);
}

TEST_F(NumericKeypadTest, AShowDuringAHideTakesOver) {
    Keypad->show(Edit);
    Headless.Advance(kSlideMs);
    Keypad->hide();
    // Halfway through the slide down, a new show turns the pad round, so it ends fully shown.
    Headless.Advance(kSlideMs / 2);
    Keypad->show(Edit);
    Headless.Advance(kSlideMs);
    EXPECT_TRUE(Keypad->Showing());
    EXPECT_FLOAT_EQ(Keypad->Container()->Position().Y, kPhone.Height - TMyNumericKeypad::kPadHeight);
}

TEST_F(NumericKeypadTest, HideBarHidesThePad) {
    Keypad->show(Edit);
    Headless.Advance(kSlideMs);
    Headless.Click(*Host, Keypad->NumericKeypad()->Rectangle4->AbsoluteRect().Center());
    EXPECT_FALSE(Keypad->Showing());
}

// Inside a 400-high frame, the pad rests at the frame's own bottom minus kPadHeight.
TEST_F(NumericKeypadTest, PlacedInAFramesOwnHeight) {
    auto* frame = new fw::TFrame(Host);
    frame->SetParent(Host);
    frame->SetBounds(0, 0, 320, 400);
    auto* keypad = new TKoNumericKeypad(frame);
    keypad->show(Edit);
    Headless.Advance(kSlideMs);
    EXPECT_FLOAT_EQ(keypad->Container()->Position().Y, 400 - TMyNumericKeypad::kPadHeight);
}

TEST_F(NumericKeypadTest, AFreedEditIsNotTypedInto) {
    Keypad->show(Edit);
    Headless.Advance(kSlideMs);
    delete Edit;
    // A key pressed after the edit is freed types nothing, and the pad drops its reference to the
    // edit.
    Headless.Click(*Host, Key(0));
    EXPECT_EQ(Keypad->NumericKeypad()->Aedit(), nullptr);
}

TEST_F(NumericKeypadTest, AnOwnerThatCannotHostThePadIsReported) {
    TKoNumericKeypad keypad(nullptr);
    // A keypad without an owner has nowhere to put the pad, so show throws std::logic_error.
    EXPECT_THROW(keypad.show(Edit), std::logic_error);
}

} // namespace
} // namespace kokit::test
