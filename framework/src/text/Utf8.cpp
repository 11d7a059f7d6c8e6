/*
 * Decodes UTF-8 byte strings into code points, checks them, and encodes code points back into
 * UTF-8. Decode, SequenceLengthAt and IsValid all step through the text with ReadSequence, which
 * reads one sequence or one maximal invalid subpart at a time. Decode puts one ReplacementChar in
 * place of each invalid piece. Encode writes ReplacementChar in place of any value that is not a
 * Unicode scalar value.
 */
#include <kokit/framework/Utf8.h>

namespace kokit::fw::utf8 {

namespace {

bool IsContinuation(unsigned char b) {
    // Continuation bytes have the form 10xxxxxx.
    return (b & 0xC0) == 0x80;
}

bool IsScalarValue(char32_t c) {
    // Surrogates (D800–DFFF) and anything above 10FFFF are not scalar values.
    return c < 0xD800 || (c > 0xDFFF && c <= 0x10FFFF);
}

/// Length and first-byte payload of a sequence by its lead byte; 0 for an invalid lead.
int SequenceLength(unsigned char lead, char32_t& payload) {
    if (lead < 0x80) {
        payload = lead;
        return 1;
    }
    // C0 and C1 are left out because they could only start overlong two-byte forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF) {
        payload = lead & 0x1F;
        return 2;
    }
    if (lead >= 0xE0 && lead <= 0xEF) {
        payload = lead & 0x0F;
        return 3;
    }
    // Lead bytes F5 and above would encode values beyond U+10FFFF.
    if (lead >= 0xF0 && lead <= 0xF4) {
        payload = lead & 0x07;
        return 4;
    }
    return 0;
}

/// The tightest range the second byte may take, which rules out overlong forms,
/// surrogates and values above U+10FFFF at the earliest byte.
bool SecondByteAllowed(unsigned char lead, unsigned char second) {
    switch (lead) {
    case 0xE0:
        // For example, E0 80 would encode a value below U+0800, which is an overlong form.
        return second >= 0xA0 && second <= 0xBF;
    case 0xED:
        // ED A0 and above would encode the surrogates D800–DFFF.
        return second >= 0x80 && second <= 0x9F;
    case 0xF0:
        return second >= 0x90 && second <= 0xBF;
    case 0xF4:
        return second >= 0x80 && second <= 0x8F;
    default:
        return IsContinuation(second);
    }
}

/// One step of decoding at text[index]: the bytes taken (the whole sequence, or its
/// maximal invalid subpart, at least one byte) and whether they form a code point.
struct TSequence {
    std::size_t Taken;
    bool Valid;
    char32_t CodePoint;
};

TSequence ReadSequence(std::string_view text, std::size_t index) {
    const auto lead = static_cast<unsigned char>(text[index]);
    char32_t c = 0;
    const int length = SequenceLength(lead, c);
    if (length == 0) return {1, false, ReplacementChar};
    int taken = 1;
    // The loop also stops at the end of the text, so a truncated sequence ends with taken < length
    // and is reported as invalid.
    for (; taken < length && index + std::size_t(taken) < text.size(); ++taken) {
        const auto b = static_cast<unsigned char>(text[index + std::size_t(taken)]);
        const bool allowed = taken == 1 ? SecondByteAllowed(lead, b) : IsContinuation(b);
        if (!allowed) break;
        // Worked example: E2 82 AC gives a payload of 0x2, then 0x82, then (0x82<<6)|0x2C =
        // 0x20AC.
        c = (c << 6) | (b & 0x3F);
    }
    const bool valid = taken == length;
    // Taken counts only the accepted bytes, so the byte that broke the sequence is read again as a
    // new lead on the next step.
    return {std::size_t(taken), valid, valid ? c : ReplacementChar};
}

} // namespace

std::u32string Decode(std::string_view text) {
    std::u32string out;
    // The number of code points can never exceed the number of bytes.
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const TSequence sequence = ReadSequence(text, i);
        out.push_back(sequence.CodePoint);
        i += sequence.Taken;
    }
    return out;
}

std::size_t SequenceLengthAt(std::string_view text, std::size_t index) {
    if (index >= text.size()) return 0;
    const TSequence sequence = ReadSequence(text, index);
    // Returns 0 both for an index past the end and for an invalid sequence.
    return sequence.Valid ? sequence.Taken : 0;
}

bool IsValid(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = SequenceLengthAt(text, i);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

std::string Encode(char32_t c) {
    if (!IsScalarValue(c)) c = ReplacementChar;
    std::string out;
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        // Worked example: 0x1F600 becomes F0, 9F, 98, 80.
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
    return out;
}

std::string Encode(std::u32string_view text) {
    std::string out;
    // One byte per code point is only a lower bound on the output size.
    out.reserve(text.size());
    for (char32_t c : text)
        out += Encode(c);
    return out;
}

} // namespace kokit::fw::utf8
