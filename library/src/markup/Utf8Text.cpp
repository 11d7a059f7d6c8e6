/*
 * Converts between UTF-8 bytes and code points. Decoding checks each sequence's lead byte,
 * continuation bytes, shortest form, range and surrogates. On any failure it emits U+FFFD and
 * moves on by a single byte. Encoding chooses the one- to four-byte form by the size of the code
 * point.
 */
#include "Utf8Text.h"

#include <cstdint>

namespace kokit::detail {

namespace {

constexpr char32_t ReplacementCharacter = 0xFFFD;

/// Length of the sequence a lead byte announces and the payload bits it carries;
/// 0 for a byte that cannot start a sequence.
int SequenceLength(std::uint8_t lead) {
    if (lead < 0x80) return 1;
    // Leads 0xC0 and 0xC1 could only start overlong two-byte forms, and leads above 0xF4 could
    // only start code points beyond U+10FFFF, so both count as invalid.
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

bool IsContinuation(std::uint8_t byte) { return (byte & 0xC0) == 0x80; }

/// The smallest code point each length may encode: longer forms are rejected as overlong.
constexpr char32_t MinimumForLength[] = {0, 0, 0x80, 0x800, 0x10000};

} // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string result;
    result.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = std::uint8_t(text[i]);
        const int length = SequenceLength(lead);
        if (length == 1) {
            result.push_back(lead);
            ++i;
            continue;
        }
        bool valid = length > 0 && i + std::size_t(length) <= text.size();
        // The lead keeps 7 minus length payload bits: 5 for two bytes, 4 for three, 3 for four.
        char32_t cp = length > 0 ? char32_t(lead & (0x7F >> length)) : 0;
        for (int k = 1; valid && k < length; ++k) {
            const auto byte = std::uint8_t(text[i + std::size_t(k)]);
            valid = IsContinuation(byte);
            cp = (cp << 6) | (byte & 0x3F);
        }
        valid = valid && cp >= MinimumForLength[length] && cp <= 0x10FFFF &&
                !(cp >= 0xD800 && cp <= 0xDFFF);
        result.push_back(valid ? cp : ReplacementCharacter);
        // Skipping only the lead lets the following byte be tried as a new start. A three-byte
        // sequence cut to E2 82 at the end of the text yields two U+FFFD, one per byte.
        i += valid ? std::size_t(length) : 1;
    }
    return result;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string result;
    // The reserve is only a lower bound; multi-byte characters grow the string beyond it.
    result.reserve(text.size());
    for (char32_t cp : text) {
        if (cp < 0x80) {
            result.push_back(char(cp));
        } else if (cp < 0x800) {
            result.push_back(char(0xC0 | (cp >> 6)));
            result.push_back(char(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            result.push_back(char(0xE0 | (cp >> 12)));
            result.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
            result.push_back(char(0x80 | (cp & 0x3F)));
        } else {
            result.push_back(char(0xF0 | (cp >> 18)));
            result.push_back(char(0x80 | ((cp >> 12) & 0x3F)));
            result.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
            result.push_back(char(0x80 | (cp & 0x3F)));
        }
    }
    return result;
}

} // namespace kokit::detail
