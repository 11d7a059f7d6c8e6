/*
 * Splits the fixed GIF header into signature, version, screen size, packed flags, background index
 * and aspect byte, and classifies it. A header counts as valid only when its signature is "GIF"
 * and its version is "87a" or "89a".
 */
#include <kokit/framework/GifFormat.h>

#include <algorithm>
#include <string_view>

namespace kokit::fw {

namespace {
constexpr std::string_view kSignature = "GIF";
constexpr std::string_view kVersion87a = "87a";
constexpr std::string_view kVersion89a = "89a";

std::string_view View(const std::array<char, 3>& chars) { return {chars.data(), chars.size()}; }

// Low byte first: 0x20, 0x01 gives 0x0120 = 288.
std::uint16_t LittleEndian16(std::uint8_t low, std::uint8_t high) {
    return std::uint16_t(low | (high << 8));
}
} // namespace

TGIFHeader TGIFHeader::Parse(const std::array<std::uint8_t, Size>& bytes) {
    TGIFHeader header;
    std::copy_n(bytes.begin(), 3, header.Signature.begin());
    std::copy_n(bytes.begin() + 3, 3, header.Version.begin());
    header.ScreenWidth = LittleEndian16(bytes[6], bytes[7]);
    header.ScreenHeight = LittleEndian16(bytes[8], bytes[9]);
    header.Packedbit = bytes[10];
    header.BackgroundColor = bytes[11];
    header.AspectRatio = bytes[12];
    return header;
}

// Validity is the version check itself, so the signature and version are tested once, in Ver.
bool TGIFHeader::IsValid() const { return Ver() != TGifVer::verUnknow; }

TGifVer TGIFHeader::Ver() const {
    if (View(Signature) != kSignature) return TGifVer::verUnknow;
    if (View(Version) == kVersion87a) return TGifVer::ver87a;
    if (View(Version) == kVersion89a) return TGifVer::ver89a;
    return TGifVer::verUnknow;
}

} // namespace kokit::fw
