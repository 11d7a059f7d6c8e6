/*
 * Finds the picture orientation in an EXIF APP1 payload. It checks the EXIF signature, reads the
 * TIFF byte-order mark, the magic number and the first IFD's offset, then scans that IFD's entries
 * for the orientation tag. The tag must be a SHORT with a value in 1..8. Any failed read, wrong
 * type or value out of range gives 1, and only the first IFD is searched.
 */
#include "ExifOrientation.h"

#include <algorithm>
#include <array>
#include <optional>

namespace kokit::fw::detail {

namespace {

constexpr std::array<std::uint8_t, 6> ExifSignature{'E', 'x', 'i', 'f', 0, 0};
constexpr std::uint16_t TiffMagic = 42;
constexpr std::uint16_t OrientationTag = 0x0112;
constexpr std::uint16_t ShortType = 3;
constexpr std::size_t IfdEntrySize = 12;
constexpr int AsStored = 1, LastOrientation = 8;

/// Reads the TIFF structure inside the EXIF block in its declared byte order; every
/// read is checked against the block's end.
class TTiffReader {
public:
    TTiffReader(std::span<const std::uint8_t> tiff, bool bigEndian)
        : FTiff(tiff), FBigEndian(bigEndian) {}

    // at is compared before subtracting, so a huge offset cannot wrap. Bytes are assembled most
    // significant first: little-endian bytes 2A 00 give 42.
    std::optional<std::uint32_t> Read(std::size_t at, std::size_t bytes) const {
        if (at > FTiff.size() || FTiff.size() - at < bytes) return std::nullopt;
        std::uint32_t value = 0;
        for (std::size_t i = 0; i < bytes; ++i) {
            const std::uint32_t byte = FTiff[at + (FBigEndian ? i : bytes - 1 - i)];
            value = (value << 8) | byte;
        }
        return value;
    }

private:
    std::span<const std::uint8_t> FTiff;
    bool FBigEndian;
};

} // namespace

int ExifOrientation(std::span<const std::uint8_t> app1) {
    // Needs the signature plus an 8-byte TIFF header, which also makes the direct reads of tiff[0]
    // and tiff[1] below stay in range.
    if (app1.size() < ExifSignature.size() + 8 ||
        !std::equal(ExifSignature.begin(), ExifSignature.end(), app1.begin()))
        return AsStored;
    const std::span<const std::uint8_t> tiff = app1.subspan(ExifSignature.size());
    const bool little = tiff[0] == 'I' && tiff[1] == 'I';
    const bool big = tiff[0] == 'M' && tiff[1] == 'M';
    if (!little && !big) return AsStored;
    const TTiffReader in(tiff, big);
    const auto magic = in.Read(2, 2);
    const auto firstIfd = in.Read(4, 4);
    if (!magic || *magic != TiffMagic || !firstIfd) return AsStored;
    const auto count = in.Read(*firstIfd, 2);
    if (!count) return AsStored;
    for (std::uint32_t i = 0; i < *count; ++i) {
        // An IFD starts with a 2-byte entry count, and entries are 12 bytes each. With the first
        // IFD at 8, entry 1 starts at 8 + 2 + 12 = 22.
        const std::size_t entry = std::size_t(*firstIfd) + 2 + i * IfdEntrySize;
        const auto tag = in.Read(entry, 2);
        // A cut-off entry list stops the search with 1.
        if (!tag) return AsStored;
        if (*tag != OrientationTag) continue;
        const auto type = in.Read(entry + 2, 2);
        // A SHORT value sits in the first two bytes of the entry's 4-byte value field.
        const auto value = in.Read(entry + 8, 2);
        if (!type || *type != ShortType || !value || *value < AsStored || *value > LastOrientation)
            return AsStored;
        return int(*value);
    }
    return AsStored;
}

} // namespace kokit::fw::detail
