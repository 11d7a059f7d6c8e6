#pragma once
// Pixel conversions of camera frames into bitmaps.

#include <kokit/framework/Bitmap.h>

#include <cstdint>
#include <span>

namespace kokit::fw {

/// Packed YUV 4:2:2 (Y0 U Y1 V per two pixels, BT.601 limited range) into an opaque
/// bitmap of width × height. Returns false when the buffer is too small for the size.
bool YuyvToBitmap(std::span<const std::uint8_t> yuyv, int width, int height, int stride,
                  TBitmap& bitmap);

} // namespace kokit::fw
