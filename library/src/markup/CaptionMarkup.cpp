#include <kokit/markup/CaptionMarkup.h>

#include <cstdint>
#include <optional>

namespace kokit {

namespace {

constexpr std::string_view ColorAttribute = "color=";
// Six hexadecimal digits are read as an opaque colour: the value is read with this
// prefix, and only the low 32 bits count, so eight digits bring their own alpha.
constexpr std::string_view OpaquePrefix = "FF";
constexpr std::size_t MaxHexDigits = 16; // what fits into 64 bits

bool IsLineBreak(char c) { return c == '\r' || c == '\n'; }

/// The length of the opening tag a run starts with ("<" up to and including the first
/// ">"), or nothing when the run does not start with a complete tag.
std::optional<std::size_t> LeadingTagLength(std::string_view run) {
    if (run.empty() || run.front() != '<') return std::nullopt;
    const std::size_t close = run.find('>');
    if (close == std::string_view::npos) return std::nullopt;
    return close + 1;
}

std::optional<std::uint64_t> ParseHex(std::string_view digits) {
    if (digits.empty() || digits.size() > MaxHexDigits) return std::nullopt;
    std::uint64_t value = 0;
    for (char c : digits) {
        int digit = -1;
        if (c >= '0' && c <= '9') digit = c - '0';
        else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
        if (digit < 0) return std::nullopt;
        value = (value << 4) | std::uint64_t(digit);
    }
    return value;
}

/// The colour named by the value part of a colour tag (text after "color=", before ">").
fw::TAlphaColor TagColor(std::string_view value, fw::TAlphaColor defaultColor) {
    const std::size_t hash = value.find('#');
    if (hash == std::string_view::npos) return defaultColor;
    std::string_view digits = value.substr(hash + 1);
    digits = digits.substr(0, digits.find('"'));
    // "#" without digits names no colour (read with the prefix alone it would be an
    // invisible one).
    if (digits.empty()) return defaultColor;
    const auto number = ParseHex(std::string(OpaquePrefix) + std::string(digits));
    return number ? fw::TAlphaColor(*number & 0xFFFFFFFFu) : defaultColor;
}

} // namespace

std::vector<std::string> SplitCaptionMarkup(std::string_view Text) {
    std::vector<std::string> runs;
    std::string run;
    std::size_t i = 0;
    auto endRun = [&] {
        runs.push_back(std::move(run));
        run.clear();
    };
    while (i < Text.size()) {
        const char c = Text[i];
        if (c == '<') {
            endRun();
            const std::size_t close = Text.find('>', i);
            if (i + 1 < Text.size() && Text[i + 1] == '/' && close != std::string_view::npos) {
                i = close + 1; // a closing tag is dropped; what follows is a new run
                continue;
            }
            run.push_back(c);
            ++i;
        } else if (IsLineBreak(c)) {
            endRun();
            // "\r\n" is one line break.
            i += (c == '\r' && i + 1 < Text.size() && Text[i + 1] == '\n') ? 2 : 1;
        } else {
            run.push_back(c);
            ++i;
        }
    }
    endRun();
    return runs;
}

TCaptionRun ReadCaptionRun(std::string_view Run, fw::TAlphaColor DefaultColor) {
    const auto tagLength = LeadingTagLength(Run);
    if (tagLength) {
        const std::string_view tag = Run.substr(0, *tagLength - 1); // without ">"
        const std::size_t attribute = tag.find(ColorAttribute);
        if (attribute != std::string_view::npos)
            return {std::string(Run.substr(*tagLength)), TagColor(tag.substr(attribute), DefaultColor)};
    }
    return {std::string(Run), DefaultColor};
}

std::string StripCaptionMarkup(std::string_view Text) {
    std::string plain;
    for (const std::string& run : SplitCaptionMarkup(Text)) {
        const std::string_view view(run);
        plain += view.substr(LeadingTagLength(view).value_or(0));
    }
    return plain;
}

} // namespace kokit
