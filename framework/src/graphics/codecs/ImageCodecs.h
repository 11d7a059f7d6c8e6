#pragma once
// The picture decoders and encoders behind TBitmap's Load/Save. Decoders validate every
// size and offset they read before using it and throw EBitmapError naming the format
// and the fault; they never return a partly decoded picture.

#include <kokit/framework/Bitmap.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace kokit::fw::detail {

/// Recognises the format by its signature and decodes it.
TBitmap DecodeImage(std::span<const std::uint8_t> bytes);

TBitmap DecodePng(std::span<const std::uint8_t> bytes);
TBitmap DecodeJpeg(std::span<const std::uint8_t> bytes); // turned upright per its EXIF tag
TBitmap DecodeBmp(std::span<const std::uint8_t> bytes);
TBitmap DecodeGif(std::span<const std::uint8_t> bytes); // first frame only

std::vector<std::uint8_t> EncodePng(const TBitmap& bitmap);
/// JPEG has no transparency: translucent pixels are blended onto white, so dark
/// strokes on a transparent ground (signatures, icons) stay visible.
std::vector<std::uint8_t> EncodeJpeg(const TBitmap& bitmap, int quality);

/// A transparent bitmap for a decoder, after checking the size the file claims.
TBitmap AllocateDecoded(const char* format, std::int64_t width, std::int64_t height);

/// The error a decoder throws: "<format>: <reason>".
[[noreturn]] void FailDecode(const char* format, const std::string& reason);

} // namespace kokit::fw::detail
