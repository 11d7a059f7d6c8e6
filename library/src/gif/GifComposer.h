#pragma once
// Builds each frame of a GIF as it looks on screen: the frame's starting picture chosen by
// the previous frame's disposal method, with the frame's image drawn over it.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace kokit {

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

/// Where composed frames live. The composer asks for each new frame and keeps writing to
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

/// A frame's colours by index, premultiplied; 0 marks an index that draws nothing
/// (transparent, or beyond the palette).
using TGifColorTable = std::array<std::uint32_t, 256>;

/// One decoded image of the file.
struct TGifImage {
    int Left = 0, Top = 0, Width = 0, Height = 0;
    bool Interlaced = false;
    const TGifColorTable* Colors = nullptr;
    /// The colour a cleared frame takes (premultiplied).
    std::uint32_t Background = 0;
    /// The colour indices decoded, in the order the file stores the rows; pixels past
    /// their end (of Width × Height) take index 0.
    std::span<const std::uint8_t> Indices;
};

class TGifComposer {
public:
    TGifComposer(int screenWidth, int screenHeight, TGifFrameSink& sink,
                 std::uint64_t memoryLimit);

    /// Whether one more frame, together with an image of this many pixels being decoded,
    /// stays within the memory limit.
    bool Fits(std::uint64_t imagePixels) const;
    /// Creates the next frame in the sink and composes it. Throws as the sink does.
    void AddFrame(const TGifFrameInfo& info, const TGifImage& image);

private:
    std::uint64_t FrameBytes() const;
    /// What the screen shows before a frame is drawn.
    struct TBase {
        enum class TKind { Cleared, Frame, Undefined } Kind = TKind::Cleared;
        std::size_t Frame = 0;      // for TKind::Frame
        std::uint32_t ClearColor = 0; // for TKind::Cleared: the colour it was cleared to
    };
    /// The picture the next frame starts from, by the disposal method of the frame before
    /// it; a screen cleared for it takes background. A reserved method leaves it undefined.
    TBase NextBase(std::uint32_t background) const;
    void Fill(TGifPixels target, std::uint32_t color) const;
    void Copy(TGifPixels target, TGifPixels source) const;
    void Draw(TGifPixels target, const TGifImage& image) const;
    static void DrawRow(std::uint32_t* target, const std::uint8_t* indices, int count,
                        const TGifColorTable& colors);

    int FScreenWidth, FScreenHeight;
    TGifFrameSink& FSink;
    std::uint64_t FMemoryLimit;
    std::uint64_t FMemoryUsed = 0;
    /// Per frame: its pixels, its disposal method and the picture it started from (which
    /// "restore to previous" returns to, without walking back through the frames).
    struct TFrame {
        TGifPixels Pixels;
        int Disposal = 0;
        TBase Base;
    };
    std::vector<TFrame> FFrames;
};

} // namespace kokit
