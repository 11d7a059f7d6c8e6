/*
 * Exercises TTextEditModel with no control around it: caret and selection counted in code points,
 * MaxLength and FilterChar limits, normalising incoming text, word and paragraph bounds, deletion
 * by unit, read-only, input method composition, and how undo groups edits into steps. The
 * constructor flag chooses multi-line mode, which keeps line breaks as "\n" instead of turning
 * them into spaces.
 */
#include <kokit/framework/TextEditModel.h>

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace kokit::fw {
// gtest finds PrintTo by argument-dependent lookup, so it sits in TTextRange's namespace to print
// failing ranges as {Start, Length}.
void PrintTo(const TTextRange& r, std::ostream* os) {
    *os << "{" << r.Start << ", " << r.Length << "}";
}
} // namespace kokit::fw

using namespace kokit::fw;

namespace {

// A single-line model; SetText leaves the caret at the end, as the caret of 7 in the first test
// shows.
TTextEditModel LineWith(const std::string& text) {
    TTextEditModel model(false);
    model.SetText(text);
    return model;
}

} // namespace

TEST(TextEditModel, TypingReplacesTheSelectionAndCountsCodePoints) {
    TTextEditModel model = LineWith("你好world");
    // Two CJK characters and five letters make 7, though the UTF-8 takes 11 bytes.
    EXPECT_EQ(model.Length(), 7);
    EXPECT_EQ(model.CaretPosition(), 7);
    model.Select(2, 5);
    EXPECT_EQ(model.SelText(), "world");
    ASSERT_TRUE(model.Insert("世界"));
    EXPECT_EQ(model.Text(), "你好世界");
    EXPECT_EQ(model.CaretPosition(), 4);
    EXPECT_FALSE(model.HasSelection());
    // MoveCaret(1, false) collapses at 1, then extending to 3 gives start 1, length 2, with 1
    // staying the anchor.
    model.MoveCaret(1, false);
    model.MoveCaret(3, true);
    EXPECT_EQ(model.SelStart(), 1);
    EXPECT_EQ(model.SelLength(), 2);
    model.MoveCaret(0, true); // the anchor stays: the selection flips to the left
    EXPECT_EQ(model.SelStart(), 0);
    EXPECT_EQ(model.SelLength(), 1);
    EXPECT_EQ(model.SelText(), "你");
}

TEST(TextEditModel, MaxLengthCutsPastesAndProgramTextAndRefusesWhenFull) {
    TTextEditModel model(false);
    model.SetMaxLength(4);
    // Six characters meet a limit of four, so the first four enter and Insert still reports true.
    EXPECT_TRUE(model.Insert("一二三四五六"));
    EXPECT_EQ(model.Text(), "一二三四");
    EXPECT_FALSE(model.Insert("x")) << "full";
    model.Select(1, 2);
    EXPECT_TRUE(model.Insert("abc")) << "the selection makes room for two";
    EXPECT_EQ(model.Text(), "一ab四");
    model.SetText("0123456789");
    EXPECT_EQ(model.Text(), "0123");
    // SetMaxLength(2) cuts "0123" to "01" and returns true; with 0 it returns false and lifts the
    // limit, so all five characters of the next Insert enter.
    EXPECT_TRUE(model.SetMaxLength(2));
    EXPECT_EQ(model.Text(), "01");
    EXPECT_LE(model.CaretPosition(), 2);
    EXPECT_FALSE(model.SetMaxLength(0));
    EXPECT_TRUE(model.Insert("23456"));
    EXPECT_EQ(model.Text(), "0123456");
}

TEST(TextEditModel, FilterCharDropsOtherCharactersAndARefusedKeyKeepsTheSelection) {
    TTextEditModel model(false);
    model.SetFilterChar("0123456789.");
    // Unlisted characters are dropped and Insert is true while any remain; "x" alone enters
    // nothing, returns false and leaves all four characters selected.
    EXPECT_TRUE(model.Insert("12a.5b"));
    EXPECT_EQ(model.Text(), "12.5");
    model.SelectAll();
    EXPECT_FALSE(model.Insert("x"));
    EXPECT_EQ(model.SelLength(), 4);
    model.SetText("abc"); // the program is not filtered
    EXPECT_EQ(model.Text(), "abc");
}

