#pragma once
// The Kokit library's built-in icons (close, copy, search, clear, tick, cancel, delete and
// the list selection picture), drawn at their fixed pixel sizes.

#include <filesystem>

namespace assetgen {

/// Draws every built-in icon as a PNG into pngDir, then writes cppFile: the library source
/// that keeps the same PNGs as Base64 text.
void WriteBuiltinIcons(const std::filesystem::path& pngDir, const std::filesystem::path& cppFile);

} // namespace assetgen
