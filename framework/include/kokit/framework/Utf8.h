#pragma once
// UTF-8 <-> code points for everything that counts, moves, breaks or cuts text by code
// point (the text editors, keypads typing into them, caption wrapping, cipher framing).
// Damaged input never fails: every invalid byte sequence becomes U+FFFD.

#include <cstddef>
#include <string>
#include <string_view>

namespace kokit::fw::utf8 {

inline constexpr char32_t ReplacementChar = 0xFFFD;

/// The code points of a UTF-8 text; overlong forms, surrogates and stray bytes turn
/// into ReplacementChar, one per maximal invalid subpart.
std::u32string Decode(std::string_view text);

/// The byte length of the well-formed sequence that starts at text[index], or 0 when
/// the bytes there are not one (a stray, overlong, surrogate or cut-off sequence).
std::size_t SequenceLengthAt(std::string_view text, std::size_t index);

/// True when every byte of the text belongs to a well-formed sequence.
bool IsValid(std::string_view text);

/// The UTF-8 form of code points; values that are not scalar values become U+FFFD.
std::string Encode(std::u32string_view text);
std::string Encode(char32_t c);

} // namespace kokit::fw::utf8
