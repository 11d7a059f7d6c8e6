#pragma once
// A raster picture: premultiplied ARGB32 pixels (Cairo's native format), with mapped
// pixel access, file and memory codecs, and simple transforms.

#include <kokit/framework/Types.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

typedef struct _cairo_surface cairo_surface_t;

namespace kokit::fw {

class TCanvas;

/// Raised when a picture cannot be decoded or encoded; the message says why.
class EBitmapError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class TMapAccess { Read, Write, ReadWrite };

/// Direct access to a bitmap's pixels between Map and Unmap.
/// Pixels are premultiplied ARGB32 in native byte order (one uint32 per pixel).
struct TBitmapData {
    std::uint8_t* Data = nullptr;
    int Pitch = 0; // bytes per row
    int Width = 0;
    int Height = 0;
    TMapAccess Access = TMapAccess::Read;

    std::uint32_t* Scanline(int y) const {
        return reinterpret_cast<std::uint32_t*>(Data + std::ptrdiff_t(y) * Pitch);
    }
    /// Reads a pixel as a straight (non-premultiplied) colour; 0 outside the picture.
    TAlphaColor GetPixel(int x, int y) const;
    /// Writes a straight colour, premultiplying it; ignored outside the picture.
    void SetPixel(int x, int y, TAlphaColor c) const;
};

enum class TImageFormat { Png, Jpeg };

class TBitmap {
public:
    /// Cairo cannot make image surfaces wider or taller than this.
    static constexpr int MaxDimension = 32767;
    /// Upper bound on width × height (256 MiB of pixels), so that a hostile file cannot
    /// make us allocate without limit.
    static constexpr std::int64_t MaxPixels = std::int64_t(64) * 1024 * 1024;

    TBitmap();
    /// Throws std::invalid_argument for a negative size and EBitmapError for one beyond
    /// MaxDimension/MaxPixels or when the pixels cannot be allocated.
    TBitmap(int width, int height);
    TBitmap(const TBitmap& other);            // deep copy
    TBitmap& operator=(const TBitmap& other); // deep copy
    TBitmap(TBitmap&&) noexcept;
    TBitmap& operator=(TBitmap&&) noexcept;
    ~TBitmap();

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    TSizeF Size() const { return {float(FWidth), float(FHeight)}; }
    bool IsEmpty() const { return FWidth <= 0 || FHeight <= 0; }

    /// Resizes the pixel buffer; the content becomes transparent.
    void SetSize(int width, int height);
    void Clear(TAlphaColor color);
    void Assign(const TBitmap& other) { *this = other; }
    /// Same size and the same pixels.
    bool Equals(const TBitmap& other) const;

    /// Pixel access. Writes through a mapping become visible to later drawing.
    /// Map fails (false) on an empty bitmap.
    bool Map(TMapAccess access, TBitmapData& data);
    void Unmap(TBitmapData& data);
    /// A straight colour; 0 outside the picture.
    TAlphaColor GetPixel(int x, int y) const;

    /// Codecs. PNG, JPEG, BMP and the first frame of a GIF are recognised by content.
    /// Throw EBitmapError when the data is not a picture we can read.
    void LoadFromFile(const std::string& fileName);
    void LoadFromMemory(std::span<const std::uint8_t> bytes);
    void SaveToFile(const std::string& fileName) const; // format from the extension
    std::vector<std::uint8_t> SaveToMemory(TImageFormat format = TImageFormat::Png,
                                           int jpegQuality = 90) const;

    /// Transforms.
    void Rotate(int quarterTurns);      // +1 = 90° clockwise, -1 = 90° counter-clockwise
    void Resize(int width, int height); // scales the content smoothly
    TBitmap CreateThumbnail(int maxWidth, int maxHeight) const; // fits, keeps aspect

    /// A canvas that draws into this bitmap. It stays valid as long as the bitmap and
    /// follows it through size changes, loads and transforms.
    TCanvas& Canvas();

    /// The Cairo surface behind the pixels (null while empty). For the framework's
    /// own drawing code.
    cairo_surface_t* Surface() const { return FSurface; }

    /// Called after the picture changed through this object: size, pixels, loads,
    /// transforms, a write mapping, or the end of a drawing scene on Canvas(). The
    /// handler belongs to this object: copies and moves leave it where it is.
    std::function<void()> OnChange;

private:
    void Release();
    /// Takes over another bitmap's pixels, keeping this object's canvas and handler.
    void AdoptPixels(TBitmap&& other) noexcept;
    void Changed() const;

    cairo_surface_t* FSurface = nullptr;
    int FWidth = 0, FHeight = 0;
    std::unique_ptr<TCanvas> FCanvas;
};

} // namespace kokit::fw
