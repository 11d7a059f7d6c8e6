#pragma once
// A fresh, empty application directory for one test: GetAppDir points into it while the
// object lives, and the directory is removed afterwards.

#include <kokit/core/AppPaths.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace kokit::test {

class TTempAppDir {
public:
    TTempAppDir() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        const std::string leaf =
            std::string("kokit-") + (info ? info->name() : "test") + "-" + std::to_string(getpid());
        FPath = std::filesystem::temp_directory_path() / leaf;
        std::filesystem::remove_all(FPath);
        std::filesystem::create_directories(FPath);
        SetAppDirForTesting(FPath.string());
    }
    ~TTempAppDir() {
        SetAppDirForTesting({});
        std::error_code ignored;
        std::filesystem::remove_all(FPath, ignored);
    }
    TTempAppDir(const TTempAppDir&) = delete;
    TTempAppDir& operator=(const TTempAppDir&) = delete;

    const std::filesystem::path& Path() const { return FPath; }

private:
    std::filesystem::path FPath;
};

} // namespace kokit::test
