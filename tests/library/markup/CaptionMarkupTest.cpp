#include <kokit/markup/CaptionMarkup.h>

#include <gtest/gtest.h>

namespace kokit {
namespace {

constexpr fw::TAlphaColor Ink = 0xFF101010;

struct SplitCase {
    const char* Caption;
    std::vector<std::string> Runs;
};

TEST(CaptionMarkupTest, SplitsRunsAtTagsAndLineBreaks) {
    const SplitCase cases[] = {
        {"功能展示<font color=\"#E33636\">（1）</font>",
         {"功能展示", "<font color=\"#E33636\">（1）", ""}},
        {"<b>bold</b>tail", {"", "<b>bold", "tail"}},
        {"one\r\ntwo\nthree\rfour", {"one", "two", "three", "four"}},
        {"a</b", {"a", "</b"}}, // no ">": not a closing tag, kept as text
        {"", {""}},
    };
    for (const SplitCase& c : cases) EXPECT_EQ(SplitCaptionMarkup(c.Caption), c.Runs) << c.Caption;
}

struct RunCase {
    const char* Run;
    TCaptionRun Expected;
};

TEST(CaptionMarkupTest, ReadsTheColourOfEachRun) {
    const RunCase cases[] = {
        {"<font color=\"#E33636\">（1）", {"（1）", 0xFFE33636}},
        {"<span color=#00FF00>x", {"x", 0xFF00FF00}},          // any tag, quotes optional
        {"<font color=\"#80112233\">x", {"x", 0x80112233}},    // eight digits carry alpha
        {"<font color=\"red\">x", {"x", Ink}},                 // no "#": default colour
        {"<font color=\"#xyz\">x", {"x", Ink}},                // not hexadecimal
        {"<font color=\"#\">x", {"x", Ink}},                   // no digits: no colour
        {"<font color=\"#12345678901234567\">x", {"x", Ink}},  // more than 64 bits
        {"<b>bold", {"<b>bold", Ink}},                         // not a colour tag
        {"<font COLOR=\"#E33636\">x", {"<font COLOR=\"#E33636\">x", Ink}},
        {"<font color=\"#E33636\"", {"<font color=\"#E33636\"", Ink}}, // unfinished tag
        {"plain", {"plain", Ink}},
    };
    for (const RunCase& c : cases) EXPECT_EQ(ReadCaptionRun(c.Run, Ink), c.Expected) << c.Run;
}

TEST(CaptionMarkupTest, PlainTextDropsTheOpeningTagOfEveryRun) {
    EXPECT_EQ(StripCaptionMarkup("功能展示<font color=\"#E33636\">（1）</font>"), "功能展示（1）");
    EXPECT_EQ(StripCaptionMarkup("<b>bold</b> and\nmore"), "bold andmore");
    EXPECT_EQ(StripCaptionMarkup("a < b"), "a < b"); // "<" without ">" is no tag
}

} // namespace
} // namespace kokit
