#pragma once
// Where a wrapped caption line may end: closing punctuation may not begin a line, and
// Latin words are not split.

#include <cstddef>
#include <string_view>

namespace kokit::detail {

/// Punctuation that may not begin a wrapped line (Latin and CJK closing marks).
bool IsNoLineStartCharacter(char32_t c);

/// Letters that form unbreakable words: only the ASCII letters. Every other character,
/// CJK ideographs included, may end a line.
bool IsWordLetter(char32_t c);

/// The 1-based position of the last character of text that is not a word letter; 0 when
/// text consists of word letters only.
std::size_t LastNonLetterPosition(std::u32string_view text);

/// The length of the line piece once the break at `fitting` characters is moved so that
/// the rest neither starts with closing punctuation nor cuts a word. `fitting` is the
/// number of leading characters of run that fit on the line (0 < fitting <= run length);
/// afterLineText says whether an earlier run already stands on this line.
std::size_t AdjustLineBreak(std::u32string_view run, std::size_t fitting, bool afterLineText);

} // namespace kokit::detail
