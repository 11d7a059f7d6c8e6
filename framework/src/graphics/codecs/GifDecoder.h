#pragma once
// Walks a GIF stream block by block: header, colour tables, extensions and images, and
// hands every decoded image to the composer (DecodeGifFrames' work).

#include "graphics/codecs/GifComposer.h"
#include "graphics/codecs/GifLzwDecoder.h"

#include <kokit/framework/GifFormat.h>

#include <cstdint>
#include <streambuf>
#include <vector>

namespace kokit::fw {

class TGifDecoder {
public:
    /// Reads from the stream's current position; info receives the header and the global
    /// palette as soon as they are read.
    TGifDecoder(std::streambuf& stream, TGifFrameSink& sink, const TGifDecodeOptions& options,
                TGifStreamInfo& info);

    /// As DecodeGifFrames answers.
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
    /// holds them; true when their terminator was reached.
    bool ReadSubBlocks();

    std::streambuf& FStream;
    TGifFrameSink& FSink;
    TGifDecodeOptions FOptions;
    TGifStreamInfo& FInfo;
    TGraphicControl FControl;
    TGifPalette FLocalPalette;
    TGifColorTable FColors{};
    std::vector<std::uint8_t> FImageData;
    TGifLzwDecoder FLzw;
    /// Whether the last image's data ended with its terminator.
    bool FImageComplete = false;
};

} // namespace kokit::fw
