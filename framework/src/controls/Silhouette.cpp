/*
 * Builds a blurred, single-colour copy of a bitmap's alpha channel for shadows and glows.
 * ReadAlpha copies the top byte of each 32-bit pixel of the cairo image surface into a plane.
 * BoxBlur runs BoxPasses rounds of row and then column box passes over that plane through BoxLine.
 * BlurredSilhouette then writes the scaled alpha back as premultiplied pixels of one colour into a
 * new bitmap of the same size.
 */
#include "Silhouette.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace kokit::fw {

namespace {

// Three box passes approach a Gaussian closely enough for a soft edge.
constexpr int BoxPasses = 3;

using TAlphaPlane = std::vector<std::uint8_t>;

TAlphaPlane ReadAlpha(const TBitmap& image) {
    const int w = image.Width(), h = image.Height();
    TAlphaPlane alpha(std::size_t(w) * std::size_t(h));
    cairo_surface_t* surface = image.Surface();
    // Flushing makes pending drawing visible in the surface memory before it is read directly.
    cairo_surface_flush(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // The stride can exceed four bytes per pixel, so each row's start is computed from it.
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::ptrdiff_t(y) * stride);
        for (int x = 0; x < w; ++x)
            alpha[std::size_t(y) * std::size_t(w) + std::size_t(x)] = std::uint8_t(row[x] >> 24);
    }
    return alpha;
}

/// One box pass along a line of count samples, step apart; outside is transparent.
void BoxLine(std::uint8_t* line, int count, std::ptrdiff_t step, int radius,
             std::vector<std::uint8_t>& scratch) {
    // Copies the line into scratch first, so reads see unblurred values while the line is
    // overwritten in place.
    scratch.resize(std::size_t(count));
    for (int i = 0; i < count; ++i)
        scratch[std::size_t(i)] = line[i * step];
    const int window = 2 * radius + 1;
    int sum = 0;
    // Primes the sum with the first radius samples. Each step then adds sample i+radius and drops
    // sample i-radius-1, keeping the window centred on i. Samples past either end count as zero,
    // but the divisor stays window, so edges fade. For example, radius 1 over [255,255,0] gives
    // 170, 170, 85.
    for (int i = 0; i < std::min(radius, count); ++i)
        sum += scratch[std::size_t(i)];
    for (int i = 0; i < count; ++i) {
        const int enter = i + radius, leave = i - radius - 1;
        if (enter < count) sum += scratch[std::size_t(enter)];
        if (leave >= 0) sum -= scratch[std::size_t(leave)];
        // Adding window/2 before the division rounds to the nearest value.
        line[i * step] = std::uint8_t((sum + window / 2) / window);
    }
}

void BoxBlur(TAlphaPlane& alpha, int w, int h, int radius) {
    std::vector<std::uint8_t> scratch;
    for (int pass = 0; pass < BoxPasses; ++pass) {
        for (int y = 0; y < h; ++y)
            BoxLine(alpha.data() + std::ptrdiff_t(y) * w, w, 1, radius, scratch);
        for (int x = 0; x < w; ++x)
            BoxLine(alpha.data() + x, h, w, radius, scratch);
    }
}

} // namespace

TBitmap BlurredSilhouette(const TBitmap& image, float spreadPixels, TAlphaColor color, float gain) {
    if (image.IsEmpty()) return {};
    const int w = image.Width(), h = image.Height();
    TAlphaPlane alpha = ReadAlpha(image);
    // The spread is split across the passes; for example, spreadPixels 10 gives radius
    // lround(3.33) = 3 per pass. A radius of 0 skips blurring.
    const int radius = int(std::lround(spreadPixels / BoxPasses));
    if (radius > 0) BoxBlur(alpha, w, h, radius);

    TBitmap result(w, h);
    TBitmapData data;
    // If mapping fails, the bitmap comes back unfilled.
    if (!result.Map(TMapAccess::Write, data)) return result;
    const float colorAlpha = AlphaOf(color) / 255.0f;
    for (int y = 0; y < h; ++y) {
        std::uint32_t* row = data.Scanline(y);
        for (int x = 0; x < w; ++x) {
            // Alpha is scaled by gain, capped at 1, then scaled by the colour's own alpha. For
            // example, sample 128 with gain 1 and colour alpha 255 gives a ≈ 0.502, written as
            // alpha 128.
            const float a = std::min(1.0f, alpha[std::size_t(y) * std::size_t(w) + std::size_t(x)] /
                                               255.0f * gain) *
                            colorAlpha;
            // Colour channels are multiplied by a, so each pixel is premultiplied.
            const auto premultiplied = [a](std::uint8_t channel) {
                return std::uint32_t(std::lround(channel * a));
            };
            row[x] = (std::uint32_t(std::lround(a * 255)) << 24) |
                     (premultiplied(RedOf(color)) << 16) | (premultiplied(GreenOf(color)) << 8) |
                     premultiplied(BlueOf(color));
        }
    }
    result.Unmap(data);
    return result;
}

} // namespace kokit::fw
