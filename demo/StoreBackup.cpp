#include "StoreBackup.h"

#include <kokit/core/Encoding.h>

#include <algorithm>
#include <system_error>

namespace pkokit {

namespace fs = std::filesystem;

std::string BackupFileName(const kokit::fw::TDateTimeParts& when) {
    std::string stamp = kokit::fw::DateTimeToStr(when);
    std::erase_if(stamp, [](char c) { return c == '-' || c == '/' || c == ':' || c == ' '; });
    return stamp + ".db";
}

namespace {

/// Moves a finished copy to its name unless that name is taken. A hard link is the
/// atomic way to claim a name only when it is free; where the file system has none, the
/// copy is copied once more, which refuses an existing target as well.
void ClaimName(const fs::path& temporary, const fs::path& target) {
    std::error_code error;
    if (fs::exists(target, error)) throw EBackupError(target.string() + " already exists");
    fs::create_hard_link(temporary, target, error);
    if (error == std::errc::file_exists) throw EBackupError(target.string() + " already exists");
    if (error) {
        std::error_code copyError;
        if (!fs::copy_file(temporary, target, fs::copy_options::none, copyError))
            throw EBackupError("cannot create " + target.string() + ": " + copyError.message());
    }
}

/// Removes the temporary file however the backup ends.
struct TTemporaryFile {
    fs::path Path;
    ~TTemporaryFile() {
        std::error_code ignored;
        fs::remove(Path, ignored);
    }
};

} // namespace

fs::path BackupFile(const fs::path& source, const fs::path& folder, const std::string& fileName) {
    std::error_code error;
    if (!fs::is_regular_file(source, error))
        throw EBackupError("no database file at " + source.string());
    const fs::path target = folder / fileName;
    if (fs::exists(target, error)) throw EBackupError(target.string() + " already exists");

    TTemporaryFile temporary{folder / ("." + fileName + "." + kokit::NewGUIDString() + ".part")};
    if (!fs::copy_file(source, temporary.Path, fs::copy_options::none, error))
        throw EBackupError("cannot copy " + source.string() + " to " + folder.string() + ": " +
                           error.message());
    ClaimName(temporary.Path, target);
    return target;
}

} // namespace pkokit
