/*
 * Chooses a decoder by the leading bytes of the data and holds the helpers the decoders share.
 * FailDecode turns a reason into an EBitmapError prefixed by the format name. AllocateDecoded
 * rejects an empty or oversized claimed size before any pixel memory is allocated.
 */
#include "ImageCodecs.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace kokit::fw::detail {

namespace {

bool StartsWith(std::span<const std::uint8_t> bytes, std::span<const std::uint8_t> signature) {
    return bytes.size() >= signature.size() &&
           std::equal(signature.begin(), signature.end(), bytes.begin());
}

// Formats at most the first eight bytes as uppercase hex pairs separated by spaces: {0x12, 0xAB}
// gives "12 AB".
std::string HexPrefix(std::span<const std::uint8_t> bytes) {
    std::string text;
    for (std::size_t i = 0; i < std::min<std::size_t>(bytes.size(), 8); ++i) {
        char hex[4];
        // Four characters hold two hex digits, the space and the terminating null.
        std::snprintf(hex, sizeof hex, "%02X ", bytes[i]);
        text += hex;
    }
    // Drops the trailing space; an empty input leaves the text empty.
    if (!text.empty()) text.pop_back();
    return text;
}

constexpr std::array<std::uint8_t, 8> PngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::array<std::uint8_t, 3> JpegSignature{0xFF, 0xD8, 0xFF};
constexpr std::array<std::uint8_t, 2> BmpSignature{'B', 'M'};
constexpr std::array<std::uint8_t, 6> Gif87Signature{'G', 'I', 'F', '8', '7', 'a'};
constexpr std::array<std::uint8_t, 6> Gif89Signature{'G', 'I', 'F', '8', '9', 'a'};

} // namespace

void FailDecode(const char* format, const std::string& reason) {
    throw EBitmapError(std::string(format) + ": " + reason);
}

TBitmap AllocateDecoded(const char* format, std::int64_t width, std::int64_t height) {
    if (width <= 0 || height <= 0)
        FailDecode(format, "the picture claims an empty size of " + std::to_string(width) + " x " +
                               std::to_string(height));
    // Each side is checked before the product, which is formed in 64 bits.
    if (width > TBitmap::MaxDimension || height > TBitmap::MaxDimension ||
        width * height > TBitmap::MaxPixels)
        FailDecode(format, "the picture claims " + std::to_string(width) + " x " +
                               std::to_string(height) + " pixels, more than we accept");
    return TBitmap(int(width), int(height));
}

TBitmap DecodeImage(std::span<const std::uint8_t> bytes) {
    // Empty input gets its own message instead of an empty byte listing.
    if (bytes.empty()) throw EBitmapError("no picture data: the input is empty");
    // Each signature is compared only when the input is at least as long as it; GIF needs the full
    // six bytes, including the version.
    if (StartsWith(bytes, PngSignature)) return DecodePng(bytes);
    if (StartsWith(bytes, JpegSignature)) return DecodeJpeg(bytes);
    if (StartsWith(bytes, Gif87Signature) || StartsWith(bytes, Gif89Signature))
        return DecodeGif(bytes);
    if (StartsWith(bytes, BmpSignature)) return DecodeBmp(bytes);
    throw EBitmapError("not a PNG, JPEG, GIF or BMP picture (starts with " + HexPrefix(bytes) +
                       ")");
}

} // namespace kokit::fw::detail
