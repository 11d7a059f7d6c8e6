#pragma once
// Whole-file reads and writes. A file is replaced so that a crash or a full disk never
// leaves it half written: the new bytes go to a temporary file in the same directory,
// are flushed to the disk, and only then take the old file's place by a rename.

#include <filesystem>
#include <string>
#include <string_view>

namespace kokit {

/// The bytes of the file at Path. Throws std::system_error naming the path when it
/// cannot be opened or read (a directory included).
std::string ReadFileBytes(const std::filesystem::path& Path);

/// Writes Bytes as the whole new content of Path. The file keeps its permissions when it
/// exists. Throws std::system_error naming the path on failure; the old file is then
/// untouched and no temporary file is left behind. Temporary files of Path abandoned by
/// killed writers are removed first.
void WriteFileAtomically(const std::filesystem::path& Path, std::string_view Bytes);

/// A new name for a temporary file beside Path: "<Path>.tmp-<process id>-<count>".
std::filesystem::path TemporaryPathFor(const std::filesystem::path& Path);

/// Removes the temporary files of Path (named as by TemporaryPathFor) whose process no
/// longer runs: a writer killed before its rename leaves one behind. No other file is
/// touched; what cannot be removed is left for a later call.
void RemoveAbandonedTemporaries(const std::filesystem::path& Path);

} // namespace kokit
