/*
 * Reads one barcode from a bitmap with ZXing, optionally within a centred region. Decode lays a
 * bitmap that has any non-opaque pixel over white and maps its pixels for reading. It then crops
 * the view to Region and passes it, with the fixed Hints, to ReadBarcode. An exception, a failed
 * mapping and a result with no code all give an empty string.
 */
#include <kokit/screens/ScanDecoder.h>

#include <kokit/framework/Canvas.h>

#include <ZXing/ReadBarcode.h>

#include <algorithm>

namespace kokit {

namespace {
bool HasTranslucentPixels(const fw::TBitmap& bitmap) {
    fw::TBitmap& pixels = const_cast<fw::TBitmap&>(bitmap); // read-only mapping
    fw::TBitmapData data;
    if (!pixels.Map(fw::TMapAccess::Read, data)) return false;
    bool translucent = false;
    // The scan stops at the first row that holds a pixel whose top byte, the alpha, is below 0xFF.
    for (int y = 0; y < data.Height && !translucent; ++y) {
        const std::uint32_t* row = data.Scanline(y);
        translucent = std::any_of(row, row + data.Width, [](std::uint32_t p) { return (p >> 24) != 0xFF; });
    }
    // Every path that follows a successful Map reaches this unmap.
    pixels.Unmap(data);
    return translucent;
}

/// Hidden pixels of a translucent picture are often stored black; over white they
/// show as the picture looks on a page.
fw::TBitmap OverWhite(const fw::TBitmap& bitmap) {
    // The picture is drawn over an opaque white bitmap of the same size, so every pixel of the
    // result is opaque.
    fw::TBitmap flat(bitmap.Width(), bitmap.Height());
    flat.Clear(fw::TAlphaColors::White);
    fw::TCanvas& canvas = flat.Canvas();
    if (canvas.BeginScene()) {
        const fw::TRectF all = fw::TRectF::FromSize(float(bitmap.Width()), float(bitmap.Height()));
        canvas.DrawBitmap(bitmap, all, all, 1, true);
        canvas.EndScene();
    }
    return flat;
}
} // namespace

ZXing::DecodeHints TScanDecoder::Hints() {
    using ZXing::BarcodeFormat;
    ZXing::DecodeHints hints;
    hints.setFormats(BarcodeFormat::Code128 | BarcodeFormat::UPCA | BarcodeFormat::UPCE | BarcodeFormat::EAN13 |
                     BarcodeFormat::EAN8 | BarcodeFormat::Code93 | BarcodeFormat::ITF | BarcodeFormat::Code39 |
                     BarcodeFormat::QRCode | BarcodeFormat::DataMatrix);
    hints.setBinarizer(ZXing::Binarizer::LocalAverage);
    return hints;
}

fw::TRectF TScanDecoder::Region(int bitmapWidth, int bitmapHeight, int regionWidth, int regionHeight) {
    // A zero or negative region size means the whole bitmap.
    if (regionWidth <= 0 || regionHeight <= 0)
        return fw::TRectF::FromSize(float(bitmapWidth), float(bitmapHeight));
    int left = 0, top = 0;
    // A 640 × 480 bitmap with a 400 × 300 region gives left 120 and top 90, so the rectangle is
    // (120, 90, 520, 390). If the region is not narrower than the bitmap, both offsets stay 0 and
    // the region is cut at the bitmap's edges: 800 × 300 gives (0, 0, 640, 300).
    if (regionWidth < bitmapWidth) {
        left = (bitmapWidth - regionWidth) / 2;
        top = std::max(0, (bitmapHeight - regionHeight) / 2);
    }
    const int width = std::min(regionWidth, bitmapWidth - left);
    const int height = std::min(regionHeight, bitmapHeight - top);
    return {float(left), float(top), float(left + width), float(top + height)};
}

std::string TScanDecoder::Decode(const fw::TBitmap& source, int regionWidth, int regionHeight) {
    if (source.IsEmpty()) return {};
    try {
        fw::TBitmap flat = HasTranslucentPixels(source) ? OverWhite(source) : fw::TBitmap();
        // The flattened copy is decoded when one was made; otherwise the source itself is used.
        auto& pixels = flat.IsEmpty() ? const_cast<fw::TBitmap&>(source) : flat; // read-only mapping
        fw::TBitmapData data;
        if (!pixels.Map(fw::TMapAccess::Read, data)) return {};
        std::string text;
        try {
            const fw::TRectF r = Region(data.Width, data.Height, regionWidth, regionHeight);
            // Cairo keeps ARGB32 words: B, G, R, A bytes in memory on little-endian targets.
            const ZXing::ImageView whole(data.Data, data.Width, data.Height, ZXing::ImageFormat::BGRX, data.Pitch);
            const ZXing::Result result =
                ZXing::ReadBarcode(whole.cropped(int(r.Left), int(r.Top), int(r.Width()), int(r.Height())), Hints());
            // A result that is not valid, meaning no code of the listed formats was found, leaves
            // the text empty.
            if (result.isValid()) text = result.text();
        } catch (...) {
            text.clear(); // a failure inside the reader is no result
        }
        pixels.Unmap(data);
        return text;
    } catch (...) {
        return {};
    }
}

} // namespace kokit
