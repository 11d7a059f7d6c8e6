#pragma once
// Latin spellings of Chinese text for searching a list from a Latin keyboard: 北京 is
// found by "BJ" (initials) and by "BEIJING" (full syllables).

#include <string>
#include <string_view>

namespace kokit {

enum class TPinyinMode { Initials, Full };

/// The upper-case Latin spelling of Text (UTF-8), at most kPinyinMaxLength characters:
/// - ASCII letters and digits are kept (letters in upper case); other ASCII is dropped;
/// - full-width letters and digits count as their ASCII forms (ａ → A);
/// - enclosed and parenthesised numbers give their value as digits (⒛ → 20);
/// - Greek letters give their Latin transliteration (α → A, θ → TH);
/// - Chinese characters give their Mandarin syllable (女 → NV, with ü as V), in Initials
///   mode only its first letter;
/// - any other GBK character gives "?" in Initials mode and nothing in Full mode, so
///   that initials keep one place per character; characters outside GBK give nothing.
/// Never throws for any input; invalid UTF-8 counts as characters outside GBK.
std::string PinyinOf(std::string_view Text, TPinyinMode Mode);

inline constexpr std::size_t kPinyinMaxLength = 255;

} // namespace kokit
