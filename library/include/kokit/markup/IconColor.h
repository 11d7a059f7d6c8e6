#pragma once
// Colour routines for recolouring single-colour icons (the NewBitmapColor of the
// picture-showing controls).

#include <kokit/framework/Types.h>

namespace kokit::fw {
class TBitmap;
}

namespace kokit {

/// The colour with its alpha scaled by Opacity (truncated); unchanged when Opacity >= 1.
/// A negative Opacity gives alpha 0.
fw::TAlphaColor ColorWithOpacity(fw::TAlphaColor Color, float Opacity);

/// The colour premultiplied by its own alpha (channels truncated); 0 when fully
/// transparent, unchanged when opaque.
fw::TAlphaColor PremultiplyColor(fw::TAlphaColor Color);

/// Paints every pixel of the picture in Color, keeping each pixel's transparency, so an
/// icon keeps its shape and anti-aliasing. Fully transparent and opaque white pixels are
/// left as they are. Nothing happens for Color 0, a null or empty picture.
void ReplaceBitmapColor(fw::TBitmap* Bitmap, fw::TAlphaColor Color);

} // namespace kokit
