#pragma once
// Exact pixel rearrangements: quarter turns and mirrors, numbered as the EXIF
// orientation tag numbers them (the transform that shows a stored picture upright).

#include <kokit/framework/Bitmap.h>

namespace kokit::fw::detail {

enum class TPixelTransform {
    Identity = 1,
    MirrorHorizontal = 2,
    Rotate180 = 3,
    MirrorVertical = 4,
    Transpose = 5,  // mirror along the top-left to bottom-right diagonal
    Rotate90 = 6,   // clockwise
    Transverse = 7, // mirror along the other diagonal
    Rotate270 = 8,  // clockwise, i.e. 90 counter-clockwise
};

/// A new bitmap holding the source's pixels rearranged.
TBitmap Transformed(const TBitmap& source, TPixelTransform transform);

} // namespace kokit::fw::detail
