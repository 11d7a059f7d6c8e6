/*
 * Implements TBitmap, an image held in a Cairo ARGB32 image surface with premultiplied pixels,
 * along with raw pixel access through TBitmapData. A zero-sized bitmap has no surface at all. Each
 * operation that changes the size builds a whole new bitmap and takes over its surface through
 * AdoptPixels, which also points the bitmap's canvas at the new surface. Raw reads come after
 * cairo_surface_flush and raw writes are followed by cairo_surface_mark_dirty, so Cairo's drawing
 * and direct access stay in step.
 */
#include <kokit/framework/Bitmap.h>
#include <kokit/framework/Canvas.h>

#include "CairoHandles.h"
#include "PixelFormat.h"
#include "PixelTransforms.h"
#include "codecs/ImageCodecs.h"
#include "codecs/PictureFile.h"

#include <cairo.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <utility>

namespace kokit::fw {

namespace {

cairo_surface_t* CreateSurface(int width, int height) {
    if (width < 0 || height < 0)
        throw std::invalid_argument("bitmap size " + std::to_string(width) + " x " +
                                    std::to_string(height) + " is negative");
    // A zero width or height gives an empty bitmap without a surface; it is not an error.
    if (width == 0 || height == 0) return nullptr;
    // The product is taken in 64 bits so that width times height cannot overflow int before the
    // comparison.
    if (width > TBitmap::MaxDimension || height > TBitmap::MaxDimension ||
        std::int64_t(width) * height > TBitmap::MaxPixels)
        throw EBitmapError("bitmap size " + std::to_string(width) + " x " + std::to_string(height) +
                           " exceeds the limit of " + std::to_string(TBitmap::MaxDimension) +
                           " pixels a side and " + std::to_string(TBitmap::MaxPixels) +
                           " pixels in all");
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    // Cairo reports failure through an error surface rather than null, and that surface still has
    // to be destroyed.
    if (const cairo_status_t status = cairo_surface_status(surface);
        status != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        throw EBitmapError("cannot allocate a " + std::to_string(width) + " x " +
                           std::to_string(height) + " bitmap: " + cairo_status_to_string(status));
    }
    return surface;
}

std::string LowerExtension(const std::string& fileName) {
    std::string ext = std::filesystem::path(fileName).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    return ext;
}

/// The source's content scaled smoothly to a new size.
TBitmap ScaledCopy(const TBitmap& source, int width, int height) {
    TBitmap scaled(width, height);
    // A zero target size yields an empty bitmap. An empty source leaves the new pixels as they
    // were created.
    if (scaled.IsEmpty() || source.IsEmpty()) return scaled;
    cairo_surface_flush(source.Surface());
    detail::CairoPtr cr(cairo_create(scaled.Surface()));
    // Example: scaling 200 x 100 to 50 x 50 uses 0.25 across and 0.5 down.
    cairo_scale(cr.get(), double(width) / source.Width(), double(height) / source.Height());
    cairo_set_source_surface(cr.get(), source.Surface(), 0, 0);
    // Pad so the edges keep their colour instead of fading into transparency.
    cairo_pattern_set_extend(cairo_get_source(cr.get()), CAIRO_EXTEND_PAD);
    cairo_pattern_set_filter(cairo_get_source(cr.get()), CAIRO_FILTER_GOOD);
    // SOURCE replaces the destination pixels, alpha included, instead of compositing over them.
    cairo_set_operator(cr.get(), CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr.get());
    cairo_surface_flush(scaled.Surface());
    return scaled;
}

} // namespace

// --- TBitmapData -----------------------------------------------------------------------

TAlphaColor TBitmapData::GetPixel(int x, int y) const {
    // Out-of-range coordinates and missing data read as TAlphaColors::Null. Stored pixels are
    // premultiplied, so each read is converted back to straight alpha.
    if (x < 0 || y < 0 || x >= Width || y >= Height || !Data) return TAlphaColors::Null;
    return detail::UnpremultiplyPixel(Scanline(y)[x]);
}

void TBitmapData::SetPixel(int x, int y, TAlphaColor c) const {
    // Writes outside the bitmap are ignored. Nothing here marks the surface dirty; TBitmap::Unmap
    // does that for a mapping made with write access.
    if (x < 0 || y < 0 || x >= Width || y >= Height || !Data) return;
    Scanline(y)[x] = detail::PremultiplyPixel(c);
}

namespace detail {
TBitmapData ReadPixels(const TBitmap& bitmap) {
    TBitmapData data;
    cairo_surface_t* surface = bitmap.Surface();
    // An empty bitmap gives the default TBitmapData. Otherwise Data points into the surface's own
    // memory and stays valid only while that surface lives.
    if (!surface) return data;
    cairo_surface_flush(surface);
    data.Data = cairo_image_surface_get_data(surface);
    data.Pitch = cairo_image_surface_get_stride(surface);
    data.Width = bitmap.Width();
    data.Height = bitmap.Height();
    return data;
}
} // namespace detail

// --- TBitmap: lifetime -----------------------------------------------------------------

TBitmap::TBitmap() = default;

// A requested 0 x 5 bitmap ends up 0 x 0, because the sizes are kept only when a surface exists.
TBitmap::TBitmap(int width, int height)
    : FSurface(CreateSurface(width, height)), FWidth(FSurface ? width : 0),
      FHeight(FSurface ? height : 0) {}

TBitmap::TBitmap(const TBitmap& other) : TBitmap(other.FWidth, other.FHeight) {
    if (!FSurface) return;
    const TBitmapData from = detail::ReadPixels(other);
    // Both surfaces share size and format, so their strides match and one block copy of Pitch
    // times Height bytes takes every row.
    std::memcpy(cairo_image_surface_get_data(FSurface), from.Data,
                std::size_t(from.Pitch) * std::size_t(FHeight));
    cairo_surface_mark_dirty(FSurface);
}

TBitmap& TBitmap::operator=(const TBitmap& other) {
    if (this != &other) {
        // Copying first means a failed allocation throws before this bitmap loses its pixels. This
        // bitmap's canvas is then retargeted to the new surface.
        TBitmap copy(other);
        AdoptPixels(std::move(copy));
        Changed();
    }
    return *this;
}

TBitmap::TBitmap(TBitmap&& other) noexcept
    : FSurface(std::exchange(other.FSurface, nullptr)), FWidth(std::exchange(other.FWidth, 0)),
      FHeight(std::exchange(other.FHeight, 0)) {
    // The source's canvas is detached so it no longer draws into the surface this bitmap now owns.
    // The new bitmap starts without a canvas.
    if (other.FCanvas) other.FCanvas->Retarget(nullptr);
}

TBitmap& TBitmap::operator=(TBitmap&& other) noexcept {
    if (this != &other) {
        AdoptPixels(std::move(other));
        Changed();
    }
    return *this;
}

TBitmap::~TBitmap() {
    // The canvas goes first, while the surface it targets still exists.
    FCanvas.reset();
    Release();
}

void TBitmap::Release() {
    if (FSurface) cairo_surface_destroy(FSurface);
    FSurface = nullptr;
    FWidth = FHeight = 0;
}

void TBitmap::AdoptPixels(TBitmap&& other) noexcept {
    // This does not fire Changed; each caller does that after adopting.
    Release();
    FSurface = std::exchange(other.FSurface, nullptr);
    FWidth = std::exchange(other.FWidth, 0);
    FHeight = std::exchange(other.FHeight, 0);
    if (other.FCanvas) other.FCanvas->Retarget(nullptr);
    if (FCanvas) FCanvas->Retarget(FSurface);
}

void TBitmap::Changed() const {
    if (OnChange) OnChange();
}

// --- TBitmap: pixels -------------------------------------------------------------------

void TBitmap::SetSize(int width, int height) {
    // The old content is dropped, not scaled; Resize is the one that scales.
    AdoptPixels(TBitmap(width, height));
    Changed();
}

void TBitmap::Clear(TAlphaColor color) {
    if (!FSurface) return;
    cairo_surface_flush(FSurface);
    const TBitmapData data = detail::ReadPixels(*this);
    // The colour is premultiplied once and then written to every pixel of each row.
    const std::uint32_t pixel = detail::PremultiplyPixel(color);
    for (int y = 0; y < FHeight; ++y)
        std::fill_n(data.Scanline(y), FWidth, pixel);
    cairo_surface_mark_dirty(FSurface);
    Changed();
}

bool TBitmap::Equals(const TBitmap& other) const {
    if (FWidth != other.FWidth || FHeight != other.FHeight) return false;
    if (!FSurface) return true;
    const TBitmapData a = detail::ReadPixels(*this), b = detail::ReadPixels(other);
    for (int y = 0; y < FHeight; ++y)
        if (!std::equal(a.Scanline(y), a.Scanline(y) + FWidth, b.Scanline(y))) return false;
    return true;
}

bool TBitmap::Map(TMapAccess access, TBitmapData& data) {
    if (!FSurface) return false;
    data = detail::ReadPixels(*this);
    data.Access = access;
    return true;
}

void TBitmap::Unmap(TBitmapData& data) {
    // Only a mapping that has data and write access marks the surface dirty and fires Changed. The
    // data is reset so the caller's copy cannot be used again.
    const bool wrote = data.Data && data.Access != TMapAccess::Read;
    data = TBitmapData{};
    if (!wrote || !FSurface) return;
    cairo_surface_mark_dirty(FSurface);
    Changed();
}

TAlphaColor TBitmap::GetPixel(int x, int y) const {
    // Each call rereads and flushes the surface. For many pixels, Map once and use
    // TBitmapData::GetPixel.
    return detail::ReadPixels(*this).GetPixel(x, y);
}

// --- TBitmap: codecs -------------------------------------------------------------------

void TBitmap::LoadFromFile(const std::string& fileName) {
    const std::vector<std::uint8_t> bytes = detail::ReadPictureFile(fileName);
    try {
        // Decoding errors are rethrown with the file name in front. Errors from reading the file
        // pass through unchanged.
        LoadFromMemory(bytes);
    } catch (const EBitmapError& e) {
        throw EBitmapError("'" + fileName + "': " + e.what());
    }
}

void TBitmap::LoadFromMemory(std::span<const std::uint8_t> bytes) {
    // Decoding happens before AdoptPixels, so a throwing decode leaves the current pixels
    // untouched.
    AdoptPixels(detail::DecodeImage(bytes));
    Changed();
}

void TBitmap::SaveToFile(const std::string& fileName) const {
    const std::string ext = LowerExtension(fileName);
    TImageFormat format;
    if (ext == ".png")
        format = TImageFormat::Png;
    else if (ext == ".jpg" || ext == ".jpeg")
        format = TImageFormat::Jpeg;
    else
        throw EBitmapError("cannot save '" + fileName +
                           "': the extension must be .png, .jpg or .jpeg");
    // The image is encoded completely first, so an empty bitmap throws before any write is
    // attempted.
    detail::WritePictureFile(fileName, SaveToMemory(format));
}

std::vector<std::uint8_t> TBitmap::SaveToMemory(TImageFormat format, int jpegQuality) const {
    if (IsEmpty()) throw EBitmapError("cannot encode an empty bitmap");
    switch (format) {
    case TImageFormat::Png:
        return detail::EncodePng(*this);
    case TImageFormat::Jpeg:
        return detail::EncodeJpeg(*this, jpegQuality);
    }
    throw EBitmapError("unknown image format");
}

// --- TBitmap: transforms ---------------------------------------------------------------

void TBitmap::Rotate(int quarterTurns) {
    static constexpr detail::TPixelTransform ClockwiseTurns[] = {
        detail::TPixelTransform::Identity, detail::TPixelTransform::Rotate90,
        detail::TPixelTransform::Rotate180, detail::TPixelTransform::Rotate270};
    // Normalises any count to the range 0 to 3: -1 gives 3 (Rotate270), and 5 gives 1.
    const int turns = ((quarterTurns % 4) + 4) % 4;
    if (turns == 0 || IsEmpty()) return;
    AdoptPixels(detail::Transformed(*this, ClockwiseTurns[turns]));
    Changed();
}

void TBitmap::Resize(int width, int height) {
    if (width == FWidth && height == FHeight) return;
    // A zero width or height leaves the bitmap empty.
    AdoptPixels(ScaledCopy(*this, width, height));
    Changed();
}

TBitmap TBitmap::CreateThumbnail(int maxWidth, int maxHeight) const {
    if (IsEmpty() || maxWidth <= 0 || maxHeight <= 0) return {};
    // Example: 400 x 100 into 64 x 64 gives fit = min(0.16, 0.64) = 0.16 and a 64 x 16 thumbnail.
    // Fit can exceed 1, so a bitmap smaller than the box is scaled up.
    const double fit = std::min(double(maxWidth) / FWidth, double(maxHeight) / FHeight);
    // The clamp keeps a thin side at least 1 pixel. For 1000 x 1 into 10 x 10, the height rounds
    // from 0.01 to 0 and is then raised to 1.
    const int width = std::clamp(int(std::lround(FWidth * fit)), 1, maxWidth);
    const int height = std::clamp(int(std::lround(FHeight * fit)), 1, maxHeight);
    return ScaledCopy(*this, width, height);
}

// --- TBitmap: canvas -------------------------------------------------------------------

TCanvas& TBitmap::Canvas() {
    if (!FCanvas) {
        FCanvas = std::make_unique<TCanvas>(*this);
        // Ending a scene fires this bitmap's Changed. The captured this stays valid because the
        // bitmap owns the canvas and destroys it first.
        FCanvas->FOnSceneEnd = [this] { Changed(); };
    }
    return *FCanvas;
}

} // namespace kokit::fw
