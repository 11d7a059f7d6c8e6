#pragma once
// Helpers for pixel-probing graphics tests.

#include <kokit/framework/Bitmap.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace kokit::fw::test {

/// True when every channel of two straight colours differs by at most tolerance.
inline bool ColorNear(TAlphaColor a, TAlphaColor b, int tolerance) {
    const auto near = [tolerance](int x, int y) { return std::abs(x - y) <= tolerance; };
    return near(AlphaOf(a), AlphaOf(b)) && near(RedOf(a), RedOf(b)) &&
           near(GreenOf(a), GreenOf(b)) && near(BlueOf(a), BlueOf(b));
}

#define EXPECT_COLOR_NEAR(actual, expected, tolerance)                                             \
    EXPECT_PRED3(::kokit::fw::test::ColorNear, actual, expected, tolerance)

/// How many pixels have any coverage at all.
inline int InkedPixels(const TBitmap& bitmap) {
    int count = 0;
    for (int y = 0; y < bitmap.Height(); ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            if (AlphaOf(bitmap.GetPixel(x, y)) != 0) ++count;
    return count;
}

/// A BMP file of given pixels (straight ARGB, rows top to bottom) in 24 or 32 bits,
/// stored bottom-up (the usual way) or top-down.
inline std::vector<std::uint8_t> MakeBmp(int width, int height,
                                         const std::vector<TAlphaColor>& pixels, int bitsPerPixel,
                                         bool topDown) {
    const int stride = (width * bitsPerPixel + 31) / 32 * 4;
    const std::uint32_t offset = 14 + 40;
    std::vector<std::uint8_t> bytes(offset + std::size_t(stride) * std::size_t(height), 0);
    const auto put32 = [&](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i)
            bytes[at + std::size_t(i)] = std::uint8_t(v >> (8 * i));
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put32(2, std::uint32_t(bytes.size()));
    put32(10, offset);
    put32(14, 40);
    put32(18, std::uint32_t(width));
    put32(22, std::uint32_t(topDown ? -height : height));
    bytes[26] = 1;
    bytes[28] = std::uint8_t(bitsPerPixel);
    for (int y = 0; y < height; ++y) {
        const int fileRow = topDown ? y : height - 1 - y;
        std::uint8_t* row = bytes.data() + offset + std::size_t(fileRow) * std::size_t(stride);
        for (int x = 0; x < width; ++x) {
            const TAlphaColor c = pixels[std::size_t(y * width + x)];
            std::uint8_t* p = row + x * (bitsPerPixel / 8);
            p[0] = BlueOf(c);
            p[1] = GreenOf(c);
            p[2] = RedOf(c);
            if (bitsPerPixel == 32) p[3] = AlphaOf(c);
        }
    }
    return bytes;
}

} // namespace kokit::fw::test
