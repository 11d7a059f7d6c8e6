/*
 * Keeps a list of text lines of the form name=value that can be loaded from and saved to a file.
 * Each line is split at its first '=' into name and value, and lookups by name ignore case using
 * Unicode case folding. Loading strips a leading UTF-8 byte order mark and accepts CR, LF or CRLF
 * line breaks. Saving always writes the mark and ends every line with CRLF.
 */
#include <kokit/data/NameValueList.h>

#include "core/FileBytes.h"

#include <unicode/uchar.h>
#include <unicode/unistr.h>

namespace kokit {

namespace {

constexpr char Separator = '=';
constexpr std::string_view Utf8Bom = "\xEF\xBB\xBF";
constexpr std::string_view LineBreak = "\r\n";

// An exact byte match returns at once; otherwise both texts are decoded from UTF-8 and compared
// with default case folding, so "Key" and "KEY" match.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() == b.size() && a == b) return true;
    const auto fold = [](std::string_view s) {
        return icu::UnicodeString::fromUTF8(icu::StringPiece(s.data(), int32_t(s.size())));
    };
    return fold(a).caseCompare(fold(b), U_FOLD_CASE_DEFAULT) == 0;
}

// CR, LF and CRLF each end a line, and CRLF counts as one break: "a\r\nb\n\nc" gives "a", "b", "",
// "c". A trailing break adds no empty last line, and empty text gives no lines.
std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.emplace_back(text.substr(start));
            break;
        }
        lines.emplace_back(text.substr(start, end - start));
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

} // namespace

// The text before the first '='; a line without '=' has an empty name.
std::string TNameValueList::Names(int Index) const {
    const std::string& line = Strings(Index);
    const std::size_t separator = line.find(Separator);
    return separator == std::string::npos ? std::string() : line.substr(0, separator);
}

// Everything after the first '=', so "a=b=c" has the value "b=c"; a line without '=' gives an
// empty value.
std::string TNameValueList::ValueFromIndex(int Index) const {
    const std::string& line = Strings(Index);
    const std::size_t separator = line.find(Separator);
    return separator == std::string::npos ? std::string() : line.substr(separator + 1);
}

// Returns the first matching line, or -1. Lines without '=' never match, but an empty Name matches
// a line that starts with '='.
int TNameValueList::IndexOfName(std::string_view Name) const {
    for (std::size_t i = 0; i < FLines.size(); ++i) {
        const std::size_t separator = FLines[i].find(Separator);
        if (separator != std::string::npos &&
            SameName(std::string_view(FLines[i]).substr(0, separator), Name))
            return int(i);
    }
    return -1;
}

// A replaced line takes Name in the caller's casing. An empty Value deletes an existing entry;
// when the name is absent, the line is appended whatever Value is.
void TNameValueList::SetValue(std::string_view Name, std::string_view Value) {
    const int index = IndexOfName(Name);
    std::string line = std::string(Name) + Separator + std::string(Value);
    if (index < 0)
        FLines.push_back(std::move(line));
    else if (Value.empty())
        Delete(index);
    else
        FLines[std::size_t(index)] = std::move(line);
}

// The position erased is the distance from FLines.data() to the line that Strings(Index) refers
// to.
void TNameValueList::Delete(int Index) {
    FLines.erase(FLines.begin() + std::ptrdiff_t(&Strings(Index) - FLines.data()));
}

// Replaces every line held before; only a mark at the very start is removed.
void TNameValueList::LoadFromFile(const std::filesystem::path& Path) {
    const std::string text = ReadFileBytes(Path);
    std::string_view body(text);
    if (body.starts_with(Utf8Bom)) body.remove_prefix(Utf8Bom.size());
    FLines = SplitLines(body);
}

// An empty list writes a file holding just the byte order mark.
void TNameValueList::SaveToFile(const std::filesystem::path& Path) const {
    std::string text(Utf8Bom);
    for (const std::string& line : FLines) {
        text += line;
        text += LineBreak;
    }
    WriteFileAtomically(Path, text);
}

} // namespace kokit
