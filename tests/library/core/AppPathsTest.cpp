/*
 * Checks where GetAppDir points: under a redirected test base it creates the named subdirectory,
 * nested ones included, and returns it with a trailing '/'.
 */
#include <kokit/core/AppPaths.h>

#include "library/core/TempAppDir.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace kokit {
namespace {

namespace fs = std::filesystem;

TEST(AppPaths, SubdirectoriesAreCreatedUnderTheBaseWithATrailingSeparator) {
    test::TTempAppDir appDir;
    EXPECT_EQ(GetAppDir(), appDir.Path().string() + "/");
    EXPECT_EQ(GetAppDir("Configs"), (appDir.Path() / "Configs").string() + "/");
    EXPECT_TRUE(fs::is_directory(appDir.Path() / "Configs"));
    EXPECT_EQ(GetAppDir("a/b"), (appDir.Path() / "a" / "b").string() + "/");
    EXPECT_TRUE(fs::is_directory(appDir.Path() / "a" / "b"));
}

TEST(AppPaths, WithoutRedirectionTheBaseIsTheWritableExecutableDirectory) {
    SetAppDirForTesting({});
    // /proc/self/exe links to the running binary on Linux, so its parent is the executable's
    // directory.
    const fs::path exeDir = fs::read_symlink("/proc/self/exe").parent_path();
    EXPECT_EQ(GetAppDir(), exeDir.string() + "/");
}

} // namespace
} // namespace kokit
