#pragma once
// Writes opaque frames of one size as an endlessly looping GIF89a: one global palette of
// at most 256 colours (colours beyond that are rounded to a 6 × 7 × 6 cube), LZW coded.

#include <kokit/framework/Bitmap.h>

#include <string>
#include <vector>

namespace assetgen {

void WriteGif(const std::string& fileName, const std::vector<kokit::fw::TBitmap>& frames,
              int delayHundredths);

} // namespace assetgen