// Single-line mode turns each of CRLF, LF and CR into one space, multi-line mode into one "\n";
// tab survives while other C0 controls, DEL and the C1 control go; a stray \xFF and the cut-off
// \xE4\xBD each give one U+FFFD, the encoded surrogate and the overlong slash one per byte.
TEST(TextEditModel, IncomingTextIsNormalisedForTheLineMode) {
    struct Case {
        bool multiLine;
        std::string in, out;
    } cases[] = {
        {false, "one\r\ntwo\nthree\rfour", "one two three four"},
        {true, "one\r\ntwo\nthree\rfour", "one\ntwo\nthree\nfour"},
        {false,
         "a\tb\x01\x1b\x7f"
         "c",
         "a\tbc"},
        {true, "x\xC2\x85y", "xy"}, // a C1 control
        {false, "ok\xFFgo\xE4\xBD", "ok\uFFFDgo\uFFFD"},
        {false, "\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"}, // an encoded surrogate
        {false, "\xC0\xAF", "\uFFFD\uFFFD"},           // an overlong slash
        {false, "😀", "😀"},
    };
    for (const Case& c : cases) {
        TTextEditModel model(c.multiLine);
        model.SetText(c.in);
        EXPECT_EQ(model.Text(), c.out) << c.in;
        // Typed text passes through the same normalisation as SetText.
        TTextEditModel typed(c.multiLine);
        typed.Insert(c.in);
        EXPECT_EQ(typed.Text(), c.out) << c.in;
    }
}

TEST(TextEditModel, WordJumpsStopAtWordStartsAndRunsOfPunctuation) {
    const TTextEditModel model = LineWith("hello,  big_world 你好。x");
    //                                     0    5 6 8  12   17 18 20 21
    struct Case {
        int from, next, previous;
    } cases[] = {
        {0, 5, 0},   {5, 8, 0},    {6, 8, 5},    {8, 18, 5},
        {18, 20, 8}, {20, 21, 18}, {21, 22, 20}, {22, 22, 21},
    };
    // Next from 0 stops at the comma at 5, and from 5 skips comma and spaces to "big_world" at 8,
    // which the underscore keeps one word of 9; 你好 at 18 is a word, "。" at 20 a punctuation run,
    // and at the end, 22, Next stays put.
    for (const Case& c : cases) {
        EXPECT_EQ(model.NextPosition(c.from, TTextUnit::Word), c.next) << "from " << c.from;
        EXPECT_EQ(model.PreviousPosition(c.from, TTextUnit::Word), c.previous) << "from " << c.from;
    }
    EXPECT_EQ(model.NextPosition(3, TTextUnit::Character), 4);
    EXPECT_EQ(model.PreviousPosition(0, TTextUnit::Character), 0);
    EXPECT_EQ(model.WordAt(10), (TTextRange{8, 9}));
    EXPECT_EQ(model.WordAt(6), (TTextRange{6, 2})) << "a double click on spaces selects them";
    EXPECT_EQ(model.WordAt(22), (TTextRange{21, 1})) << "at the end: the word before";
}

TEST(TextEditModel, WordsOfAMemoEndAtLineBreaks) {
    TTextEditModel model(true);
    // Breaks sit at 10, 17 and 18: "second" spans 11 to 17 and the empty line is at 18.
    model.SetText("first line\nsecond\n\nlast");
    EXPECT_EQ(model.WordAt(17), (TTextRange{11, 6})) << "at a line end: the word before it";
    EXPECT_EQ(model.WordAt(18), (TTextRange{18, 0})) << "an empty line has no word";
}

TEST(TextEditModel, DeletingByCharacterWordAndSelection) {
    TTextEditModel model = LineWith("alpha beta gamma");
    // From the end a word back removes "gamma" but not the space before it, which a character back
    // then removes; at 0 nothing goes, and a word forward from 0 takes "alpha " with its space.
    EXPECT_TRUE(model.DeleteBackward(TTextUnit::Word));
    EXPECT_EQ(model.Text(), "alpha beta ");
    EXPECT_TRUE(model.DeleteBackward(TTextUnit::Character));
    EXPECT_EQ(model.Text(), "alpha beta");
    model.SetCaretPosition(0);
    EXPECT_FALSE(model.DeleteBackward(TTextUnit::Character));
    EXPECT_TRUE(model.DeleteForward(TTextUnit::Word));
    EXPECT_EQ(model.Text(), "beta");
    // Select(1, 2) on "beta" covers "et", leaving "ba" with the caret at 1; at the end, 2, a
    // forward delete fails.
    model.Select(1, 2);
    EXPECT_TRUE(model.DeleteForward(TTextUnit::Word))
        << "a selection goes first, whatever the unit";
    EXPECT_EQ(model.Text(), "ba");
    EXPECT_EQ(model.CaretPosition(), 1);
    model.SetCaretPosition(2);
    EXPECT_FALSE(model.DeleteForward(TTextUnit::Character));
}

