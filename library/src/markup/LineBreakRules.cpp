#include "LineBreakRules.h"

#include <algorithm>
#include <array>

namespace kokit::detail {

namespace {

// In the order the rule lists them; the apostrophe appears twice there as well.
constexpr std::array<char32_t, 29> NoLineStartCharacters = {
    U',',      U'.',      U';',      U'\'',     U'\'',     U':',      U'"',      U'/',
    U'\\',     U'!',      U'>',      U')',      U'?',      U']',      U'}',      U'\u3002',
    U'\u3011', U'\uFF09', U'\uFF1A', U'\uFF1B', U'\uFF0C', U'\uFF1F', U'\u201D', U'\u300B',
    U'\uFF01', U'\uFF0E', U'\u3001', U'\u2026', U'\u2014'};

} // namespace

bool IsNoLineStartCharacter(char32_t c) {
    return std::find(NoLineStartCharacters.begin(), NoLineStartCharacters.end(), c) !=
           NoLineStartCharacters.end();
}

bool IsWordLetter(char32_t c) { return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z'); }

std::size_t LastNonLetterPosition(std::u32string_view text) {
    std::size_t position = text.size();
    while (position > 0 && IsWordLetter(text[position - 1])) --position;
    return position;
}

std::size_t AdjustLineBreak(std::u32string_view run, std::size_t fitting, bool afterLineText) {
    if (fitting == 0 || fitting >= run.size()) return fitting;
    const char32_t nextLineStart = run[fitting];
    const std::size_t p = LastNonLetterPosition(run.substr(0, fitting));
    if (IsNoLineStartCharacter(nextLineStart)) {
        // The character (or Latin word) before the punctuation goes along with it, so
        // the next line does not open with the mark.
        return p > 1 ? p - 1 : fitting;
    }
    if (IsWordLetter(nextLineStart)) {
        // Break after the last non-letter so the whole word moves to the next line. A
        // word that opens the run after text on this line begins there, so it moves too.
        if (p == 0 && afterLineText) return 0;
        return p > 1 ? p : fitting;
    }
    return fitting;
}

} // namespace kokit::detail
