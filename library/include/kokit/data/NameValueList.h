#pragma once
// A list of text lines read as name=value pairs, split at the first "=". Names compare
// without regard to letter case (Unicode case folding), so "Hint" and "HINT" are one
// entry. Lines without "=" are kept as they are but have no name.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace kokit {

class TNameValueList {
public:
    int Count() const { return int(FLines.size()); }
    /// The whole line at Index.
    const std::string& Strings(int Index) const { return FLines.at(std::size_t(Index)); }
    /// The text before the first "=" of the line at Index; empty when it has none.
    std::string Names(int Index) const;
    /// The text after the first "=" of the line at Index; empty when it has none.
    std::string ValueFromIndex(int Index) const;
    /// The index of the entry called Name (any letter case), or -1.
    int IndexOfName(std::string_view Name) const;

    /// Replaces the value of the entry called Name; removes its line when Value is empty;
    /// appends "Name=Value" when there is no such entry (with an empty Value too).
    void SetValue(std::string_view Name, std::string_view Value);
    void Add(std::string Line) { FLines.push_back(std::move(Line)); }
    void Delete(int Index);
    void Clear() { FLines.clear(); }

    /// Replaces the lines by those of a UTF-8 file (a byte-order mark is skipped; CR LF,
    /// LF and CR all end a line). Throws std::system_error when it cannot be read.
    void LoadFromFile(const std::filesystem::path& Path);
    /// Writes a byte-order mark and every line followed by CR LF, replacing the file
    /// atomically. Throws std::system_error when it cannot be written.
    void SaveToFile(const std::filesystem::path& Path) const;

private:
    std::vector<std::string> FLines;
};

} // namespace kokit
