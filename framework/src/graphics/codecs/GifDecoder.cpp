/*
 * Drives GIF decoding: DecodeGifFrames builds a TGifDecoder whose Run reads the header and the
 * optional global colour table into the caller's info, then loops on NextBlock. NextBlock reads
 * extensions in passing and stops at an image separator, the trailer or the end of data. Each
 * image goes through ReadImage: its descriptor, an optional local table, and a 256-entry colour
 * lookup built from the active palette and the latest graphic control values. The joined sub-block
 * payloads are then LZW-decoded and handed to the composer with disposal, offset and delay.
 * FControl persists across images, so an image without its own graphic control extension reuses
 * the last one read.
 */
#include "graphics/codecs/GifDecoder.h"

#include <algorithm>
#include <array>

namespace kokit::fw {

namespace {
constexpr std::uint8_t kImageSeparator = ',';
constexpr std::uint8_t kTrailer = ';';
constexpr std::uint8_t kExtensionIntroducer = 0x21;
constexpr std::uint8_t kPlainTextLabel = 0x01;
constexpr std::uint8_t kGraphicControlLabel = 0xF9;
constexpr std::uint8_t kCommentLabel = 0xFE;
constexpr std::uint8_t kApplicationLabel = 0xFF;

// Bytes after the label: block size, packed flags, two delay bytes, transparent index and the
// block terminator; only bytes 1 to 4 are used.
constexpr std::size_t kGraphicControlSize = 6;
// Left, top, width and height as 16-bit little-endian values, then the packed flags byte.
constexpr std::size_t kImageDescriptorSize = 9;
constexpr std::size_t kMaxSubBlockSize = 255;

constexpr std::uint8_t kColorTableFlag = 0x80;
constexpr std::uint8_t kInterlaceFlag = 0x40;
constexpr std::uint8_t kSizeExponentMask = 0x07;
constexpr std::uint8_t kTransparentFlag = 0x01;
// Disposal sits in bits 2 to 4 of the packed byte: packed 0x09 gives (0x09 >> 2) & 7 = 2.
constexpr int kDisposalShift = 2;
constexpr std::uint8_t kDisposalMask = 0x07;
// GIF delays count hundredths of a second: a delay of 5 becomes 50 ms.
constexpr int kDelayUnitMs = 10;

constexpr std::uint8_t kOpaque = 0xFF;

std::uint16_t LittleEndian16(const std::uint8_t* bytes) {
    // Low byte first: {0x34, 0x12} gives 0x1234.
    return std::uint16_t(bytes[0] | (bytes[1] << 8));
}

/// The pixel a palette entry paints: premultiplied, and 0 (nothing) when transparent.
std::uint32_t PremultipliedPixel(const TInternalColor& c) {
    return c.A == 0 ? 0 : c.Color();
}
} // namespace

bool DecodeGifFrames(std::streambuf& Stream, TGifFrameSink& Sink, const TGifDecodeOptions& Options,
                     TGifStreamInfo& Info) {
    // The decoder lives only for this call; the caller's info keeps what it filled in.
    return TGifDecoder(Stream, Sink, Options, Info).Run();
}

TGifDecoder::TGifDecoder(std::streambuf& stream, TGifFrameSink& sink,
                         const TGifDecodeOptions& options, TGifStreamInfo& info)
    : FStream(stream), FSink(sink), FOptions(options), FInfo(info) {}

bool TGifDecoder::Run() {
    if (!ReadHeader()) return false;
    // Built after the header because it needs the logical screen size.
    TGifComposer composer(FInfo.Header.ScreenWidth, FInfo.Header.ScreenHeight, FSink,
                          FOptions.MemoryLimit);
    // MaxFrames is compared after the increment, so a MaxFrames of 0 never matches and decoding
    // runs to the trailer or the end of data.
    for (std::size_t frames = 0;;) {
        switch (NextBlock()) {
        case TBlock::Trailer:
            return true;
        case TBlock::EndOfStream:
            // Data running out before a trailer answers false, even when frames were already
            // composed.
            return false;
        case TBlock::Image:
            if (!ReadImage(composer)) return false;
            // At the frame limit, the answer says whether that last image's data reached its
            // terminator.
            if (++frames == FOptions.MaxFrames) return FImageComplete;
            break;
        }
    }
}

bool TGifDecoder::ReadHeader() {
    std::array<std::uint8_t, TGIFHeader::Size> bytes;
    if (!ReadBytes(bytes.data(), bytes.size())) return false;
    FInfo.Header = TGIFHeader::Parse(bytes);
    // An unknown signature or version stops before any palette bytes are read.
    if (!FInfo.Header.IsValid()) return false;
    const std::uint8_t packed = FInfo.Header.Packedbit;
    if ((packed & kColorTableFlag) && !ReadColorTable(packed & kSizeExponentMask, FInfo.GlobalPalette))
        return false;
    FInfo.GifVer = FInfo.Header.Ver();
    return true;
}

bool TGifDecoder::ReadColorTable(int sizeExponent, TGifPalette& palette) {
    // Two to the power (exponent + 1): exponent 0 gives 2 entries, exponent 7 gives 256, which
    // fills the 768-byte buffer exactly.
    const std::size_t count = std::size_t(1) << (sizeExponent + 1);
    std::array<std::uint8_t, 3 * 256> rgb;
    if (!ReadBytes(rgb.data(), 3 * count)) return false;
    palette.resize(count);
    for (std::size_t i = 0; i < count; ++i)
        palette[i] = TInternalColor{rgb[3 * i + 2], rgb[3 * i + 1], rgb[3 * i], kOpaque};
    return true;
}

TGifDecoder::TBlock TGifDecoder::NextBlock() {
    // Bytes outside any known block are passed over one at a time, which also walks
    // through extensions of unknown kinds.
    for (;;) {
        std::uint8_t byte;
        if (!ReadByte(byte)) return TBlock::EndOfStream;
        if (byte == kImageSeparator) return TBlock::Image;
        if (byte == kTrailer) return TBlock::Trailer;
        // A failed extension read means the data ended; any other byte is dropped and the scan
        // goes on.
        if (byte == kExtensionIntroducer && !ReadExtension()) return TBlock::EndOfStream;
    }
}

bool TGifDecoder::ReadExtension() {
    std::uint8_t label;
    if (!ReadByte(label)) return false;
    switch (label) {
    case kPlainTextLabel: {
        std::uint8_t headerSize;
        // The length byte of the plain text header is read, that many bytes are skipped, then its
        // sub-blocks; nothing is drawn from it.
        return ReadByte(headerSize) && Skip(headerSize) && SkipSubBlocks();
    }
    case kGraphicControlLabel: {
        std::array<std::uint8_t, kGraphicControlSize> bytes;
        if (!ReadBytes(bytes.data(), bytes.size())) return false;
        // bytes[0] (block size) and bytes[5] (terminator) are consumed but not used; Seen marks
        // that later images use these values.
        FControl = {true, bytes[1], LittleEndian16(&bytes[2]), bytes[4]};
        return true;
    }
    case kCommentLabel:
    case kApplicationLabel:
        // Application data (a loop count among it) is not kept: playback always repeats.
        return SkipSubBlocks();
    // An unknown label returns at once, leaving its bytes to NextBlock's byte-by-byte scan.
    default:
        return true;
    }
}

bool TGifDecoder::ReadImage(TGifComposer& composer) {
    std::array<std::uint8_t, kImageDescriptorSize> descriptor;
    if (!ReadBytes(descriptor.data(), descriptor.size())) return false;
    TGifImage image;
    image.Left = LittleEndian16(&descriptor[0]);
    image.Top = LittleEndian16(&descriptor[2]);
    image.Width = LittleEndian16(&descriptor[4]);
    image.Height = LittleEndian16(&descriptor[6]);
    const std::uint8_t packed = descriptor[8];
    image.Interlaced = (packed & kInterlaceFlag) != 0;
    // Reflects only the most recent image read.
    FInfo.Interlace = image.Interlaced;

    const bool hasLocalTable = (packed & kColorTableFlag) != 0;
    if (hasLocalTable && !ReadColorTable(packed & kSizeExponentMask, FLocalPalette)) return false;
    // A local table applies to this image only; with neither table the palette is empty and every
    // index maps to 0.
    BuildColors(hasLocalTable ? FLocalPalette : FInfo.GlobalPalette);
    image.Colors = &FColors;
    // Read after BuildColors, so a background index that was made transparent gives 0 here too.
    image.Background = FOptions.ClearToTransparent ? 0 : FColors[FInfo.Header.BackgroundColor];

    const std::uint64_t pixelCount = std::uint64_t(image.Width) * std::uint64_t(image.Height);
    // Checked before any image data is read; refusing makes Run answer false.
    if (!composer.Fits(pixelCount)) return false;

    // A stream that ends inside the image data still gives the pixels that arrived; the
    // next block read then reports the end.
    std::uint8_t minCodeSize = 0;
    const bool hasCodeSize = ReadByte(minCodeSize);
    // With no code-size byte, the data is cleared and the code size stays 0, which the LZW decoder
    // rejects, so the image gets no indices.
    if (!hasCodeSize) FImageData.clear();
    FImageComplete = hasCodeSize && ReadSubBlocks();
    image.Indices = FLzw.Decode(minCodeSize, FImageData, std::size_t(pixelCount));

    TGifFrameInfo info;
    // Taken from FControl, which may still hold an earlier image's extension.
    info.DisposalMethod = (FControl.Packed >> kDisposalShift) & kDisposalMask;
    info.Left = image.Left;
    info.Top = image.Top;
    info.TimeMs = FControl.Delay * kDelayUnitMs;
    composer.AddFrame(info, image);
    return true;
}

void TGifDecoder::BuildColors(const TGifPalette& palette) {
    // FColors is refilled for every image, because the palette and the transparent index can
    // change between images.
    FColors.fill(0); // indices beyond the palette have no colour and draw nothing
    for (std::size_t i = 0; i < palette.size(); ++i) FColors[i] = PremultipliedPixel(palette[i]);

    // Without any graphic control extension, a background index other than 0 is taken as
    // the transparent colour.
    const bool transparent = FControl.Seen ? (FControl.Packed & kTransparentFlag) != 0
                                           : FInfo.Header.BackgroundColor != 0;
    const std::uint8_t transparentIndex =
        FControl.Seen ? FControl.TransparentIndex : FInfo.Header.BackgroundColor;
    if (transparent) FColors[transparentIndex] = 0;
}

bool TGifDecoder::ReadByte(std::uint8_t& value) {
    const auto c = FStream.sbumpc();
    if (c == std::streambuf::traits_type::eof()) return false;
    value = std::uint8_t(std::streambuf::traits_type::to_char_type(c));
    return true;
}

bool TGifDecoder::ReadBytes(std::uint8_t* target, std::size_t count) {
    // A short read answers false, and the bytes it did get are already consumed.
    return FStream.sgetn(reinterpret_cast<char*>(target), std::streamsize(count)) ==
           std::streamsize(count);
}

bool TGifDecoder::Skip(std::size_t count) {
    // Callers pass a count read from one byte, so it never exceeds the 255-byte scratch area.
    std::array<std::uint8_t, kMaxSubBlockSize> scratch;
    return ReadBytes(scratch.data(), count);
}

bool TGifDecoder::SkipSubBlocks() {
    std::uint8_t length;
    do {
        // A zero length is the terminator; Skip(0) reads nothing and the loop ends.
        if (!ReadByte(length) || !Skip(length)) return false;
    } while (length != 0);
    return true;
}

bool TGifDecoder::ReadSubBlocks() {
    FImageData.clear();
    std::uint8_t length;
    while (ReadByte(length)) {
        if (length == 0) return true;
        const std::size_t start = FImageData.size();
        FImageData.resize(start + length);
        const std::streamsize got =
            FStream.sgetn(reinterpret_cast<char*>(FImageData.data() + start), length);
        if (got != length) {
            // Keeps only the bytes that arrived, so a truncated final sub-block still feeds the
            // LZW decoder; the max guards against a negative count.
            FImageData.resize(start + std::size_t(std::max<std::streamsize>(got, 0)));
            return false;
        }
    }
    // The stream ended before the terminator; FImageData holds what was read.
    return false;
}

} // namespace kokit::fw
