/*
 * Reads whole files and replaces files atomically over POSIX descriptors. Reading goes in fixed
 * chunks until end of file and retries interrupted calls. Writing goes to a uniquely named
 * temporary file beside the target. That file takes the old file's permission bits, is flushed and
 * closed, then renamed over the target, so a reader sees either the old or the new contents. On
 * any failure the temporary file is unlinked and the error rethrown. Errors are std::system_error
 * carrying errno and the path.
 */
#include "core/FileBytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <string>
#include <system_error>

namespace kokit {

namespace {

constexpr mode_t NewFileMode = 0666; // narrowed by the umask, as for any new file
constexpr std::size_t ReadChunkSize = 16384;

class TFileDescriptor {
public:
    // A negative descriptor means none, so a failed open can be wrapped and then tested with Get.
    explicit TFileDescriptor(int fd) : FFd(fd) {}
    ~TFileDescriptor() {
        if (FFd >= 0) ::close(FFd);
    }
    TFileDescriptor(const TFileDescriptor&) = delete;
    TFileDescriptor& operator=(const TFileDescriptor&) = delete;

    int Get() const { return FFd; }
    /// Closes now and reports a failed close (a deferred write error on some systems).
    bool Close() {
        const int fd = FFd;
        // Marked closed before closing, so the destructor never closes the same number again, even
        // when close fails.
        FFd = -1;
        return ::close(fd) == 0;
    }

private:
    int FFd;
};

[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& path) {
    const int error = errno; // before building the message can disturb it
    throw std::system_error(error, std::generic_category(), what + " " + path.string());
}

std::filesystem::path TemporaryNameFor(const std::filesystem::path& path) {
    // The process id plus a per-process counter keep concurrent writers apart:
    // "data.json.tmp-4242-1".
    static std::atomic<unsigned> counter{0};
    return path.string() + ".tmp-" + std::to_string(getpid()) + "-" + std::to_string(++counter);
}

void WriteAll(int fd, std::string_view bytes, const std::filesystem::path& path) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            Fail("Cannot write", path);
        }
        // A short write continues from where it stopped.
        bytes.remove_prefix(std::size_t(written));
    }
}

/// Makes the rename itself durable; a directory that cannot be synced is no error.
void SyncDirectory(const std::filesystem::path& dir) {
    // A bare file name has an empty parent, which means the current directory. A folder that
    // cannot be opened is skipped.
    const TFileDescriptor fd(::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY));
    if (fd.Get() >= 0) ::fsync(fd.Get());
}

} // namespace

std::string ReadFileBytes(const std::filesystem::path& Path) {
    const TFileDescriptor fd(::open(Path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0) Fail("Cannot open", Path);
    std::string bytes;
    char buffer[ReadChunkSize];
    for (;;) {
        const ssize_t got = ::read(fd.Get(), buffer, sizeof buffer);
        // read returns 0 only at end of file; an empty file yields an empty string.
        if (got == 0) return bytes;
        if (got < 0) {
            if (errno == EINTR) continue;
            Fail("Cannot read", Path);
        }
        bytes.append(buffer, std::size_t(got));
    }
}

void WriteFileAtomically(const std::filesystem::path& Path, std::string_view Bytes) {
    const std::filesystem::path temporary = TemporaryNameFor(Path);
    TFileDescriptor fd(
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, NewFileMode));
    if (fd.Get() < 0) Fail("Cannot create", temporary);
    try {
        struct stat existing {};
        // Keeps the old file's mode. When no file exists yet, the mode from NewFileMode and the
        // umask stays.
        if (::stat(Path.c_str(), &existing) == 0) ::fchmod(fd.Get(), existing.st_mode & 07777);
        WriteAll(fd.Get(), Bytes, temporary);
        // The data must reach disk before the rename, or a crash could leave the target name on a
        // partial file.
        if (::fsync(fd.Get()) != 0) Fail("Cannot flush", temporary);
        if (!fd.Close()) Fail("Cannot close", temporary);
        if (::rename(temporary.c_str(), Path.c_str()) != 0) Fail("Cannot replace", Path);
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    // Reached only after a successful rename.
    SyncDirectory(Path.parent_path());
}

} // namespace kokit
