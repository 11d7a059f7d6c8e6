/*
 * Tests the encoding helpers: MD5 as uppercase hex of a string's bytes in a chosen charset, Base64
 * to and from bytes, streams and bitmaps, random GUID text, and the decoding of the built-in
 * icons. Malformed input throws instead of yielding partial data.
 */
#include <kokit/core/BuiltinIcons.h>
#include <kokit/core/Encoding.h>

#include <gtest/gtest.h>

#include <regex>
#include <set>

namespace kokit {
namespace {

TEST(Encoding, MD5StringGivesTheRfc1321DigestInUpperCaseHex) {
    const std::pair<const char*, const char*> cases[] = {
        {"", "D41D8CD98F00B204E9800998ECF8427E"},
        {"abc", "900150983CD24FB0D6963F7D28E17F72"},
        {"message digest", "F96B697D7CB7938D525A2F31AAF161D0"},
        {"中文", "A7BAC2239FCDCB3A067903D8077C4A07"}, // of the UTF-8 bytes
    };
    for (const auto& [text, digest] : cases)
        EXPECT_EQ(MD5String(text), digest) << text;
}

TEST(Encoding, MD5StringDigestsTheBytesOfTheChosenEncoding) {
    // "中文" in GBK is D6 D0 CE C4.
    EXPECT_EQ(MD5String("中文", "GBK"), MD5String("\xD6\xD0\xCE\xC4"));
    // An unknown charset name throws invalid_argument rather than falling back to some other
    // encoding.
    EXPECT_THROW(MD5String("abc", "no-such-charset"), std::invalid_argument);
    EXPECT_EQ(MD5String("中文", ""), MD5String("中文")) << "no encoding name: UTF-8";
}

TEST(Encoding, Base64RoundTripsAndSkipsLineBreaks) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foobar", "Zm9vYmFy"}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(Base64Encode(std::string_view(bytes)), text);
        const std::vector<std::uint8_t> decoded = Base64Decode(text);
        EXPECT_EQ(std::string(decoded.begin(), decoded.end()), bytes);
    }
    // Line breaks between groups are skipped, so wrapped text decodes to the same six bytes.
    const std::vector<std::uint8_t> wrapped = Base64Decode("Zm9v\r\nYmFy\n");
    EXPECT_EQ(std::string(wrapped.begin(), wrapped.end()), "foobar");
    // Missing padding is accepted: three characters carry 18 bits, enough for two whole bytes.
    const std::vector<std::uint8_t> unpadded = Base64Decode("Zm8");
    EXPECT_EQ(std::string(unpadded.begin(), unpadded.end()), "fo");
}

TEST(Encoding, InvalidBase64AndNonPicturesRaise) {
    // "*" is outside the alphabet, and a leftover of one character (as in "Z" and "Zm9vY") holds
    // only 6 bits, too few for a byte, so each throws.
    for (const char* bad : {"Zm9v*mFy", "Z", "Zm9vY"})
        EXPECT_THROW(Base64Decode(bad), EBase64Error) << bad;
    // Valid Base64 whose bytes are no picture fails in bitmap decoding, not in Base64 decoding.
    EXPECT_THROW(Base64ToBitmap("Zm9vYmFy"), fw::EBitmapError);
}

TEST(Encoding, Base64ToStreamIsPositionedAtTheStart) {
    auto stream = Base64ToStream("Zm9vYmFy");
    std::string content;
    *stream >> content;
    EXPECT_EQ(content, "foobar");
}

TEST(Encoding, NewGUIDStringIsThirtyTwoUpperHexDigitsOfAVersion4Guid) {
    std::set<std::string> seen;
    for (int i = 0; i < 100; ++i) {
        const std::string guid = NewGUIDString();
        // In the regex, the 13th digit is fixed to 4 (the version) and the 17th digit is one of 8,
        // 9, A or B (the variant).
        EXPECT_TRUE(
            std::regex_match(guid, std::regex("[0-9A-F]{12}4[0-9A-F]{3}[89AB][0-9A-F]{15}")))
            << guid;
        seen.insert(guid);
    }
    // 100 distinct values out of 100 calls show that each GUID is drawn fresh.
    EXPECT_EQ(seen.size(), 100u);
}

TEST(BuiltinIcons, DecodeAtTheirSizes) {
    const std::pair<TBuiltinIcon, int> sizes[] = {
        {TBuiltinIcon::Close, 92}, {TBuiltinIcon::Copy, 92}, {TBuiltinIcon::Search, 64},
        {TBuiltinIcon::Clear, 64}, {TBuiltinIcon::Tick, 62}, {TBuiltinIcon::Cancel, 85},
        {TBuiltinIcon::Delete, 62}};
    for (const auto& [icon, size] : sizes) {
        const auto bitmap = BuiltinIconBitmap(icon);
        EXPECT_EQ(bitmap->Width(), size);
        EXPECT_EQ(bitmap->Height(), size);
        // Pixel 0 is fully transparent, so every icon leaves its corners clear.
        EXPECT_EQ(bitmap->GetPixel(0, 0), 0u) << "transparent corners";
    }
    // The coloured discs carry their colour; the white symbols are white.
    EXPECT_EQ(BuiltinIconBitmap(TBuiltinIcon::Tick)->GetPixel(10, 31), 0xFFFA8072u);
    EXPECT_EQ(BuiltinIconBitmap(TBuiltinIcon::Close)->GetPixel(46, 46), 0xFFFFFFFFu);
}

} // namespace
} // namespace kokit
