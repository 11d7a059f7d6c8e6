#pragma once
// UTF-8 <-> code points, for code that counts, moves and cuts text by code point (the
// text editors, keypads typing into them). Damaged input never fails: every invalid byte
// sequence becomes U+FFFD.

#include <string>
#include <string_view>

namespace kokit::fw::utf8 {

inline constexpr char32_t ReplacementChar = 0xFFFD;

/// The code points of a UTF-8 text; overlong forms, surrogates and stray bytes turn
/// into ReplacementChar, one per maximal invalid subpart.
std::u32string Decode(std::string_view text);

/// The UTF-8 form of code points; values that are not scalar values become U+FFFD.
std::string Encode(std::u32string_view text);
std::string Encode(char32_t c);

} // namespace kokit::fw::utf8
