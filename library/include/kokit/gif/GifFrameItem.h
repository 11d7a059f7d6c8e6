#pragma once
// One frame of a decoded GIF, already composed with everything visible while it shows.

#include <kokit/framework/Bitmap.h>

#include <vector>

namespace kokit {

struct TGifPoint {
    int X = 0, Y = 0;
    constexpr bool operator==(const TGifPoint&) const = default;
};

struct TGifFrameItem {
    /// How the frame is disposed of before the next one is drawn: 0-3 as the format
    /// defines them, 4-7 reserved.
    int FDisposalMethod = 0;
    /// Top-left corner of the frame's image inside the logical screen.
    TGifPoint FPos;
    /// Display time in milliseconds (the file's delay × 10).
    int FTime = 0;
    /// The composed frame, logical-screen sized.
    fw::TBitmap FDisbitmap;
};

/// The frames of one GIF, in file order.
using TGifFrameList = std::vector<TGifFrameItem>;

} // namespace kokit
