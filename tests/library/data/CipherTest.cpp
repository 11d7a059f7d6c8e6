/*
 * Checks EncryptText and DecryptText against fixed known answers and round trips. The cipher text
 * is upper-case hex made of whole 16-byte blocks, and line breaks are made CRLF before
 * enciphering. The input to DecryptText is trimmed and parsed as hex, and malformed input raises
 * typed errors. TTextCipher, which holds one key, must give the same results as the free
 * functions.
 */
#include <kokit/data/Cipher.h>

#include <gtest/gtest.h>

#include <string>

namespace kokit {
namespace {

// Shorter than 32 bytes, so the key is zero-filled; LongKey is longer, so the cut to 32 bytes is
// exercised.
const std::string ShortKey = "abc";
const std::string LongKey = "0123456789abcdefghijABCDEFGHIJ!@#$%^&*()"; // 40 characters

// One known answer: the plain text, the key and the expected upper-case hex cipher text.
struct TKnownAnswer {
    std::string Plain;
    std::string Key;
    std::string Cipher;
};

// Computed independently with `openssl enc -aes-256-cbc -nopad -K <key> -iv <vector>` on
// the zero-filled UTF-8 bytes (key: first 32 bytes, vector: first 16 characters).
const TKnownAnswer KnownAnswers[] = {
    {"TOM", ShortKey, "7465A9B895A27C56CADD2B9E31196ABA"},
    {"0123456789ABCDEF", ShortKey, "1F053899EE526465AF3E247179BD762F"},
    {"你好世界abcde", ShortKey, "B912A04DB7C11CBCDF911682ED706E36312E3AD5CC5454FF916E3134B132EDA2"},
    {"line1\r\nline2\r\nline3", ShortKey,
     "335B23B6343BC02883532B4FFD798A48F3D2CB2F1FA128A32096644C3F3C02FC"},
    {"TOM", LongKey, "1B3C9F92BA4B275A74FBB237E390A29B"},
    {"0123456789ABCDEF", LongKey, "B4D814466EF8655AAB1EC6226DFDDB93"},
    {"你好世界abcde", LongKey, "E8CBDB4B7E1AD0D458FBA87F2A066B2D4EF90127B83CC5E38F3F77285A048488"},
    {"line1\r\nline2\r\nline3", LongKey,
     "C932B0A73231B15CF388A405B70EAF6CA4350F8DFC4F5F9D42391EE3B5D2699A"},
    // A non-ASCII key character stands as '?' in the vector; the key keeps its UTF-8 bytes.
    {"TOM", "密码", "E8304B9F4B37D40FFD22AD6A6DEBCCDF"},
    // The key's line breaks are normalised, the vector's are not.
    {"TOM", "a\nb", "8915CBCA2CE56EA2719FE3086AC20710"},
};

// Each known answer is checked both ways, so the encipher and decipher directions cannot share a
// fault that still round-trips.
TEST(Cipher, MatchesIndependentlyComputedVectorsBothWays) {
    for (const auto& kat : KnownAnswers) {
        SCOPED_TRACE(kat.Plain + " / " + kat.Key);
        EXPECT_EQ(EncryptText(kat.Plain, kat.Key), kat.Cipher);
        EXPECT_EQ(DecryptText(kat.Cipher, kat.Key), kat.Plain);
    }
}

// Each 16-byte block is 32 hex digits: 16 bytes give 32 digits, 17 bytes need two blocks (64), and
// 32 bytes also give 64, with no padding block added.
TEST(Cipher, LengthFollowsWholeBlocksWithoutAnExtraBlock) {
    EXPECT_EQ(EncryptText(std::string(16, 'x'), ShortKey).size(), 32u);
    EXPECT_EQ(EncryptText(std::string(17, 'x'), ShortKey).size(), 64u);
    EXPECT_EQ(EncryptText(std::string(32, 'x'), ShortKey).size(), 64u);
}

// Any single CR, LF or "\n\r" pair comes back as one CRLF; the output column shows the expected
// text after a round trip.
TEST(Cipher, RoundTripsAndReturnsLineBreaksAsCrLf) {
    const struct {
        std::string In, Out;
    } cases[] = {
        {"a", "a"},
        {"Hello, 世界 🙂", "Hello, 世界 🙂"},
        {"one\ntwo\rthree\n\rfour", "one\r\ntwo\r\nthree\r\nfour"},
        {"ends with a break\n", "ends with a break\r\n"},
        {std::string(100, 'z'), std::string(100, 'z')},
    };
    // Each case is tried with a short key, a long key and an empty key.
    for (const auto& c : cases)
        for (const std::string& key : {ShortKey, LongKey, std::string()})
            EXPECT_EQ(DecryptText(EncryptText(c.In, key), key), c.Out) << c.In;
}

// Traces: "a\n\rb" is one break, giving one CRLF; "a\n\r\nb" is "\n\r" followed by "\n", giving
// two; "\r\r" is two breaks.
TEST(Cipher, NormalizeLineBreaksAppliesEveryConventionInOrder) {
    EXPECT_EQ(NormalizeLineBreaks("plain"), "plain");
    EXPECT_EQ(NormalizeLineBreaks("a\r\nb"), "a\r\nb");
    EXPECT_EQ(NormalizeLineBreaks("a\nb"), "a\r\nb");
    EXPECT_EQ(NormalizeLineBreaks("a\rb"), "a\r\nb");
    EXPECT_EQ(NormalizeLineBreaks("a\n\rb"), "a\r\nb");
    EXPECT_EQ(NormalizeLineBreaks("a\n\r\nb"), "a\r\n\r\nb");
    EXPECT_EQ(NormalizeLineBreaks("\r\r"), "\r\n\r\n");
}

// Normalising happens before enciphering, so LF and CRLF versions of a text encrypt the same.
TEST(Cipher, LfAndCrLfTextsGiveTheSameCipherText) {
    EXPECT_EQ(EncryptText("a\nb\nc", LongKey), EncryptText("a\r\nb\r\nc", LongKey));
}

TEST(Cipher, SpacesAndLineBreaksAroundCipherTextAreIgnored) {
    const std::string cipher = EncryptText("trim me", ShortKey);
    // Spaces, tabs, line breaks and the control byte \x01 at the ends are trimmed; input that is
    // only whitespace deciphers to an empty text.
    EXPECT_EQ(DecryptText("  \t\r\n" + cipher + " \r\n\x01", ShortKey), "trim me");
    EXPECT_EQ(DecryptText(" \r\n ", ShortKey), "");
}

TEST(Cipher, LowerCaseDigitsAreAccepted) {
    EXPECT_EQ(DecryptText("7465a9b895a27c56cadd2b9e31196aba", ShortKey), "TOM");
}

// Only the first 32 key bytes count: changing bytes after 32 changes nothing, while changing byte
// 32 itself changes the result.
TEST(Cipher, KeysDifferingOnlyAfterTheUsedBytesAreTheSameKey) {
    EXPECT_EQ(EncryptText("same", LongKey), EncryptText("same", LongKey.substr(0, 32) + "other"));
    EXPECT_NE(EncryptText("same", LongKey), EncryptText("same", LongKey.substr(0, 31) + "?"));
}

TEST(Cipher, EmptyTextsStayEmpty) {
    EXPECT_EQ(EncryptText("", ShortKey), "");
    EXPECT_EQ(DecryptText("", ShortKey), "");
}

// "TOM" enciphers to 32 digits. Cutting to 31 (an odd count) and to 30 (15 bytes), or adding "00"
// (17 bytes), give ECipherError. Non-hex digits, including a space inside the text, give
// EConvertError.
TEST(Cipher, MalformedCipherTextsRaiseTypedErrors) {
    const std::string cipher = EncryptText("TOM", ShortKey);
    try {
        DecryptText(cipher.substr(0, 31), ShortKey);
        FAIL() << "31 digits were deciphered";
    } catch (const ECipherError& e) {
        EXPECT_STREQ(e.what(), "Invalid buffer size for decryption");
    }
    EXPECT_THROW(DecryptText(cipher.substr(0, 30), ShortKey), ECipherError);
    EXPECT_THROW(DecryptText(cipher + "00", ShortKey), ECipherError);
    EXPECT_THROW(DecryptText("ZZ" + cipher.substr(2), ShortKey), EConvertError);
    EXPECT_THROW(DecryptText(cipher.substr(0, 16) + " " + cipher.substr(16), ShortKey),
                 EConvertError);
}

// A wrong key deciphers to other bytes without throwing, so callers cannot count on an exception
// to detect the wrong key.
TEST(Cipher, WrongKeyGivesNoPlainTextAndDoesNotThrow) {
    const std::string cipher = EncryptText("a secret value", LongKey);
    std::string result;
    EXPECT_NO_THROW(result = DecryptText(cipher, ShortKey));
    EXPECT_NE(result, "a secret value");
}

TEST(Cipher, AllZeroLastBlockStaysWhole) {
    // A plain text of 16 NUL bytes enciphers to one block; nothing of it is trimmed.
    const std::string zeros(16, '\0');
    EXPECT_EQ(DecryptText(EncryptText(zeros, ShortKey), ShortKey), zeros);
}

// One TTextCipher is used for several texts, so its held key must behave the same on every call.
TEST(Cipher, TextCipherMatchesTheFreeFunctionsAcrossCalls) {
    TTextCipher cipher(LongKey);
    for (const std::string text : {"first", "second value", "third"}) {
        const std::string encrypted = cipher.Encrypt(text);
        EXPECT_EQ(encrypted, EncryptText(text, LongKey));
        EXPECT_EQ(cipher.Decrypt(encrypted), text);
    }
}

} // namespace
} // namespace kokit
