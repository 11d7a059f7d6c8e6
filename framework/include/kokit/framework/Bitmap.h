#pragma once
// A raster picture: premultiplied ARGB32 pixels (Cairo's native format), with mapped
// pixel access, file and memory codecs, and simple transforms.

#include <kokit/framework/Types.h>

#include <cstddef>
#include <cstdint>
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

    std::uint32_t* Scanline(int y) const {
        return reinterpret_cast<std::uint32_t*>(Data + std::ptrdiff_t(y) * Pitch);
    }
    /// Reads a pixel as a straight (non-premultiplied) colour.
    TAlphaColor GetPixel(int x, int y) const;
    /// Writes a straight colour, premultiplying it.
    void SetPixel(int x, int y, TAlphaColor c) const;
};

enum class TImageFormat { Png, Jpeg };

class TBitmap {
public:
    TBitmap();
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

    /// Pixel access. Writes through a mapping become visible to later drawing.
    bool Map(TMapAccess access, TBitmapData& data);
    void Unmap(TBitmapData& data);
    TAlphaColor GetPixel(int x, int y) const;

    /// Codecs. PNG, JPEG, BMP and the first frame of a GIF are recognised by content.
    /// Throw EBitmapError when the data is not a picture we can read.
    void LoadFromFile(const std::string& fileName);
    void LoadFromMemory(std::span<const std::uint8_t> bytes);
    void SaveToFile(const std::string& fileName) const; // format from the extension
    std::vector<std::uint8_t> SaveToMemory(TImageFormat format = TImageFormat::Png,
                                           int jpegQuality = 90) const;

    /// Transforms.
    void Rotate(int quarterTurns); // +1 = 90° clockwise, -1 = 90° counter-clockwise
    void Resize(int width, int height); // scales the content smoothly
    TBitmap CreateThumbnail(int maxWidth, int maxHeight) const; // fits, keeps aspect

    /// A canvas that draws into this bitmap.
    TCanvas& Canvas();

    /// The Cairo surface behind the pixels (null while empty). For the framework's
    /// own drawing code.
    cairo_surface_t* Surface() const { return FSurface; }

private:
    void Release();
    cairo_surface_t* FSurface = nullptr;
    int FWidth = 0, FHeight = 0;
    std::unique_ptr<TCanvas> FCanvas;
};

} // namespace kokit::fw
