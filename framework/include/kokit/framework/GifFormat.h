#pragma once
// The pieces of the GIF87a/GIF89a file format that a reader exposes: the version, the
// logical-screen header and palette entries.

#include <kokit/framework/Types.h>

#include <array>
#include <cstdint>
#include <vector>

namespace kokit::fw {

enum class TGifVer { verUnknow, ver87a, ver89a };

/// One palette entry, laid out B, G, R, A in memory, so that the same four bytes read as
/// one little-endian 0xAARRGGBB colour. A is 255 for entries read from a colour table and
/// 0 for a frame's transparent entry.
struct TInternalColor {
    std::uint8_t B = 0, G = 0, R = 0, A = 0;

    constexpr TAlphaColor Color() const { return MakeColor(R, G, B, A); }
    constexpr bool operator==(const TInternalColor&) const = default;
};

using TGifPalette = std::vector<TInternalColor>;

/// The first 13 bytes of every GIF file.
struct TGIFHeader {
    static constexpr int Size = 13;

    std::array<char, 3> Signature{};
    std::array<char, 3> Version{};
    std::uint16_t ScreenWidth = 0;
    std::uint16_t ScreenHeight = 0;
    /// Bit 7: a global colour table follows; bits 4-6: colour resolution - 1; bits 0-2:
    /// the table's size exponent.
    std::uint8_t Packedbit = 0;
    std::uint8_t BackgroundColor = 0;
    std::uint8_t AspectRatio = 0;

    /// Decodes the 13 header bytes (16-bit fields are little-endian).
    static TGIFHeader Parse(const std::array<std::uint8_t, Size>& bytes);
    /// "GIF" followed by "87a" or "89a".
    bool IsValid() const;
    TGifVer Ver() const;
};

} // namespace kokit::fw
