// The shared UTF-8 codec: where a well-formed sequence ends, and what damaged input
// decodes to (one U+FFFD per maximal invalid subpart, never a lost or an extra byte).

#include <kokit/framework/Utf8.h>

#include <gtest/gtest.h>

namespace kokit::fw {
namespace {

TEST(Utf8, SequenceLengthAtAcceptsOnlyWellFormedSequences) {
    struct Case {
        const char* text;
        std::size_t length;
    } cases[] = {
        {"a", 1},
        {"\xC3\xA9", 2},          // é
        {"\xE4\xBD\xA0", 3},      // 你
        {"\xF0\x9F\x98\x80", 4},  // 😀
        {"\xC3", 0},              // cut off
        {"\x80", 0},              // stray continuation
        {"\xC0\xAF", 0},          // overlong
        {"\xED\xA0\x80", 0},      // surrogate
        {"\xF4\x90\x80\x80", 0},  // above U+10FFFF
    };
    for (const Case& c : cases) {
        EXPECT_EQ(utf8::SequenceLengthAt(c.text, 0), c.length) << c.text;
        EXPECT_EQ(utf8::IsValid(c.text), c.length != 0) << c.text;
    }
    EXPECT_EQ(utf8::SequenceLengthAt("ab", 2), 0u) << "past the end";
}

TEST(Utf8, DamagedTextRoundTripsThroughReplacementCharacters) {
    const std::u32string decoded = utf8::Decode("a\xE4\xBD" "b\xFF\xC3\xA9");
    EXPECT_EQ(decoded, U"a\uFFFDb\uFFFD\u00E9");
    EXPECT_EQ(utf8::Encode(decoded), "a\xEF\xBF\xBD" "b\xEF\xBF\xBD\xC3\xA9");
    EXPECT_EQ(utf8::Encode(char32_t(0xD800)), "\xEF\xBF\xBD") << "a surrogate is no scalar value";
}

} // namespace
} // namespace kokit::fw
