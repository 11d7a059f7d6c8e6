#pragma once
// Walks a GIF stream block by block: header, colour tables, extensions and images, and
// hands every decoded image to the composer.

#include "gif/GifComposer.h"
#include "gif/GifLzwDecoder.h"

#include <kokit/gif/GifFormat.h>

#include <cstdint>
#include <streambuf>
#include <vector>

namespace kokit {

/// What the stream said about itself, kept by the reader after a read.
struct TGifStreamInfo {
    TGIFHeader Header;
    TGifVer GifVer = TGifVer::verUnknow;
    TGifPalette GlobalPalette;
    /// Whether the last image read was interlaced.
    bool Interlace = false;
};

class TGifDecoder {
public:
    /// Reads from the stream's current position; info receives the header and the global
    /// palette as soon as they are read.
    TGifDecoder(std::streambuf& stream, TGifFrameSink& sink, std::uint64_t memoryLimit,
                TGifStreamInfo& info);

    /// True when the trailer was reached. False when the stream is not a GIF, ends early,
    /// or a frame would pass the memory limit; the frames composed until then stay in the
    /// sink. Throws what the sink throws, and std::bad_alloc.
    bool Run();

private:
    /// The graphic control values last read; an image without its own extension inherits
    /// them.
    struct TGraphicControl {
        bool Seen = false;
        std::uint8_t Packed = 0;
        std::uint16_t Delay = 0;
        std::uint8_t TransparentIndex = 0;
    };
    enum class TBlock { Image, Trailer, EndOfStream };

    bool ReadHeader();
    bool ReadColorTable(int sizeExponent, TGifPalette& palette);
    /// Scans to the next image separator or the trailer, handling extensions on the way.
    TBlock NextBlock();
    bool ReadExtension();
    /// Reads, decodes and composes one image; false when reading has to stop.
    bool ReadImage(TGifComposer& composer);
    void BuildColors(const TGifPalette& palette);

    bool ReadByte(std::uint8_t& value);
    bool ReadBytes(std::uint8_t* target, std::size_t count);
    bool Skip(std::size_t count);
    bool SkipSubBlocks();
    /// Joins the payloads of the data sub-blocks into FImageData, as far as the stream
    /// holds them.
    void ReadSubBlocks();

    std::streambuf& FStream;
    TGifFrameSink& FSink;
    std::uint64_t FMemoryLimit;
    TGifStreamInfo& FInfo;
    TGraphicControl FControl;
    TGifPalette FLocalPalette;
    TGifColorTable FColors{};
    std::vector<std::uint8_t> FImageData;
    TGifLzwDecoder FLzw;
};

} // namespace kokit
