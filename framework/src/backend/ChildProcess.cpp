#include <kokit/framework/backend/ChildProcess.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <optional>
#include <poll.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace kokit::fw {

namespace {

/// Owns a file descriptor.
class TFileDescriptor {
public:
    TFileDescriptor() = default;
    explicit TFileDescriptor(int fd) : FFd(fd) {}
    ~TFileDescriptor() { Close(); }
    TFileDescriptor(const TFileDescriptor&) = delete;
    TFileDescriptor& operator=(const TFileDescriptor&) = delete;

    int Get() const { return FFd; }
    void Close() {
        if (FFd >= 0) ::close(FFd);
        FFd = -1;
    }

private:
    int FFd = -1;
};

/// Owns posix_spawn's list of descriptor changes for the child.
class TSpawnFileActions {
public:
    TSpawnFileActions() { posix_spawn_file_actions_init(&FActions); }
    ~TSpawnFileActions() { posix_spawn_file_actions_destroy(&FActions); }
    TSpawnFileActions(const TSpawnFileActions&) = delete;
    TSpawnFileActions& operator=(const TSpawnFileActions&) = delete;

    posix_spawn_file_actions_t* Get() { return &FActions; }

private:
    posix_spawn_file_actions_t FActions;
};

/// How often the child's end is looked for while its output pipe stays quiet.
constexpr int kExitCheckMs = 10;

int ExitCodeOf(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : -1; }

int WaitForExit(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return -1;
    return ExitCodeOf(status);
}

/// The child's exit code once it has ended, nothing while it runs.
std::optional<int> ExitCodeIfEnded(pid_t pid) {
    int status = 0;
    const pid_t ended = ::waitpid(pid, &status, WNOHANG);
    if (ended == 0 || (ended < 0 && errno == EINTR)) return std::nullopt;
    return ended < 0 ? -1 : ExitCodeOf(status);
}

/// Reads the child's output until the child has ended and the pipe holds nothing more.
/// The end of the pipe alone does not do: another process that has the write end too (a
/// background process the child started, or a fork of this program made by another
/// thread while the pipe was open) may keep it open long after the child is gone.
TProcessResult CollectOutput(int fd, pid_t pid) {
    TProcessResult result;
    result.Started = true;
    std::optional<int> exitCode;
    char buffer[4096];
    for (;;) {
        pollfd pipe{fd, POLLIN, 0};
        const int ready = ::poll(&pipe, 1, exitCode ? 0 : kExitCheckMs);
        if (ready < 0 && errno != EINTR) break;
        if (ready > 0) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n > 0) result.Output.append(buffer, std::size_t(n));
            if (n == 0 || (n < 0 && errno != EINTR)) break; // every writer has gone
        } else if (ready == 0) {
            if (exitCode) break; // ended, and its output is all read
            exitCode = ExitCodeIfEnded(pid);
        }
    }
    result.ExitCode = exitCode ? *exitCode : WaitForExit(pid);
    return result;
}

} // namespace

TProcessResult RunProcess(const std::vector<std::string>& argv) {
    if (argv.empty()) throw std::invalid_argument("RunProcess: no program given");
    TProcessResult result;

    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) {
        result.Error = std::string("cannot create a pipe: ") + std::strerror(errno);
        return result;
    }
    TFileDescriptor readEnd(ends[0]), writeEnd(ends[1]);

    TSpawnFileActions actions;
    posix_spawn_file_actions_addopen(actions.Get(), STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(actions.Get(), writeEnd.Get(), STDOUT_FILENO);

    std::vector<char*> args;
    args.reserve(argv.size() + 1);
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    pid_t pid = 0;
    const int failure = ::posix_spawnp(&pid, args[0], actions.Get(), nullptr, args.data(), environ);
    // Our copy of the write end must go, or reading would never see the end of the output.
    writeEnd.Close();
    if (failure != 0) {
        result.Error = "cannot start " + argv[0] + ": " + std::strerror(failure);
        return result;
    }
    return CollectOutput(readEnd.Get(), pid);
}

} // namespace kokit::fw
