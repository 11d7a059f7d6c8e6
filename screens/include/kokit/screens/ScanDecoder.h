#pragma once
// Reads a QR code or bar code of the ten formats the scanner knows (Code 128, UPC-A,
// UPC-E, EAN-13, EAN-8, Code 93, ITF, Code 39, QR Code, Data Matrix) from a picture:
// 8-bit luminance, hybrid binarisation, then the readers. Safe to call from any thread.

#include <kokit/framework/Bitmap.h>

#include <ZXing/DecodeHints.h>

#include <functional>
#include <string>

namespace kokit {

/// Decodes bitmap, or a region of regionWidth × regionHeight of it (0: the whole
/// picture); the decoded text, or empty when nothing was found.
using TScanDecodeFunction =
    std::function<std::string(const fw::TBitmap& bitmap, int regionWidth, int regionHeight)>;

class TScanDecoder {
public:
    /// The reader's settings: the ten formats, hybrid binarisation, no inverted codes.
    static ZXing::DecodeHints Hints();

    /// The region of a picture that Decode reads: the whole picture for a width of 0; a
    /// region narrower than the picture is centred in it, a wider one starts at the
    /// top-left corner; either way it is limited to the picture.
    static fw::TRectF Region(int bitmapWidth, int bitmapHeight, int regionWidth, int regionHeight);

    /// Never throws: errors inside the reader count as no result. Translucent pictures
    /// are read as if laid over white.
    static std::string Decode(const fw::TBitmap& bitmap, int regionWidth = 0, int regionHeight = 0);
};

} // namespace kokit
