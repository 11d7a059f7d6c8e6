/*
 * Recolours a bitmap in place. Each pixel that is neither fully transparent nor opaque white takes
 * one given colour, and its own alpha scales that colour's alpha. ColorWithOpacity scales the
 * alpha, and PremultiplyColor then scales the colour channels by it to match the bitmap's
 * premultiplied layout.
 */
#include <kokit/markup/IconColor.h>

#include <kokit/framework/Bitmap.h>

#include <algorithm>
#include <cstdint>

namespace kokit {

namespace {

constexpr std::uint32_t OpaqueWhite = 0xFFFFFFFF;
constexpr unsigned MaxChannel = 255;

} // namespace

fw::TAlphaColor ColorWithOpacity(fw::TAlphaColor Color, float Opacity) {
    // At opacity 1 or more the colour is returned unchanged. Below that, the alpha is scaled,
    // negative products clamp to 0, and the result is truncated, so opacity 0.5 on alpha 255 gives
    // 127.
    if (Opacity >= 1) return Color;
    const double scaled = std::max(0.0, double(Opacity) * fw::AlphaOf(Color));
    return (Color & 0x00FFFFFFu) | (fw::TAlphaColor(scaled) << 24);
}

fw::TAlphaColor PremultiplyColor(fw::TAlphaColor Color) {
    const unsigned alpha = fw::AlphaOf(Color);
    if (alpha == 0) return 0;
    if (alpha == MaxChannel) return Color;
    const double factor = double(alpha) / MaxChannel;
    auto scale = [factor](std::uint8_t channel) { return std::uint8_t(factor * channel); };
    return fw::MakeColor(scale(fw::RedOf(Color)), scale(fw::GreenOf(Color)),
                         scale(fw::BlueOf(Color)), std::uint8_t(alpha));
}

void ReplaceBitmapColor(fw::TBitmap* Bitmap, fw::TAlphaColor Color) {
    if (Color == 0 || !Bitmap) return;
    fw::TBitmapData data;
    if (!Bitmap->Map(fw::TMapAccess::ReadWrite, data)) return;
    // The pixels are premultiplied ARGB in native order, the layout of TAlphaColor, so
    // the colour needs no conversion and results are stored premultiplied.
    for (int y = 0; y < data.Height; ++y) {
        std::uint32_t* row = data.Scanline(y);
        for (int x = 0; x < data.Width; ++x) {
            const std::uint32_t pixel = row[x];
            const unsigned alpha = fw::AlphaOf(pixel);
            if (alpha == 0 || pixel == OpaqueWhite) continue;
            // Example: a pixel of alpha 128 under an opaque colour gets alpha 128, and each
            // channel is scaled by 128/255, so a red of 200 becomes 100.
            row[x] = PremultiplyColor(ColorWithOpacity(Color, float(alpha) / MaxChannel));
        }
    }
    Bitmap->Unmap(data);
}

} // namespace kokit
