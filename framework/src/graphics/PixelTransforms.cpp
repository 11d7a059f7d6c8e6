/*
 * Copies a bitmap's pixels into a new bitmap that is either the same size or has width and height
 * swapped, moving each pixel to the position the chosen orientation gives it. SwapsSides picks the
 * result's size and Target maps each source coordinate. Transformed reads the pixels of both
 * bitmaps, writes straight into the result's scanlines, and then marks the result's Cairo surface
 * dirty. Pixel values are copied exactly as stored, with no colour conversion.
 */
#include "PixelTransforms.h"

#include "PixelFormat.h"

#include <cairo.h>

namespace kokit::fw::detail {

namespace {

// This relies on the enum order: only values 5 to 8 (Transpose, Rotate90, Transverse, Rotate270)
// exchange width and height.
bool SwapsSides(TPixelTransform t) {
    return static_cast<int>(t) >= static_cast<int>(TPixelTransform::Transpose);
}

struct TPixelPosition {
    int X, Y;
};

/// Where the pixel stored at (x, y) of a width × height picture goes.
TPixelPosition Target(TPixelTransform t, int x, int y, int width, int height) {
    switch (t) {
    case TPixelTransform::Identity:
        return {x, y};
    case TPixelTransform::MirrorHorizontal:
        return {width - 1 - x, y};
    case TPixelTransform::Rotate180:
        return {width - 1 - x, height - 1 - y};
    case TPixelTransform::MirrorVertical:
        return {x, height - 1 - y};
    case TPixelTransform::Transpose:
        return {y, x};
    case TPixelTransform::Rotate90:
        // For example, rotating a 3×2 picture sends its top-left pixel (0,0) to (1,0), the
        // top-right of the 2-wide, 3-tall result.
        return {height - 1 - y, x};
    case TPixelTransform::Transverse:
        return {height - 1 - y, width - 1 - x};
    case TPixelTransform::Rotate270:
        return {y, width - 1 - x};
    }
    return {x, y};
}

} // namespace

TBitmap Transformed(const TBitmap& source, TPixelTransform transform) {
    const int width = source.Width(), height = source.Height();
    TBitmap result(SwapsSides(transform) ? height : width, SwapsSides(transform) ? width : height);
    // An empty source gives an empty result, and returning here means ReadPixels only ever sees
    // non-empty bitmaps.
    if (result.IsEmpty()) return result;
    const TBitmapData from = ReadPixels(source), to = ReadPixels(result);
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* row = from.Scanline(y);
        for (int x = 0; x < width; ++x) {
            const TPixelPosition target = Target(transform, x, y, width, height);
            to.Scanline(target.Y)[target.X] = row[x];
        }
    }
    // The pixels were written directly rather than through Cairo drawing calls, so Cairo has to be
    // told the surface changed.
    cairo_surface_mark_dirty(result.Surface());
    return result;
}

} // namespace kokit::fw::detail
