#pragma once
// Conversions between straight ARGB colours and the premultiplied pixels that Cairo
// stores, plus a read-only view of a bitmap's pixels for the encoders.

#include <kokit/framework/Bitmap.h>

#include <algorithm>
#include <cstdint>

namespace kokit::fw::detail {

/// Scales a channel by alpha/255 with rounding, as Cairo does.
constexpr std::uint32_t MultiplyChannel(std::uint32_t channel, std::uint32_t alpha) {
    const std::uint32_t t = channel * alpha + 128;
    return (t + (t >> 8)) >> 8;
}

constexpr std::uint32_t PremultiplyPixel(TAlphaColor c) {
    const std::uint32_t a = AlphaOf(c);
    if (a == 0xFF) return c;
    if (a == 0) return 0;
    return (a << 24) | (MultiplyChannel(RedOf(c), a) << 16) |
           (MultiplyChannel(GreenOf(c), a) << 8) | MultiplyChannel(BlueOf(c), a);
}

constexpr TAlphaColor UnpremultiplyPixel(std::uint32_t p) {
    const std::uint32_t a = p >> 24;
    if (a == 0xFF) return p;
    if (a == 0) return 0;
    const auto undo = [a](std::uint32_t channel) {
        return std::uint32_t(std::min<std::uint32_t>(255, (channel * 255 + a / 2) / a));
    };
    return (a << 24) | (undo((p >> 16) & 0xFF) << 16) | (undo((p >> 8) & 0xFF) << 8) |
           undo(p & 0xFF);
}

/// The pixels of a non-empty bitmap for reading, after pending drawing is flushed.
TBitmapData ReadPixels(const TBitmap& bitmap);

} // namespace kokit::fw::detail
