#pragma once
// Copying a database file aside without ever harming an existing copy: the bytes go to
// a temporary file in the target folder first, and only a complete copy is moved to its
// name, and only when that name is free.

#include <kokit/framework/FormatSettings.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace pkokit {

/// A backup that could not be made; the message says why.
class EBackupError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// "yyyymmddhhnnss.db": the date and time in the default format without its separators.
std::string BackupFileName(const kokit::fw::TDateTimeParts& when);

/// Copies source to folder/fileName. Throws EBackupError when the source cannot be read,
/// the folder cannot be written or folder/fileName exists already; a failed copy leaves
/// nothing behind.
std::filesystem::path BackupFile(const std::filesystem::path& source,
                                 const std::filesystem::path& folder, const std::string& fileName);

} // namespace pkokit
