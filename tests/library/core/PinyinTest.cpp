#include <kokit/core/Pinyin.h>

#include <gtest/gtest.h>

#include <string>

namespace kokit {
namespace {

struct TPinyinCase {
    const char* Text;
    const char* Initials;
    const char* Full;
};

TEST(Pinyin, SpellsEachKindOfCharacter) {
    const TPinyinCase cases[] = {
        {"北京", "BJ", "BEIJING"},
        {"女", "N", "NV"},          // ü is written V
        {"绿", "L", "LV"},
        {"①", "1", "1"},            // enclosed number
        {"⒛", "20", "20"},          // number with full stop
        {"ａＢ１", "AB1", "AB1"},   // full-width letters match as upper-case ASCII
        {"α", "A", "A"},            // Greek letter, whole in both modes
        {"θ", "TH", "TH"},
        {"、", "?", ""},            // a GBK sign without a spelling keeps its place in initials
        {"😀", "", ""},             // outside GBK
        {"Ab-9 x", "AB9X", "AB9X"}, // ASCII letters and digits only
        {"中文abc", "ZWABC", "ZHONGWENABC"},
        {"\xff\xfe北", "B", "BEI"}, // invalid UTF-8 is skipped, not thrown
    };
    for (const TPinyinCase& c : cases) {
        SCOPED_TRACE(c.Text);
        EXPECT_EQ(PinyinOf(c.Text, TPinyinMode::Initials), c.Initials);
        EXPECT_EQ(PinyinOf(c.Text, TPinyinMode::Full), c.Full);
    }
}

TEST(Pinyin, StopsAtTheMaximumLength) {
    std::string line;
    for (int i = 0; i < 300; ++i) line += "中";
    const std::string initials = PinyinOf(line, TPinyinMode::Initials);
    const std::string full = PinyinOf(line, TPinyinMode::Full);
    EXPECT_EQ(initials, std::string(kPinyinMaxLength, 'Z'));
    ASSERT_EQ(full.size(), kPinyinMaxLength);
    EXPECT_EQ(full.substr(0, 10), "ZHONGZHONG");
}

} // namespace
} // namespace kokit