TEST(TextEditModel, ReadOnlyRefusesEveryEditButStillSelects) {
    TTextEditModel model = LineWith("fixed");
    model.SetReadOnly(true);
    model.SelectAll();
    EXPECT_FALSE(model.Insert("x"));
    EXPECT_FALSE(model.DeleteBackward(TTextUnit::Character));
    EXPECT_FALSE(model.DeleteSelection());
    EXPECT_FALSE(model.SetComposition("zh", 1));
    EXPECT_FALSE(model.Composing());
    EXPECT_EQ(model.Text(), "fixed");
    EXPECT_EQ(model.SelText(), "fixed");
}

TEST(TextEditModel, CompositionShowsAtTheCaretAndOnlyTheCommitEntersTheText) {
    TTextEditModel model = LineWith("ab");
    model.SetCaretPosition(1);
    // Select(1, 1) covers "b"; starting a composition removes it, and ComposedText shows "ni"
    // spliced in at the caret, with the cursor counted within the composition.
    model.Select(1, 1);
    EXPECT_TRUE(model.SetComposition("ni", 2)) << "starting deletes the selection";
    EXPECT_EQ(model.Text(), "a");
    EXPECT_EQ(model.ComposedText(), "ani");
    EXPECT_EQ(model.CompositionCursor(), 2);
    EXPECT_FALSE(model.SetComposition("你", 9));
    EXPECT_EQ(model.CompositionLength(), 1);
    EXPECT_EQ(model.CompositionCursor(), 1) << "clamped to the composition";
    // Insert commits: "你好" ends the composition and is cut to the limit of 2, leaving "a你"; an
    // empty composition with none running returns false.
    model.SetMaxLength(2);
    EXPECT_TRUE(model.Insert("你好"));
    EXPECT_FALSE(model.Composing());
    EXPECT_EQ(model.Text(), "a你") << "the commit obeys MaxLength";
    EXPECT_FALSE(model.SetComposition("", 0));
    EXPECT_EQ(model.ComposedText(), "a你");
}

// ---- undo and redo ---------------------------------------------------------------------

namespace {
/// Types a text key by key, as the editors feed the model.
void TypeKeys(TTextEditModel& model, const std::string& text) {
    // One Insert per byte, one character each for the ASCII used here, so the model sees separate
    // keystrokes to merge into steps.
    for (char c : text)
        model.Insert(std::string(1, c));
}
} // namespace

