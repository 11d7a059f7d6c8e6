/*
 * Builds the file chooser's view of one folder and formats file sizes for it. ListFolder walks the
 * folder once and drops names that start with a dot. It keeps every sub-folder but only the
 * regular files that MatchesFilter accepts, then sorts the result. SizeText turns a byte count
 * into the short text shown beside a file.
 */
#include "FolderListing.h"

#include <fnmatch.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdio>
#include <system_error>

namespace kokit::fw {

namespace {
std::string Lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

bool IsHidden(const std::string& name) {
    return !name.empty() && name.front() == '.';
}
} // namespace

bool MatchesFilter(const std::string& fileName, const TFileFilter& filter) {
    if (filter.Patterns.empty()) return true;
    return std::any_of(filter.Patterns.begin(), filter.Patterns.end(), [&](const std::string& p) {
        // fnmatch returns 0 on a match, and FNM_CASEFOLD makes "*.PNG" match "photo.png".
        return fnmatch(p.c_str(), fileName.c_str(), FNM_CASEFOLD) == 0;
    });
}

std::vector<TFolderEntry> ListFolder(const std::filesystem::path& folder,
                                     const TFileFilter& filter) {
    namespace fs = std::filesystem;
    std::vector<TFolderEntry> entries;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (IsHidden(name)) continue;
        // The error_code forms keep an unreadable entry from throwing. A failed directory check
        // leaves error set, so the file branch skips that entry as well.
        std::error_code error;
        if (entry.is_directory(error)) {
            entries.push_back({name, true, 0});
        } else if (!error && entry.is_regular_file(error) && MatchesFilter(name, filter)) {
            const std::uintmax_t size = entry.file_size(error);
            // A size that cannot be read shows as 0; the file is not dropped.
            entries.push_back({name, false, error ? 0 : size});
        }
    }
    std::sort(entries.begin(), entries.end(), [](const TFolderEntry& a, const TFolderEntry& b) {
        if (a.IsFolder != b.IsFolder) return a.IsFolder;
        // Names compare case-insensitively, so "b.txt" sorts after "A.txt".
        return Lowered(a.Name) < Lowered(b.Name);
    });
    return entries;
}

std::string SizeText(std::uintmax_t bytes) {
    constexpr std::array<const char*, 4> units{"KB", "MB", "GB", "TB"};
    if (bytes < 1024) return std::to_string(bytes) + " B";
    // Example: 1536 bytes gives 1.5 in KB and prints "1.5 KB", while 1023 bytes stays "1023 B".
    double value = double(bytes) / 1024;
    std::size_t unit = 0;
    // Values past a terabyte stay in TB, so 2^51 bytes prints "2048 TB".
    while (value >= 1024 && unit + 1 < units.size()) {
        value /= 1024;
        ++unit;
    }
    std::array<char, 32> text{};
    // One decimal while it says something (1.5 MB), none from 10 on (12 KB).
    std::snprintf(text.data(), text.size(), value < 10 ? "%.1f %s" : "%.0f %s", value, units[unit]);
    return text.data();
}

} // namespace kokit::fw
