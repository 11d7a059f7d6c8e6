#pragma once
// Sample content of the media screens, made in code: two pictures to view and crop, and
// the synthetic camera's moving scene that holds a QR code.

#include <kokit/framework/Bitmap.h>
#include <kokit/framework/Camera.h>

#include <string>

namespace pkokit {

/// A 1000 × 500 landscape: sky, sun and hills.
kokit::fw::TBitmap LandscapePicture();
/// A 600 × 800 picture of a city at dusk.
kokit::fw::TBitmap CityPicture();

/// The text of the demo's scan sample.
inline constexpr char kScanSampleText[] = "Kokit 扫码演示 https://example.com/kokit";

/// A card holding a QR code of text that drifts round the middle of the frame, on a
/// desk-coloured ground. Draws pixels only, so it can run on the camera's thread.
kokit::fw::TSyntheticFrameRenderer MovingQrSample(const std::string& text);

} // namespace pkokit
