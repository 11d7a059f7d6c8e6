// The first frame of a GIF as a still picture, through the framework's GIF decoder: the
// frame's image on the logical screen the file declares, pixels outside it and
// transparent indices transparent.

#include "ImageCodecs.h"

#include <kokit/framework/GifDecoding.h>
#include <kokit/framework/SpanStreamBuf.h>

namespace kokit::fw::detail {

namespace {

constexpr const char* Format = "GIF";
/// The largest picture we accept, and the colour indices of its image while decoding.
constexpr std::uint64_t kMemoryLimit = std::uint64_t(TBitmap::MaxPixels) * (4 + 1) + 4096;

/// Keeps the one frame asked for as a bitmap, mapped while the decoder writes it.
class TFirstFrameSink final : public TGifFrameSink {
public:
    TFirstFrameSink() = default;
    ~TFirstFrameSink() override { Unmap(); }
    TFirstFrameSink(const TFirstFrameSink&) = delete;
    TFirstFrameSink& operator=(const TFirstFrameSink&) = delete;

    TGifPixels AddFrame(const TGifFrameInfo&, int width, int height) override {
        FBitmap = AllocateDecoded(Format, width, height);
        if (!FBitmap.Map(TMapAccess::ReadWrite, FData))
            FailDecode(Format, "the picture's pixels cannot be written");
        FMapped = true;
        return {reinterpret_cast<std::uint32_t*>(FData.Data),
                FData.Pitch / std::ptrdiff_t(sizeof(std::uint32_t))};
    }
    std::uint64_t FrameOverheadBytes() const override { return sizeof(TBitmap); }

    bool HasFrame() const { return FMapped; }
    TBitmap Take() {
        Unmap();
        return std::move(FBitmap);
    }

private:
    void Unmap() {
        if (FMapped) FBitmap.Unmap(FData);
        FMapped = false;
    }

    TBitmap FBitmap;
    TBitmapData FData;
    bool FMapped = false;
};

} // namespace

TBitmap DecodeGif(std::span<const std::uint8_t> bytes) {
    TSpanStreamBuf stream(bytes);
    TFirstFrameSink sink;
    TGifStreamInfo info;
    const TGifDecodeOptions options{
        .MemoryLimit = kMemoryLimit, .MaxFrames = 1, .ClearToTransparent = true};
    const bool complete = DecodeGifFrames(stream, sink, options, info);
    if (!info.Header.IsValid()) FailDecode(Format, "the file has no GIF header");
    if (!sink.HasFrame()) {
        if (complete) FailDecode(Format, "the file holds no picture");
        FailDecode(Format, "the file ends early or its picture is larger than we accept");
    }
    if (!complete) FailDecode(Format, "the file ends inside its first picture");
    return sink.Take();
}

} // namespace kokit::fw::detail
