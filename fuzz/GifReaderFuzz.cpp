// Feeds arbitrary bytes to the GIF decoder and composer and checks what they produce:
// every frame is fully written, and every pixel is either fully transparent or an opaque
// palette colour.

#include "gif/GifDecoder.h"
#include "gif/SpanStreamBuf.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

namespace {
/// Small enough that no input runs into libFuzzer's memory or time limits.
constexpr std::uint64_t kFuzzMemoryLimit = std::uint64_t(8) << 20;
/// Frames start filled with a colour the composer never writes, to catch pixels it skips.
constexpr std::uint32_t kUnwritten = 0x12345678;

class TPlainFrameSink final : public kokit::TGifFrameSink {
public:
    kokit::TGifPixels AddFrame(const kokit::TGifFrameInfo&, int width, int height) override {
        FFrames.emplace_back(std::size_t(width) * std::size_t(height), kUnwritten);
        if (FFrames.back().empty()) return {};
        return {FFrames.back().data(), width};
    }
    std::uint64_t FrameOverheadBytes() const override {
        return sizeof(std::vector<std::uint32_t>);
    }
    const std::vector<std::vector<std::uint32_t>>& Frames() const { return FFrames; }

private:
    std::vector<std::vector<std::uint32_t>> FFrames;
};

void Require(bool condition) {
    if (!condition) __builtin_trap();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    kokit::TSpanStreamBuf stream({data, size});
    TPlainFrameSink sink;
    kokit::TGifStreamInfo info;
    try {
        kokit::TGifDecoder(stream, sink, kFuzzMemoryLimit, info).Run();
    } catch (const std::bad_alloc&) {
        // Refused allocation: the frames so far stay, as for any other failure.
    }
    for (const auto& frame : sink.Frames()) {
        for (const std::uint32_t pixel : frame) Require(pixel == 0 || (pixel >> 24) == 0xFF);
    }
    return 0;
}
