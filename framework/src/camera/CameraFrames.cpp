/*
 * Converts packed YUYV camera data into an ARGB bitmap, two pixels per four-byte group.
 */
#include <kokit/framework/CameraFrames.h>

#include <algorithm>

namespace kokit::fw {

namespace {
std::uint32_t Clamp8(int v) { return std::uint32_t(std::clamp(v, 0, 255)); }

// BT.601 limited range in 8-bit fixed point (coefficients × 256).
std::uint32_t YuvToArgb(int y, int u, int v) {
    // Example: y=16 with u=v=128 gives c=128, so every channel is 128>>8 = 0 (black); y=235 gives
    // c=65390, and 65390>>8 = 255 (white).
    const int c = 298 * (y - 16) + 128, d = u - 128, e = v - 128;
    const std::uint32_t r = Clamp8((c + 409 * e) >> 8);
    const std::uint32_t g = Clamp8((c - 100 * d - 208 * e) >> 8);
    const std::uint32_t b = Clamp8((c + 516 * d) >> 8);
    return 0xFF000000u | (r << 16) | (g << 8) | b;
}
} // namespace

bool YuyvToBitmap(std::span<const std::uint8_t> yuyv, int width, int height, int stride,
                  TBitmap& bitmap) {
    // Width must be even because each group of four bytes holds two pixels.
    if (width <= 0 || height <= 0 || width % 2 != 0 || stride < width * 2) return false;
    // The last row needs only width*2 bytes, not a full stride; for example width 4, height 2 and
    // stride 8 need 8 + 8 = 16 bytes.
    if (yuyv.size() < std::size_t(stride) * std::size_t(height - 1) + std::size_t(width) * 2)
        return false;
    if (bitmap.Width() != width || bitmap.Height() != height) bitmap.SetSize(width, height);
    TBitmapData data;
    if (!bitmap.Map(TMapAccess::Write, data)) return false;
    for (int row = 0; row < height; ++row) {
        const std::uint8_t* src = yuyv.data() + std::size_t(row) * std::size_t(stride);
        std::uint32_t* dst = data.Scanline(row);
        for (int x = 0; x < width; x += 2, src += 4) {
            // Byte layout is Y0 U Y1 V: both pixels share U (src[1]) and V (src[3]).
            dst[x] = YuvToArgb(src[0], src[1], src[3]);
            dst[x + 1] = YuvToArgb(src[2], src[1], src[3]);
        }
    }
    bitmap.Unmap(data);
    return true;
}

} // namespace kokit::fw
