#pragma once
// A fresh folder tree under the system's temporary folder, removed afterwards.

#include <stdlib.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>

class TTempTree {
public:
    TTempTree() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "kokit-tree-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        FRoot = pattern;
    }
    ~TTempTree() {
        std::error_code ignored;
        std::filesystem::remove_all(FRoot, ignored);
    }
    TTempTree(const TTempTree&) = delete;
    TTempTree& operator=(const TTempTree&) = delete;

    const std::filesystem::path& Root() const { return FRoot; }
    /// A file of that many bytes, with the folders it lies in.
    void File(const std::filesystem::path& relative, std::size_t bytes = 10) {
        std::filesystem::create_directories((FRoot / relative).parent_path());
        std::ofstream(FRoot / relative, std::ios::binary) << std::string(bytes, 'x');
    }
    void Folder(const std::filesystem::path& relative) {
        std::filesystem::create_directories(FRoot / relative);
    }

private:
    std::filesystem::path FRoot;
};
