// Feeds arbitrary bytes to the picture decoders behind TBitmap (PNG, JPEG, BMP, first
// GIF frame). Each input must either be refused with EBitmapError or give a picture
// within the size limits whose pixels are valid premultiplied colours.

#include <kokit/framework/Bitmap.h>

#include <cstddef>
#include <cstdint>

namespace {

using kokit::fw::TBitmap;

bool WithinLimits(const TBitmap& bitmap) {
    return !bitmap.IsEmpty() && bitmap.Width() <= TBitmap::MaxDimension &&
           bitmap.Height() <= TBitmap::MaxDimension &&
           std::int64_t(bitmap.Width()) * bitmap.Height() <= TBitmap::MaxPixels;
}

/// Premultiplied: no colour channel exceeds the alpha.
bool ValidPixels(TBitmap& bitmap) {
    kokit::fw::TBitmapData data;
    if (!bitmap.Map(kokit::fw::TMapAccess::Read, data)) return false;
    bool valid = true;
    for (int y = 0; y < data.Height && valid; ++y)
        for (int x = 0; x < data.Width; ++x) {
            const std::uint32_t p = data.Scanline(y)[x], a = p >> 24;
            if (((p >> 16) & 0xFF) > a || ((p >> 8) & 0xFF) > a || (p & 0xFF) > a) {
                valid = false;
                break;
            }
        }
    bitmap.Unmap(data);
    return valid;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TBitmap bitmap;
    try {
        bitmap.LoadFromMemory({data, size});
    } catch (const kokit::fw::EBitmapError&) {
        return 0;
    }
    if (!WithinLimits(bitmap) || !ValidPixels(bitmap)) __builtin_trap();
    return 0;
}
