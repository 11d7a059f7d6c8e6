#pragma once
// The soft silhouette behind shadows and glows: a picture's alpha channel, blurred and
// filled with one colour.

#include <kokit/framework/Bitmap.h>

namespace kokit::fw {

/// Blurs image's alpha by about spreadPixels in every direction (three box passes, close
/// to a Gaussian), multiplies it by gain (clamped to opaque) and tints it with color.
/// The result has the image's size.
TBitmap BlurredSilhouette(const TBitmap& image, float spreadPixels, TAlphaColor color, float gain);

} // namespace kokit::fw
