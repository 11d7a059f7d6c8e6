#include <kokit/framework/backend/ChildProcess.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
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

std::string ReadAll(int fd) {
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0)
            text.append(buffer, std::size_t(n));
        else if (n == 0 || errno != EINTR)
            break;
    }
    return text;
}

int WaitForExit(pid_t pid) {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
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
    result.Started = true;
    result.Output = ReadAll(readEnd.Get());
    result.ExitCode = WaitForExit(pid);
    return result;
}

} // namespace kokit::fw
