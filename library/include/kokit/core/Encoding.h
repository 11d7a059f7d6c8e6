#pragma once
// Text encodings of binary data and digests: Base64 (pictures and files kept as text),
// MD5 (cache file names of web addresses) and GUIDs (unique names).

#include <kokit/framework/Bitmap.h>

#include <cstdint>
#include <memory>
#include <span>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace kokit {

/// Raised for text that is not valid Base64.
class EBase64Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// The standard Base64 text (with "=" padding) of some bytes, as one unbroken line.
std::string Base64Encode(std::span<const std::uint8_t> Bytes);
std::string Base64Encode(std::string_view Bytes);
/// The bytes of a Base64 text. Line breaks and other white space are skipped; anything
/// else that is not Base64 raises EBase64Error.
std::vector<std::uint8_t> Base64Decode(std::string_view Text);

/// A new picture decoded from Base64 text (PNG, JPEG, BMP or a GIF's first frame).
/// Raises EBase64Error for bad Base64 and fw::EBitmapError when the bytes are no picture.
std::unique_ptr<fw::TBitmap> Base64ToBitmap(std::string_view Text);
/// A new memory stream holding the decoded bytes, positioned at 0. Raises EBase64Error.
std::unique_ptr<std::stringstream> Base64ToStream(std::string_view Text);

/// The MD5 digest (RFC 1321) of Text's bytes in Encoding, as 32 upper-case hexadecimal
/// digits. Encoding is a character set name ICU knows ("UTF-8", "GBK", "UTF-16LE" …), or
/// empty for UTF-8; Text itself is UTF-8. Throws std::invalid_argument for an unknown
/// encoding.
std::string MD5String(std::string_view Text, std::string_view Encoding = "UTF-8");

/// A newly generated random GUID (version 4) as 32 upper-case hexadecimal digits, without
/// "-", "{" and "}"; empty when the system's random source fails.
std::string NewGUIDString();

} // namespace kokit
