/*
 * Base64 encoding and decoding through OpenSSL's block functions, MD5 digests of text in a chosen
 * character set, and random GUID strings. MD5 converts the text with ICU first, and MD5 and GUIDs
 * share one upper-case hex formatter. Decoding first normalises the text: white space is dropped
 * and missing "=" padding is restored. The decoded length is then cut by the padding count.
 * Base64ToBitmap and Base64ToStream decode through Base64Decode, so bad text makes them throw the
 * same EBase64Error.
 */
#include <kokit/core/Encoding.h>

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <unicode/ucnv.h>

#include <algorithm>
#include <array>
#include <cctype>

namespace kokit {

namespace {

constexpr std::size_t Base64QuantumChars = 4; // four characters carry three bytes
constexpr std::size_t Base64QuantumBytes = 3;
constexpr std::size_t GuidBytes = 16;

// Two digits per byte, high nibble first: 0xA5 becomes "A5".
std::string UpperHex(std::span<const std::uint8_t> bytes) {
    static constexpr char Digits[] = "0123456789ABCDEF";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const std::uint8_t b : bytes) {
        text += Digits[b >> 4];
        text += Digits[b & 0x0F];
    }
    return text;
}

/// The Base64 characters of a text without its white space, padded to whole quanta.
std::string NormalisedBase64(std::string_view text) {
    std::string chars;
    chars.reserve(text.size());
    for (const char c : text)
        if (!std::isspace(static_cast<unsigned char>(c))) chars += c;
    // Some producers leave out the "=" padding; put it back so the decoder accepts it.
    const std::size_t rest = chars.size() % Base64QuantumChars;
    // One leftover character carries only six bits, less than a byte, so no padding can complete
    // it. Two or three leftover characters get two or one "=": "QQ" becomes "QQ==".
    if (rest == 1) throw EBase64Error("Base64 text has a stray character at its end");
    if (rest != 0) chars.append(Base64QuantumChars - rest, '=');
    return chars;
}

/// Text's UTF-8 bytes converted to the named character set.
std::string ConvertFromUtf8(std::string_view text, std::string_view encoding) {
    const std::string name(encoding);
    UErrorCode status = U_ZERO_ERROR;
    // With no buffer and no capacity, this call only measures. ICU reports a buffer overflow and
    // returns the needed length, so that status is expected here.
    const int32_t length =
        ucnv_convert(name.c_str(), "UTF-8", nullptr, 0, text.data(), int32_t(text.size()), &status);
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status))
        throw std::invalid_argument("Cannot convert text to the encoding \"" + name +
                                    "\": " + u_errorName(status));
    // The second call converts into exactly that many bytes. ICU's not-terminated warning is not a
    // failure, so it does not throw.
    std::string converted(std::size_t(length), '\0');
    status = U_ZERO_ERROR;
    ucnv_convert(name.c_str(), "UTF-8", converted.data(), length, text.data(), int32_t(text.size()),
                 &status);
    if (U_FAILURE(status))
        throw std::invalid_argument("Cannot convert text to the encoding \"" + name +
                                    "\": " + u_errorName(status));
    return converted;
}

} // namespace

std::string Base64Encode(std::span<const std::uint8_t> Bytes) {
    // Rounded up to whole quanta: 5 bytes make 2 quanta, so 8 characters plus 1 for the NUL.
    std::string text((Bytes.size() + Base64QuantumBytes - 1) / Base64QuantumBytes *
                             Base64QuantumChars +
                         1, // EVP_EncodeBlock writes a terminating NUL
                     '\0');
    const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), Bytes.data(),
                                       int(Bytes.size()));
    // The returned length leaves out the NUL, so the resize drops it.
    text.resize(std::size_t(length));
    return text;
}

std::string Base64Encode(std::string_view Bytes) {
    return Base64Encode(
        std::span(reinterpret_cast<const std::uint8_t*>(Bytes.data()), Bytes.size()));
}

std::vector<std::uint8_t> Base64Decode(std::string_view Text) {
    const std::string chars = NormalisedBase64(Text);
    // The decoder writes three bytes for every quantum, padded ones included, so the buffer holds
    // whole quanta.
    std::vector<std::uint8_t> bytes(chars.size() / Base64QuantumChars * Base64QuantumBytes);
    const int length = EVP_DecodeBlock(
        bytes.data(), reinterpret_cast<const unsigned char*>(chars.data()), int(chars.size()));
    if (length < 0) throw EBase64Error("Text is not valid Base64");
    // The decoder counts the padding characters as bytes; they carry none.
    const auto padding =
        std::size_t(std::find_if(chars.rbegin(), chars.rend(), [](char c) { return c != '='; }) -
                    chars.rbegin());
    // A quantum carries at most two padding characters.
    if (padding > 2) throw EBase64Error("Text is not valid Base64: too much padding");
    // Example: "QQ==" decodes to length 3 with padding 2, leaving 1 byte.
    bytes.resize(std::size_t(length) - padding);
    return bytes;
}

std::unique_ptr<fw::TBitmap> Base64ToBitmap(std::string_view Text) {
    const std::vector<std::uint8_t> bytes = Base64Decode(Text);
    auto bitmap = std::make_unique<fw::TBitmap>();
    bitmap->LoadFromMemory(bytes);
    return bitmap;
}

std::unique_ptr<std::stringstream> Base64ToStream(std::string_view Text) {
    const std::vector<std::uint8_t> bytes = Base64Decode(Text);
    auto stream =
        std::make_unique<std::stringstream>(std::ios::in | std::ios::out | std::ios::binary);
    stream->write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    // Reading starts at the first byte; the write position stays at the end.
    stream->seekg(0);
    return stream;
}

std::string MD5String(std::string_view Text, std::string_view Encoding) {
    // Only these spellings skip conversion. Any other name goes through ICU, which throws
    // std::invalid_argument when the name is unknown.
    const bool utf8 =
        Encoding.empty() || Encoding == "UTF-8" || Encoding == "utf-8" || Encoding == "UTF8";
    const std::string converted = utf8 ? std::string() : ConvertFromUtf8(Text, Encoding);
    const std::string_view bytes = utf8 ? Text : std::string_view(converted);
    // Sized for the largest digest; EVP_Digest sets length to 16 for MD5, giving 32 hex digits.
    std::array<std::uint8_t, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_md5(), nullptr) != 1)
        throw std::runtime_error("The MD5 digest is not available");
    return UpperHex(std::span(digest.data(), length));
}

std::string NewGUIDString() {
    std::array<std::uint8_t, GuidBytes> bytes{};
    // When the random source fails, the result is an empty string, not an exception.
    if (RAND_bytes(bytes.data(), int(bytes.size())) != 1) return {};
    // RFC 4122: version 4 (random) in the high nibble of byte 6, variant 10xx in byte 8.
    bytes[6] = std::uint8_t((bytes[6] & 0x0F) | 0x40);
    bytes[8] = std::uint8_t((bytes[8] & 0x3F) | 0x80);
    // 16 bytes give 32 hex digits, without hyphens or braces.
    return UpperHex(bytes);
}

} // namespace kokit
