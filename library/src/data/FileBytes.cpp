/*
 * Reads whole files and replaces them atomically through POSIX calls. WriteFileAtomically first
 * removes temporaries left by dead writers. It then writes the bytes to a fresh temporary named by
 * TemporaryPathFor, gives it the old file's permissions, flushes and closes it, renames it over
 * the target and syncs the directory. A failure before the rename unlinks the temporary and
 * rethrows. TFileDescriptor owns each descriptor, so every exit path closes it.
 */
#include "data/FileBytes.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <string>
#include <system_error>

namespace kokit {

namespace {

constexpr mode_t NewFileMode = 0666; // narrowed by the umask, as for any new file
constexpr std::size_t ReadChunkSize = 16384;
constexpr std::string_view TemporaryMark = ".tmp-";

// Owns one descriptor, with -1 meaning none; copying is deleted so that only one owner ever closes
// a given descriptor.
class TFileDescriptor {
public:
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
        // FFd becomes -1 before the close, so the destructor does not close the same number again
        // after it may have been reused for another file.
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

/// Reads all of text as a decimal number; nothing else matches.
bool ParseWhole(std::string_view text, long long& number) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return !text.empty() && error == std::errc() && end == text.data() + text.size();
}

/// The writer's process id when leaf is "<base>.tmp-<pid>-<count>", else 0.
pid_t TemporaryOwner(std::string_view leaf, std::string_view base) {
    // Example with base "cfg": "cfg.tmp-4242-7" gives 4242, while "cfg.tmp-x-7", "cfg.tmp-4242",
    // "cfg.tmp-4242-7-b" and "cfg.tmp-0-1" give 0, as does any leaf that does not begin with the
    // base.
    if (!leaf.starts_with(base)) return 0;
    leaf.remove_prefix(base.size());
    if (!leaf.starts_with(TemporaryMark)) return 0;
    leaf.remove_prefix(TemporaryMark.size());
    const std::size_t dash = leaf.find('-');
    long long pid = 0, count = 0;
    if (dash == std::string_view::npos || !ParseWhole(leaf.substr(0, dash), pid) ||
        !ParseWhole(leaf.substr(dash + 1), count) || pid <= 0)
        return 0;
    return pid_t(pid);
}

bool ProcessRuns(pid_t pid) {
    // Signal 0 only probes for the process. EPERM means it exists but belongs to another user, so
    // its temporary is kept.
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

void WriteAll(int fd, std::string_view bytes, const std::filesystem::path& path) {
    while (!bytes.empty()) {
        // write may accept fewer bytes than asked for; the loop moves past what was written and
        // retries after an EINTR.
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            Fail("Cannot write", path);
        }
        bytes.remove_prefix(std::size_t(written));
    }
}

/// Makes the rename itself durable; a directory that cannot be synced is no error.
void SyncDirectory(const std::filesystem::path& dir) {
    const TFileDescriptor fd(::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY));
    if (fd.Get() >= 0) ::fsync(fd.Get());
}

} // namespace

std::string ReadFileBytes(const std::filesystem::path& Path) {
    // O_CLOEXEC keeps the descriptor out of any program the process starts while the file is open.
    const TFileDescriptor fd(::open(Path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0) Fail("Cannot open", Path);
    std::string bytes;
    char buffer[ReadChunkSize];
    for (;;) {
        const ssize_t got = ::read(fd.Get(), buffer, sizeof buffer);
        if (got == 0) return bytes;
        if (got < 0) {
            if (errno == EINTR) continue;
            Fail("Cannot read", Path);
        }
        bytes.append(buffer, std::size_t(got));
    }
}

std::filesystem::path TemporaryPathFor(const std::filesystem::path& Path) {
    // One counter is shared by all threads, so two writes in one process get distinct names, and
    // the process id keeps names from different processes apart.
    static std::atomic<unsigned> counter{0};
    return Path.string() + std::string(TemporaryMark) + std::to_string(getpid()) + "-" +
           std::to_string(++counter);
}

void RemoveAbandonedTemporaries(const std::filesystem::path& Path) {
    const std::filesystem::path dir = Path.parent_path().empty() ? "." : Path.parent_path();
    const std::string base = Path.filename().string();
    std::error_code error;
    // An error while listing the directory ends the scan quietly, and the write that follows still
    // goes ahead.
    for (std::filesystem::directory_iterator it(dir, error), end; !error && it != end;
         it.increment(error)) {
        const pid_t owner = TemporaryOwner(it->path().filename().string(), base);
        if (owner != 0 && !ProcessRuns(owner)) {
            std::error_code ignored;
            std::filesystem::remove(it->path(), ignored);
        }
    }
}

void WriteFileAtomically(const std::filesystem::path& Path, std::string_view Bytes) {
    RemoveAbandonedTemporaries(Path);
    const std::filesystem::path temporary = TemporaryPathFor(Path);
    // O_EXCL makes the open fail rather than reuse a file that already has this name.
    TFileDescriptor fd(
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, NewFileMode));
    if (fd.Get() < 0) Fail("Cannot create", temporary);
    try {
        struct stat existing {};
        // The old file's permission bits, including the setuid, setgid and sticky bits kept by
        // 07777, carry over; with no old file the mode stays 0666 narrowed by the umask.
        if (::stat(Path.c_str(), &existing) == 0) ::fchmod(fd.Get(), existing.st_mode & 07777);
        WriteAll(fd.Get(), Bytes, temporary);
        // The data is flushed before the rename; otherwise a crash could leave the name pointing
        // at a file whose bytes never reached the disk.
        if (::fsync(fd.Get()) != 0) Fail("Cannot flush", temporary);
        if (!fd.Close()) Fail("Cannot close", temporary);
        if (::rename(temporary.c_str(), Path.c_str()) != 0) Fail("Cannot replace", Path);
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    // Runs only after a successful rename, and a failure here is not reported.
    SyncDirectory(Path.parent_path());
}

} // namespace kokit
