// Windows BMP reader for the uncompressed true-colour kinds: 24-bit, 32-bit with or
// without an alpha channel, and 32-bit with bit-field masks; rows bottom-up or top-down.
// Every header value is checked against the data actually present before it is used.

#include "../PixelFormat.h"
#include "ImageCodecs.h"

#include <cairo.h>

#include <bit>

namespace kokit::fw::detail {

namespace {

constexpr const char* Format = "BMP";
constexpr std::size_t FileHeaderSize = 14;
// The 12-byte core header holds 16-bit width and height; the 40-byte info header holds signed
// 32-bit ones.
constexpr std::uint32_t CoreHeaderSize = 12;
constexpr std::uint32_t InfoHeaderSize = 40;
constexpr std::uint32_t CompressionRgb = 0;
constexpr std::uint32_t CompressionBitFields = 3;
constexpr std::uint32_t CompressionAlphaBitFields = 6;

/// Little-endian reads that fail cleanly past the end of the data.
class TByteReader {
public:
    explicit TByteReader(std::span<const std::uint8_t> bytes) : FBytes(bytes) {}
    std::uint32_t U16(std::size_t at) const {
        // Throws through FailDecode rather than reading past the span.
        Need(at, 2);
        return std::uint32_t(FBytes[at]) | std::uint32_t(FBytes[at + 1]) << 8;
    }
    std::uint32_t U32(std::size_t at) const {
        Need(at, 4);
        return std::uint32_t(FBytes[at]) | std::uint32_t(FBytes[at + 1]) << 8 |
               std::uint32_t(FBytes[at + 2]) << 16 | std::uint32_t(FBytes[at + 3]) << 24;
    }
    std::int32_t I32(std::size_t at) const { return std::int32_t(U32(at)); }

private:
    void Need(std::size_t at, std::size_t count) const {
        // The first test keeps size - at from wrapping when at lies past the end.
        if (at > FBytes.size() || FBytes.size() - at < count)
            FailDecode(Format, "the file ends inside its header");
    }
    std::span<const std::uint8_t> FBytes;
};

/// One colour channel described by a bit mask, scaled to 8 bits.
class TChannelMask {
public:
    TChannelMask() = default;
    // A zero mask stays absent with FMax 1, so Extract never divides by zero.
    explicit TChannelMask(std::uint32_t mask) : FMask(mask) {
        if (mask == 0) return;
        FShift = std::countr_zero(mask);
        const std::uint32_t bits = mask >> FShift;
        // bits & (bits + 1) is zero only for a run of ones such as 0x1F. A gap such as 0b101 gives
        // 0b101 & 0b110 = 0b100, which fails.
        if ((bits & (bits + 1)) != 0) FailDecode(Format, "a colour mask has gaps in its bits");
        FMax = bits;
    }
    bool Present() const { return FMask != 0; }
    std::uint8_t Extract(std::uint32_t pixel) const {
        // Rounds to the nearest 8-bit value: for mask 0xF800 (shift 11, FMax 31), a 5-bit value of
        // 16 gives (16·255 + 15) / 31 = 132, and 31 gives 255. The 64-bit product keeps a full
        // 32-bit mask from overflowing.
        return std::uint8_t((std::uint64_t((pixel & FMask) >> FShift) * 255 + FMax / 2) / FMax);
    }

private:
    std::uint32_t FMask = 0;
    int FShift = 0;
    std::uint32_t FMax = 1;
};

struct TBmpLayout {
    std::int64_t Width = 0, Height = 0;
    bool TopDown = false;
    std::uint32_t BitsPerPixel = 0;
    std::uint32_t Compression = CompressionRgb;
    std::uint64_t PixelOffset = 0;
    TChannelMask Red, Green, Blue, Alpha;
};

TBmpLayout ReadHeaders(const TByteReader& in) {
    TBmpLayout layout;
    // The pixel data offset sits at byte 10 of the file header; the info header's own size follows
    // at byte 14.
    layout.PixelOffset = in.U32(10);
    const std::uint32_t headerSize = in.U32(FileHeaderSize);
    const std::size_t h = FileHeaderSize;
    if (headerSize == CoreHeaderSize) {
        // Core headers never describe top-down rows or compression, so those stay at their
        // defaults.
        layout.Width = in.U16(h + 4);
        layout.Height = in.U16(h + 6);
        layout.BitsPerPixel = in.U16(h + 10);
        return layout;
    }
    if (headerSize < InfoHeaderSize)
        FailDecode(Format, "unknown header size " + std::to_string(headerSize));
    layout.Width = in.I32(h + 4);
    layout.Height = in.I32(h + 8);
    layout.BitsPerPixel = in.U16(h + 14);
    layout.Compression = in.U32(h + 16);
    // A negative height marks top-down rows. Height is 64-bit, so negating the smallest int32 does
    // not overflow.
    if (layout.Height < 0) {
        layout.TopDown = true;
        layout.Height = -layout.Height;
    }
    if (layout.Compression == CompressionBitFields ||
        layout.Compression == CompressionAlphaBitFields) {
        // Masks follow a plain info header, or sit inside the larger header versions.
        const std::size_t masks = h + InfoHeaderSize;
        // Header versions of at least 56 bytes hold all four masks inside themselves, alpha
        // included.
        const bool hasAlphaMask =
            layout.Compression == CompressionAlphaBitFields || headerSize >= InfoHeaderSize + 16;
        layout.Red = TChannelMask(in.U32(masks));
        layout.Green = TChannelMask(in.U32(masks + 4));
        layout.Blue = TChannelMask(in.U32(masks + 8));
        if (hasAlphaMask) layout.Alpha = TChannelMask(in.U32(masks + 12));
    }
    return layout;
}

void CheckSupported(const TBmpLayout& layout) {
    // Only uncompressed 24 or 32-bit, or 32-bit with masks, pass; an alpha mask is optional.
    const bool rgb = layout.Compression == CompressionRgb &&
                     (layout.BitsPerPixel == 24 || layout.BitsPerPixel == 32);
    const bool fields = (layout.Compression == CompressionBitFields ||
                         layout.Compression == CompressionAlphaBitFields) &&
                        layout.BitsPerPixel == 32;
    if (!rgb && !fields)
        FailDecode(Format, std::to_string(layout.BitsPerPixel) + "-bit pictures with compression " +
                               std::to_string(layout.Compression) +
                               " are not supported (only uncompressed 24 and 32-bit)");
    if (fields && !(layout.Red.Present() && layout.Green.Present() && layout.Blue.Present()))
        FailDecode(Format, "a colour mask is missing");
}

/// 32-bit files without masks usually leave the fourth byte 0; only when some pixel has
/// a non-zero value there is it an alpha channel.
bool UsesAlphaByte(std::span<const std::uint8_t> bytes, const TBmpLayout& layout,
                   std::uint64_t stride) {
    // Reads every pixel's fourth byte. DecodeBmp calls this only after its size check, which keeps
    // these reads inside the data.
    for (std::int64_t y = 0; y < layout.Height; ++y) {
        const std::uint8_t* row = bytes.data() + layout.PixelOffset + std::uint64_t(y) * stride;
        for (std::int64_t x = 0; x < layout.Width; ++x)
            if (row[x * 4 + 3] != 0) return true;
    }
    return false;
}

} // namespace

TBitmap DecodeBmp(std::span<const std::uint8_t> bytes) {
    const TByteReader in(bytes);
    const TBmpLayout layout = ReadHeaders(in);
    CheckSupported(layout);
    TBitmap bitmap = AllocateDecoded(Format, layout.Width, layout.Height);

    const std::uint64_t bytesPerPixel = layout.BitsPerPixel / 8;
    // Rows are padded to 4 bytes: 3 pixels at 24 bits is 72 bits, (72 + 31) / 32 · 4 = 12 bytes,
    // so 9 bytes of pixels and 3 of padding.
    const std::uint64_t stride = (std::uint64_t(layout.Width) * layout.BitsPerPixel + 31) / 32 * 4;
    // The last row may lack its padding; anything shorter is a truncated file.
    const std::uint64_t needed = layout.PixelOffset + stride * std::uint64_t(layout.Height - 1) +
                                 std::uint64_t(layout.Width) * bytesPerPixel;
    // An offset below 14 would put pixels inside the file header.
    if (layout.PixelOffset < FileHeaderSize || needed > bytes.size())
        FailDecode(Format, "the pixel data needs " + std::to_string(needed) +
                               " bytes but the file has " + std::to_string(bytes.size()));

    const bool bitFields = layout.Compression != CompressionRgb;
    const bool alphaByte =
        !bitFields && layout.BitsPerPixel == 32 && UsesAlphaByte(bytes, layout, stride);
    const TBitmapData to = ReadPixels(bitmap);
    for (std::int64_t y = 0; y < layout.Height; ++y) {
        const std::uint8_t* row = bytes.data() + layout.PixelOffset + std::uint64_t(y) * stride;
        // Bottom-up files store the last picture row first, so file row 0 goes to scanline Height
        // − 1.
        std::uint32_t* out = to.Scanline(int(layout.TopDown ? y : layout.Height - 1 - y));
        for (std::int64_t x = 0; x < layout.Width; ++x) {
            const std::uint8_t* p = row + std::uint64_t(x) * bytesPerPixel;
            TAlphaColor color;
            if (bitFields) {
                // The 32-bit pixel is read little-endian so it lines up with the masks.
                const std::uint32_t v = p[0] | p[1] << 8 | p[2] << 16 | std::uint32_t(p[3]) << 24;
                color = MakeColor(layout.Red.Extract(v), layout.Green.Extract(v),
                                  layout.Blue.Extract(v),
                                  layout.Alpha.Present() ? layout.Alpha.Extract(v) : 0xFF);
            } else {
                // Uncompressed pixels are stored blue, green, red.
                color = MakeColor(p[2], p[1], p[0], alphaByte ? p[3] : 0xFF);
            }
            // Cairo's ARGB32 surfaces hold premultiplied colour.
            out[x] = PremultiplyPixel(color);
        }
    }
    // Tells Cairo the surface's pixels were written directly.
    cairo_surface_mark_dirty(bitmap.Surface());
    return bitmap;
}

} // namespace kokit::fw::detail
