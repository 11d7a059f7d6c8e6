/*
 * Reads a whole picture file into memory and writes one back, turning every failure into an
 * EBitmapError that names the file. Reading checks the file's size against MaxPictureFileBytes
 * before it allocates or reads anything. Writing first puts the bytes into a sibling file with a
 * ".part" suffix, and only after a successful flush renames it over the target.
 */
#include "PictureFile.h"

#include <kokit/framework/Bitmap.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace kokit::fw::detail {

namespace {
/// A picture file larger than this is refused before reading it into memory.
constexpr std::uintmax_t MaxPictureFileBytes = std::uintmax_t(512) * 1024 * 1024;
} // namespace

std::vector<std::uint8_t> ReadPictureFile(const std::string& fileName) {
    std::error_code error;
    // The error_code overload reports a missing or unreadable file through error instead of
    // throwing, so the failure can be rethrown as EBitmapError.
    const std::uintmax_t size = std::filesystem::file_size(fileName, error);
    if (error) throw EBitmapError("cannot read picture '" + fileName + "': " + error.message());
    if (size > MaxPictureFileBytes)
        throw EBitmapError("picture file '" + fileName + "' is " + std::to_string(size) +
                           " bytes, more than the " + std::to_string(MaxPictureFileBytes) +
                           " bytes we accept");
    std::ifstream in(fileName, std::ios::binary);
    // The buffer is sized from the earlier file_size result, so a file that shrinks before the
    // read makes read() fail rather than return short data.
    std::vector<std::uint8_t> bytes(size);
    if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), std::streamsize(size)))
        throw EBitmapError("cannot read picture '" + fileName + "': " + std::strerror(errno));
    return bytes;
}

void WritePictureFile(const std::string& fileName, const std::vector<std::uint8_t>& bytes) {
    // The temporary file lives in the same directory as the target, so the rename below stays on
    // one filesystem and std::filesystem::rename replaces an existing target.
    const std::string temporary = fileName + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out ||
            !out.write(reinterpret_cast<const char*>(bytes.data()),
                       std::streamsize(bytes.size())) ||
            !out.flush()) {
            // errno is copied before std::remove runs, because remove may change it.
            const std::string reason = std::strerror(errno);
            std::remove(temporary.c_str());
            throw EBitmapError("cannot write picture '" + fileName + "': " + reason);
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, fileName, error);
    if (error) {
        // A failed rename leaves the old target as it was; only the temporary file is deleted.
        std::remove(temporary.c_str());
        throw EBitmapError("cannot write picture '" + fileName + "': " + error.message());
    }
}

} // namespace kokit::fw::detail
