#include <kokit/framework/TextEditModel.h>

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace kokit::fw {
void PrintTo(const TTextRange& r, std::ostream* os) {
    *os << "{" << r.Start << ", " << r.Length << "}";
}
} // namespace kokit::fw

using namespace kokit::fw;

namespace {

TTextEditModel LineWith(const std::string& text) {
    TTextEditModel model(false);
    model.SetText(text);
    return model;
}

} // namespace

TEST(TextEditModel, TypingReplacesTheSelectionAndCountsCodePoints) {
    TTextEditModel model = LineWith("你好world");
    EXPECT_EQ(model.Length(), 7);
    EXPECT_EQ(model.CaretPosition(), 7);
    model.Select(2, 5);
    EXPECT_EQ(model.SelText(), "world");
    ASSERT_TRUE(model.Insert("世界"));
    EXPECT_EQ(model.Text(), "你好世界");
    EXPECT_EQ(model.CaretPosition(), 4);
    EXPECT_FALSE(model.HasSelection());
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
    EXPECT_TRUE(model.Insert("一二三四五六"));
    EXPECT_EQ(model.Text(), "一二三四");
    EXPECT_FALSE(model.Insert("x")) << "full";
    model.Select(1, 2);
    EXPECT_TRUE(model.Insert("abc")) << "the selection makes room for two";
    EXPECT_EQ(model.Text(), "一ab四");
    model.SetText("0123456789");
    EXPECT_EQ(model.Text(), "0123");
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
    EXPECT_TRUE(model.Insert("12a.5b"));
    EXPECT_EQ(model.Text(), "12.5");
    model.SelectAll();
    EXPECT_FALSE(model.Insert("x"));
    EXPECT_EQ(model.SelLength(), 4);
    model.SetText("abc"); // the program is not filtered
    EXPECT_EQ(model.Text(), "abc");
}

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
    model.SetText("first line\nsecond\n\nlast");
    EXPECT_EQ(model.WordAt(17), (TTextRange{11, 6})) << "at a line end: the word before it";
    EXPECT_EQ(model.WordAt(18), (TTextRange{18, 0})) << "an empty line has no word";
}

TEST(TextEditModel, DeletingByCharacterWordAndSelection) {
    TTextEditModel model = LineWith("alpha beta gamma");
    EXPECT_TRUE(model.DeleteBackward(TTextUnit::Word));
    EXPECT_EQ(model.Text(), "alpha beta ");
    EXPECT_TRUE(model.DeleteBackward(TTextUnit::Character));
    EXPECT_EQ(model.Text(), "alpha beta");
    model.SetCaretPosition(0);
    EXPECT_FALSE(model.DeleteBackward(TTextUnit::Character));
    EXPECT_TRUE(model.DeleteForward(TTextUnit::Word));
    EXPECT_EQ(model.Text(), "beta");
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
    model.Select(1, 1);
    EXPECT_TRUE(model.SetComposition("ni", 2)) << "starting deletes the selection";
    EXPECT_EQ(model.Text(), "a");
    EXPECT_EQ(model.ComposedText(), "ani");
    EXPECT_EQ(model.CompositionCursor(), 2);
    EXPECT_FALSE(model.SetComposition("你", 9));
    EXPECT_EQ(model.CompositionLength(), 1);
    EXPECT_EQ(model.CompositionCursor(), 1) << "clamped to the composition";
    model.SetMaxLength(2);
    EXPECT_TRUE(model.Insert("你好"));
    EXPECT_FALSE(model.Composing());
    EXPECT_EQ(model.Text(), "a你") << "the commit obeys MaxLength";
    EXPECT_FALSE(model.SetComposition("", 0));
    EXPECT_EQ(model.ComposedText(), "a你");
}
