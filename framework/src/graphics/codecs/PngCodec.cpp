// PNG through libpng's simplified API, which reports errors by return value instead of
// longjmp and converts every PNG colour type to 8-bit RGBA for us.

#include "../PixelFormat.h"
#include "ImageCodecs.h"

#include <cairo.h>
#include <png.h>

#include <memory>

namespace kokit::fw::detail {

namespace {

// Prefix passed to FailDecode so that decode errors name the format.
constexpr const char* Format = "PNG";

/// Frees libpng's read state on every exit path.
struct PngImageGuard {
    // The guard holds a reference, so it frees the same png_image that the caller goes on filling
    // after the guard is constructed.
    png_image& Image;
    ~PngImageGuard() { png_image_free(&Image); }
};

std::string PngMessage(const png_image& image) {
    // libpng leaves message empty when it has no text; a generic reason is used then.
    return image.message[0] ? image.message : "the file is damaged";
}

} // namespace

TBitmap DecodePng(std::span<const std::uint8_t> bytes) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    PngImageGuard guard{image};
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        FailDecode(Format, PngMessage(image));
    // The width and height come from the header that begin_read parsed, before any pixel data is
    // read.
    TBitmap bitmap = AllocateDecoded(Format, image.width, image.height);

    // The format must be set before PNG_IMAGE_SIZE, which derives the buffer size from width,
    // height and format: 4 bytes per pixel here.
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> rgba(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means tightly packed rows, which the loop below relies on when it steps 4
    // bytes per pixel.
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr))
        FailDecode(Format, PngMessage(image));

    const TBitmapData to = ReadPixels(bitmap);
    const std::uint8_t* from = rgba.data();
    for (int y = 0; y < to.Height; ++y) {
        std::uint32_t* row = to.Scanline(y);
        for (int x = 0; x < to.Width; ++x, from += 4)
            row[x] = PremultiplyPixel(MakeColor(from[0], from[1], from[2], from[3]));
    }
    // Tells cairo that the surface memory was written directly, so it drops any cached copy.
    cairo_surface_mark_dirty(bitmap.Surface());
    return bitmap;
}

std::vector<std::uint8_t> EncodePng(const TBitmap& bitmap) {
    const TBitmapData from = ReadPixels(bitmap);
    // The size is computed in size_t so that Width*Height*4 cannot overflow int.
    std::vector<std::uint8_t> rgba(std::size_t(from.Width) * std::size_t(from.Height) * 4);
    std::uint8_t* to = rgba.data();
    for (int y = 0; y < from.Height; ++y) {
        const std::uint32_t* row = from.Scanline(y);
        for (int x = 0; x < from.Width; ++x, to += 4) {
            // Pixels are un-premultiplied because the RGBA buffer handed to libpng holds straight
            // alpha.
            const TAlphaColor c = UnpremultiplyPixel(row[x]);
            to[0] = RedOf(c);
            to[1] = GreenOf(c);
            to[2] = BlueOf(c);
            to[3] = AlphaOf(c);
        }
    }

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(from.Width);
    image.height = png_uint_32(from.Height);
    image.format = PNG_FORMAT_RGBA;
    PngImageGuard guard{image};
    png_alloc_size_t size = 0;
    // The first call measures, the second writes.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgba.data(), 0, nullptr))
        throw EBitmapError(std::string("PNG: cannot encode: ") + PngMessage(image));
    // size now holds the byte count that libpng measured for the encoded image.
    std::vector<std::uint8_t> encoded(size);
    if (!png_image_write_to_memory(&image, encoded.data(), &size, 0, rgba.data(), 0, nullptr))
        throw EBitmapError(std::string("PNG: cannot encode: ") + PngMessage(image));
    // Trims the buffer to the byte count that the second call actually wrote.
    encoded.resize(size);
    return encoded;
}

} // namespace kokit::fw::detail
