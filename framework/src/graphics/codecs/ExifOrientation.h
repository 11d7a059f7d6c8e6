#pragma once
// The orientation tag of a JPEG's EXIF block: phone cameras store pictures as the
// sensor saw them and note here how to turn them upright.

#include <cstdint>
#include <span>

namespace kokit::fw::detail {

/// The orientation (1..8, EXIF numbering) in the payload of an APP1 segment; 1 (as
/// stored) when the segment is not EXIF, has no such tag, or is damaged.
int ExifOrientation(std::span<const std::uint8_t> app1);

} // namespace kokit::fw::detail
