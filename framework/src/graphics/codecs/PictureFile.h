#pragma once
// Reading and writing whole picture files, with errors as EBitmapError.

#include <cstdint>
#include <string>
#include <vector>

namespace kokit::fw::detail {

/// The file's bytes; refuses files too large to be a picture we could decode.
std::vector<std::uint8_t> ReadPictureFile(const std::string& fileName);
/// Writes next to the target and renames, so a failed save never destroys the old file.
void WritePictureFile(const std::string& fileName, const std::vector<std::uint8_t>& bytes);

} // namespace kokit::fw::detail
