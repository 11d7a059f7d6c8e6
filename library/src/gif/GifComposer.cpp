#include "gif/GifComposer.h"

#include <algorithm>
#include <cstring>

namespace kokit {

namespace {
enum TDisposal { kUnspecified = 0, kKeep = 1, kRestoreBackground = 2, kRestorePrevious = 3 };

struct TPass {
    int First, Step;
};
// Row order of an interlaced image: every 8th row from 0, every 8th from 4, every 4th
// from 2, then every odd row.
constexpr TPass kInterlacePasses[] = {{0, 8}, {4, 8}, {2, 4}, {1, 2}};
constexpr TPass kSequentialPass[] = {{0, 1}};
} // namespace

TGifComposer::TGifComposer(int screenWidth, int screenHeight, TGifFrameSink& sink,
                           std::uint64_t memoryLimit)
    : FScreenWidth(screenWidth), FScreenHeight(screenHeight), FSink(sink),
      FMemoryLimit(memoryLimit) {}

std::uint64_t TGifComposer::FrameBytes() const {
    return std::uint64_t(FScreenWidth) * std::uint64_t(FScreenHeight) * 4 +
           FSink.FrameOverheadBytes();
}

bool TGifComposer::Fits(std::uint64_t imagePixels) const {
    // Both terms are below 2^34: their sum cannot overflow, and neither can the room left.
    const std::uint64_t needed = FrameBytes() + imagePixels;
    return FMemoryUsed <= FMemoryLimit && needed <= FMemoryLimit - FMemoryUsed;
}

void TGifComposer::AddFrame(const TGifFrameInfo& info, const TGifImage& image) {
    const TBase base = NextBase(image.Background);
    FFrames.push_back({{}, info.DisposalMethod, base});
    try {
        FFrames.back().Pixels = FSink.AddFrame(info, FScreenWidth, FScreenHeight);
    } catch (...) {
        FFrames.pop_back();
        throw;
    }
    FMemoryUsed += FrameBytes();
    const TGifPixels target = FFrames.back().Pixels;
    if (!target.Data) return;
    switch (base.Kind) {
    case TBase::TKind::Cleared:
        Fill(target, base.ClearColor);
        break;
    case TBase::TKind::Frame:
        Copy(target, FFrames[base.Frame].Pixels);
        break;
    case TBase::TKind::Undefined:
        // Nothing sensible to build on: the frame stays transparent and shows nothing.
        Fill(target, 0);
        return;
    }
    Draw(target, image);
}

TGifComposer::TBase TGifComposer::NextBase(std::uint32_t background) const {
    const TBase cleared{TBase::TKind::Cleared, 0, background};
    if (FFrames.empty()) return cleared;
    const TFrame& previous = FFrames.back();
    switch (previous.Disposal) {
    case kUnspecified:
    case kKeep:
        return {TBase::TKind::Frame, FFrames.size() - 1};
    case kRestoreBackground:
        return cleared;
    case kRestorePrevious:
        // The previous frame vanishes again: the screen shows what it showed before it,
        // a cleared screen in the colour it had then, whatever this frame's palette says.
        return previous.Base;
    default:
        return {TBase::TKind::Undefined};
    }
}

void TGifComposer::Fill(TGifPixels target, std::uint32_t color) const {
    for (int y = 0; y < FScreenHeight; ++y) {
        std::uint32_t* row = target.Data + y * target.Stride;
        std::fill(row, row + FScreenWidth, color);
    }
}

void TGifComposer::Copy(TGifPixels target, TGifPixels source) const {
    const std::size_t rowBytes = std::size_t(FScreenWidth) * sizeof(std::uint32_t);
    if (target.Stride == source.Stride && target.Stride == FScreenWidth) {
        std::memcpy(target.Data, source.Data, rowBytes * std::size_t(FScreenHeight));
        return;
    }
    for (int y = 0; y < FScreenHeight; ++y)
        std::memcpy(target.Data + y * target.Stride, source.Data + y * source.Stride, rowBytes);
}

void TGifComposer::Draw(TGifPixels target, const TGifImage& image) const {
    if (image.Left >= FScreenWidth || image.Top >= FScreenHeight) return;
    const int visibleWidth = std::min(image.Width, FScreenWidth - image.Left);
    const TGifColorTable& colors = *image.Colors;
    const std::span<const TPass> passes = image.Interlaced ? std::span<const TPass>(kInterlacePasses)
                                                           : std::span<const TPass>(kSequentialPass);
    const std::size_t width = std::size_t(image.Width);
    std::size_t rowStart = 0;
    for (const TPass& pass : passes) {
        for (int y = pass.First; y < image.Height; y += pass.Step, rowStart += width) {
            const int screenY = image.Top + y;
            if (screenY >= FScreenHeight) continue;
            std::uint32_t* row = target.Data + screenY * target.Stride + image.Left;
            int decoded = 0;
            if (rowStart < image.Indices.size()) {
                decoded = int(std::min(image.Indices.size() - rowStart, std::size_t(visibleWidth)));
                DrawRow(row, image.Indices.data() + rowStart, decoded, colors);
            }
            // Pixels the data did not reach have index 0.
            if (const std::uint32_t missing = colors[0]; missing != 0)
                std::fill(row + decoded, row + visibleWidth, missing);
        }
    }
}

void TGifComposer::DrawRow(std::uint32_t* target, const std::uint8_t* indices, int count,
                           const TGifColorTable& colors) {
    for (int x = 0; x < count; ++x) {
        // Transparent pixels leave what is beneath. A select, not a branch: transparent
        // and opaque pixels alternate unpredictably in optimised animations.
        const std::uint32_t color = colors[indices[x]];
        target[x] = color != 0 ? color : target[x];
    }
}

} // namespace kokit
