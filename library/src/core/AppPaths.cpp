/*
 * Works out the application's data folder. A folder set through SetAppDirForTesting wins.
 * Otherwise the executable's own folder is used when it is writable, or else a folder named after
 * the executable under the user's data home, worked out once per process. GetAppDir adds an
 * optional sub-folder, creates it and returns it with a trailing slash.
 */
#include <kokit/core/AppPaths.h>

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <mutex>

namespace kokit {

namespace fs = std::filesystem;

namespace {

std::mutex& OverrideMutex() {
    static std::mutex mutex;
    return mutex;
}

std::string& OverrideDir() {
    static std::string dir;
    return dir;
}

fs::path ExecutablePath() {
    std::error_code error;
    // /proc/self/exe links to the running binary; if it cannot be read, a "program" entry in the
    // current directory still gives a parent folder and a file name.
    fs::path exe = fs::read_symlink("/proc/self/exe", error);
    return error ? fs::current_path() / "program" : exe;
}

fs::path UserDataHome() {
    // A relative XDG_DATA_HOME is ignored and the HOME-based default is used.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && fs::path(xdg).is_absolute())
        return xdg;
    const char* home = std::getenv("HOME");
    // An empty HOME counts as unset; the password database is asked next, and "/tmp" is the last
    // resort.
    if (!home || !*home) {
        const passwd* entry = getpwuid(getuid());
        home = entry ? entry->pw_dir : nullptr;
    }
    return fs::path(home ? home : "/tmp") / ".local" / "share";
}

/// Decided once: the executable does not move while the process runs.
const fs::path& DefaultBaseDir() {
    static const fs::path base = [] {
        const fs::path exe = ExecutablePath();
        const fs::path exeDir = exe.parent_path();
        // Example: /opt/app/bin/tool in a read-only /opt/app/bin gives ~/.local/share/tool.
        if (access(exeDir.c_str(), W_OK) == 0) return exeDir;
        return UserDataHome() / exe.filename();
    }();
    return base;
}

fs::path BaseDir() {
    {
        const std::lock_guard lock(OverrideMutex());
        // An empty override means none is set; the path is copied while the lock is held.
        if (!OverrideDir().empty()) return OverrideDir();
    }
    return DefaultBaseDir();
}

std::string WithTrailingSeparator(std::string path) {
    if (path.empty() || path.back() != '/') path += '/';
    return path;
}

} // namespace

std::string GetAppDir(std::string_view SubName) {
    const fs::path dir = SubName.empty() ? BaseDir() : BaseDir() / fs::path(SubName);
    // Existing folders are accepted; a failure throws std::filesystem::filesystem_error.
    fs::create_directories(dir);
    return WithTrailingSeparator(dir.string());
}

void SetAppDirForTesting(const std::string& Dir) {
    const std::lock_guard lock(OverrideMutex());
    OverrideDir() = Dir;
}

} // namespace kokit
