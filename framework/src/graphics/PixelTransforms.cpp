#include "PixelTransforms.h"

#include "PixelFormat.h"

#include <cairo.h>

namespace kokit::fw::detail {

namespace {

bool SwapsSides(TPixelTransform t) { return static_cast<int>(t) >= static_cast<int>(TPixelTransform::Transpose); }

/// Where the pixel stored at (x, y) of a width × height picture goes.
void Target(TPixelTransform t, int x, int y, int width, int height, int& tx, int& ty) {
    switch (t) {
    case TPixelTransform::Identity: tx = x; ty = y; break;
    case TPixelTransform::MirrorHorizontal: tx = width - 1 - x; ty = y; break;
    case TPixelTransform::Rotate180: tx = width - 1 - x; ty = height - 1 - y; break;
    case TPixelTransform::MirrorVertical: tx = x; ty = height - 1 - y; break;
    case TPixelTransform::Transpose: tx = y; ty = x; break;
    case TPixelTransform::Rotate90: tx = height - 1 - y; ty = x; break;
    case TPixelTransform::Transverse: tx = height - 1 - y; ty = width - 1 - x; break;
    case TPixelTransform::Rotate270: tx = y; ty = width - 1 - x; break;
    }
}

} // namespace

TBitmap Transformed(const TBitmap& source, TPixelTransform transform) {
    const int width = source.Width(), height = source.Height();
    TBitmap result(SwapsSides(transform) ? height : width, SwapsSides(transform) ? width : height);
    if (result.IsEmpty()) return result;
    const TBitmapData from = ReadPixels(source), to = ReadPixels(result);
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* row = from.Scanline(y);
        for (int x = 0; x < width; ++x) {
            int tx = 0, ty = 0;
            Target(transform, x, y, width, height, tx, ty);
            to.Scanline(ty)[tx] = row[x];
        }
    }
    cairo_surface_mark_dirty(result.Surface());
    return result;
}

} // namespace kokit::fw::detail
