#pragma once
// What the file chooser lists in a folder: its sub-folders and the files a filter lets
// through, hidden ones left out, folders first, each group sorted by name.

#include <kokit/framework/Platform.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace kokit::fw {

struct TFolderEntry {
    std::string Name;
    bool IsFolder = false;
    std::uintmax_t Size = 0; // bytes; 0 for folders
};

/// Whether a file name matches one of the filter's patterns ("*.png", "photo?.jpg"),
/// ignoring case. A filter without patterns lets every file through.
bool MatchesFilter(const std::string& fileName, const TFileFilter& filter);

/// The entries of folder. Throws std::filesystem::filesystem_error when the folder
/// cannot be read; entries that cannot be examined (a broken link) are left out.
std::vector<TFolderEntry> ListFolder(const std::filesystem::path& folder,
                                     const TFileFilter& filter);

/// A size as people read it: "830 B", "12 KB", "1.5 MB".
std::string SizeText(std::uintmax_t bytes);

} // namespace kokit::fw