// Steps end where a new word starts after spaces, so "one two  three" undoes to "one two  ", "one
// " and "". In the Backspace case the two presses merge, so undoing the selection delete gives
// "hello wor", then "hello world".
TEST(TextEditModelUndo, StepsFollowWordsAndKeepPastesCutsAndDeletesApart) {
    struct Case {
        const char* name;
        void (*edit)(TTextEditModel&);
        std::vector<std::string> afterEachUndo; // until nothing is left to undo
    };
    const Case cases[] = {
        {"typing merges word by word",
         [](TTextEditModel& m) { TypeKeys(m, "one two  three"); },
         {"one two  ", "one ", ""}},
        {"a caret move ends the step",
         [](TTextEditModel& m) {
             // Moving the caret to 1 ends the step, so "X" typed there, giving "aXbc", undoes
             // alone back to "abc".
             TypeKeys(m, "abc");
             m.MoveCaret(1, false);
             TypeKeys(m, "X");
         },
         {"abc", ""}},
        {"a paste is its own step",
         [](TTextEditModel& m) {
             TypeKeys(m, "ab");
             m.Insert("PASTE", TEditKind::Block);
             TypeKeys(m, "cd");
         },
         {"abPASTE", "ab", ""}},
        {"Backspace presses merge, deleting a selection does not",
         [](TTextEditModel& m) {
             m.Insert("hello world", TEditKind::Block);
             m.DeleteBackward(TTextUnit::Character);
             m.DeleteBackward(TTextUnit::Character);
             m.Select(0, 2);
             m.DeleteSelection();
         },
         {"hello wor", "hello world", ""}},
        {"Delete presses merge",
         [](TTextEditModel& m) {
             // Two Deletes at 1 turn "abcdef" into "adef" and undo as one step; the Block insert
             // stays a step of its own.
             m.Insert("abcdef", TEditKind::Block);
             m.MoveCaret(1, false);
             m.DeleteForward(TTextUnit::Character);
             m.DeleteForward(TTextUnit::Character);
         },
         {"abcdef", ""}},
        {"typing over a selection is one step with the word typed",
         [](TTextEditModel& m) {
             // Typing "new" over "old" yields "new text"; removing the selection and the typed
             // word undo together.
             m.Insert("old text", TEditKind::Block);
             m.Select(0, 3);
             TypeKeys(m, "new");
         },
         {"old text", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TTextEditModel model(true);
        c.edit(model);
        const std::string edited = model.Text();
        // A failing Undo ends the whole test, not just this case, since ASSERT returns from the
        // test body.
        for (const std::string& expected : c.afterEachUndo) {
            ASSERT_TRUE(model.Undo());
            EXPECT_EQ(model.Text(), expected);
        }
        EXPECT_FALSE(model.CanUndo());
        while (model.Redo()) {
        }
        EXPECT_EQ(model.Text(), edited) << "redo brings every step back";
    }
}

TEST(TextEditModelUndo, UndoBringsBackTheSelectionAndANewEditDropsTheRedo) {
    TTextEditModel model(false);
    model.Insert("keep cut this", TEditKind::Block);
    // Select(5, 3) covers "cut"; after the redo, "keep  this" has the caret at 5, where the text
    // was removed.
    model.Select(5, 3);
    ASSERT_TRUE(model.DeleteSelection());
    ASSERT_TRUE(model.Undo());
    EXPECT_EQ(model.Text(), "keep cut this");
    EXPECT_EQ(model.SelText(), "cut") << "the removed text comes back selected";
    ASSERT_TRUE(model.Redo());
    EXPECT_EQ(model.Text(), "keep  this");
    EXPECT_EQ(model.CaretPosition(), 5);
    ASSERT_TRUE(model.Undo());
    model.Insert("!", TEditKind::Block);
    EXPECT_FALSE(model.CanRedo());
}

TEST(TextEditModelUndo, RefusedWhileReadOnlyOrComposingAndClearedByTheProgram) {
    TTextEditModel model(false);
    TypeKeys(model, "abc");
    model.SetReadOnly(true);
    EXPECT_FALSE(model.Undo());
    model.SetReadOnly(false);
    // While composing Undo refuses; SetComposition with empty text ends it, and the typed step is
    // still there until SetText clears both histories.
    model.SetComposition("ni", 2);
    EXPECT_FALSE(model.Undo()) << "the input method owns the text being composed";
    model.SetComposition({}, 0);
    EXPECT_TRUE(model.CanUndo());
    model.SetText("from the program");
    EXPECT_FALSE(model.CanUndo());
    EXPECT_FALSE(model.CanRedo());
}

TEST(TextEditModelUndo, ParagraphAtSpansTheLineBetweenBreaks) {
    TTextEditModel memo(true);
    // Breaks sit at 5, 17 and 18: "second line" spans 6 to 17, the empty line is at 18, and 99
    // past the end falls back to "last" at 19.
    memo.SetText("first\nsecond line\n\nlast");
    EXPECT_EQ(memo.ParagraphAt(0), (TTextRange{0, 5}));
    EXPECT_EQ(memo.ParagraphAt(5), (TTextRange{0, 5})) << "at the break: the line it ends";
    EXPECT_EQ(memo.ParagraphAt(9), (TTextRange{6, 11}));
    EXPECT_EQ(memo.ParagraphAt(18), (TTextRange{18, 0})) << "an empty line";
    EXPECT_EQ(memo.ParagraphAt(99), (TTextRange{19, 4}));
}
