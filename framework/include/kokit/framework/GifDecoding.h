#pragma once
// The GIF decoder: walks a GIF87a/GIF89a stream and composes every image of it into a
// logical-screen-sized frame that shows everything visible while that frame is on screen.
// The frames are written into a sink the caller provides, so that the GIF reader keeps
// them as bitmaps while a still picture keeps just the first one. Reading is bounded by
// a memory limit, so that a tiny file announcing a huge screen or countless frames
// cannot exhaust memory.

#include <kokit/framework/GifFormat.h>

#include <cstddef>
#include <cstdint>
#include <limits>
#include <streambuf>

namespace kokit::fw {

/// Premultiplied ARGB32 pixels, rows Stride pixels apart.
struct TGifPixels {
    std::uint32_t* Data = nullptr;
    std::ptrdiff_t Stride = 0;
};

/// What a frame carries besides its pixels.
struct TGifFrameInfo {
    int DisposalMethod = 0;
    int Left = 0, Top = 0;
    int TimeMs = 0;
};

/// Where composed frames live. The decoder asks for each new frame and keeps writing to
/// and reading from the pixels it was given while the read goes on.
class TGifFrameSink {
public:
    virtual ~TGifFrameSink() = default;
    /// Appends a frame of the logical screen's size and answers its pixels, which stay
    /// valid until the sink is destroyed (no Data when the screen is empty). Throws when
    /// the frame cannot be created; nothing is appended then.
    virtual TGifPixels AddFrame(const TGifFrameInfo& info, int width, int height) = 0;
    /// What a frame costs beyond its 4 bytes per pixel, counted against the memory limit:
    /// the sink's objects for it and the decoder's bookkeeping.
    virtual std::uint64_t FrameOverheadBytes() const = 0;
};

/// What the stream said about itself.
struct TGifStreamInfo {
    TGIFHeader Header;
    TGifVer GifVer = TGifVer::verUnknow;
    TGifPalette GlobalPalette;
    /// Whether the last image read was interlaced.
    bool Interlace = false;
};

struct TGifDecodeOptions {
    /// Reading stops before the frames so far, the next one and the colour indices of the
    /// image being decoded would together pass this many bytes.
    std::uint64_t MemoryLimit = 0;
    /// Reading stops after this many frames.
    std::size_t MaxFrames = std::numeric_limits<std::size_t>::max();
    /// A cleared screen is transparent instead of the background colour the file names,
    /// as a still picture of the first frame shows it.
    bool ClearToTransparent = false;
};

/// Decodes the GIF that starts at the stream's current position into Sink; Info receives
/// the header and the global palette as soon as they are read. True when the trailer was
/// reached, or MaxFrames frames were read with their image data complete. False when the
/// stream is not a GIF, ends early, or a frame would pass the memory limit; the frames
/// composed until then stay in the sink. Throws what the sink throws, and std::bad_alloc.
bool DecodeGifFrames(std::streambuf& Stream, TGifFrameSink& Sink, const TGifDecodeOptions& Options,
                     TGifStreamInfo& Info);

} // namespace kokit::fw
