// The first frame of a GIF through giflib, drawn onto the logical screen the file
// declares: pixels outside the frame and transparent indices stay transparent.

#include "../PixelFormat.h"
#include "ImageCodecs.h"

#include <cairo.h>
#include <gif_lib.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace kokit::fw::detail {

namespace {

constexpr const char* Format = "GIF";

struct TMemoryInput {
    std::span<const std::uint8_t> Bytes;
    std::size_t Position = 0;
};

int ReadFromMemory(GifFileType* gif, GifByteType* buffer, int length) {
    auto* input = static_cast<TMemoryInput*>(gif->UserData);
    const std::size_t count =
        std::min(std::size_t(std::max(length, 0)), input->Bytes.size() - input->Position);
    std::memcpy(buffer, input->Bytes.data() + input->Position, count);
    input->Position += count;
    return int(count);
}

struct GifCloser {
    void operator()(GifFileType* gif) const {
        int error = 0;
        DGifCloseFile(gif, &error);
    }
};
using GifPtr = std::unique_ptr<GifFileType, GifCloser>;

[[noreturn]] void FailGif(const GifFileType* gif) {
    const char* reason = GifErrorString(gif->Error);
    FailDecode(Format, reason ? reason : "the file is damaged");
}

/// Reads extension blocks; remembers the transparent index of a graphics control block.
void ReadExtension(GifFileType* gif, int& transparentIndex) {
    int code = 0;
    GifByteType* block = nullptr;
    if (DGifGetExtension(gif, &code, &block) == GIF_ERROR) FailGif(gif);
    if (code == GRAPHICS_EXT_FUNC_CODE && block) {
        GraphicsControlBlock control{};
        if (DGifExtensionToGCB(block[0], block + 1, &control) == GIF_OK)
            transparentIndex = control.TransparentColor;
    }
    while (block)
        if (DGifGetExtensionNext(gif, &block) == GIF_ERROR) FailGif(gif);
}

/// Row numbers in the order an interlaced frame stores them.
std::vector<int> RowOrder(int height, bool interlaced) {
    std::vector<int> rows;
    rows.reserve(std::size_t(height));
    if (!interlaced) {
        for (int y = 0; y < height; ++y)
            rows.push_back(y);
        return rows;
    }
    constexpr int Starts[] = {0, 4, 2, 1};
    constexpr int Steps[] = {8, 8, 4, 2};
    for (int pass = 0; pass < 4; ++pass)
        for (int y = Starts[pass]; y < height; y += Steps[pass])
            rows.push_back(y);
    return rows;
}

TBitmap ReadFrame(GifFileType* gif, int transparentIndex) {
    if (DGifGetImageDesc(gif) == GIF_ERROR) FailGif(gif);
    const GifImageDesc& frame = gif->Image;
    const ColorMapObject* colours = frame.ColorMap ? frame.ColorMap : gif->SColorMap;
    if (!colours) FailDecode(Format, "the first frame has no colour table");
    if (frame.Width <= 0 || frame.Height <= 0 || frame.Width > TBitmap::MaxDimension ||
        frame.Height > TBitmap::MaxDimension)
        FailDecode(Format, "the first frame claims " + std::to_string(frame.Width) + " x " +
                               std::to_string(frame.Height) + " pixels");
    const std::int64_t width =
        gif->SWidth > 0 ? gif->SWidth : std::int64_t(frame.Left) + frame.Width;
    const std::int64_t height =
        gif->SHeight > 0 ? gif->SHeight : std::int64_t(frame.Top) + frame.Height;
    TBitmap bitmap = AllocateDecoded(Format, width, height);

    const TBitmapData to = ReadPixels(bitmap);
    std::vector<GifPixelType> line(std::size_t(frame.Width));
    for (const int row : RowOrder(frame.Height, frame.Interlace)) {
        if (DGifGetLine(gif, line.data(), frame.Width) == GIF_ERROR) FailGif(gif);
        const int y = frame.Top + row;
        if (y >= to.Height) continue;
        std::uint32_t* out = to.Scanline(y);
        for (int x = 0; x < frame.Width; ++x) {
            const int index = line[std::size_t(x)];
            const int screenX = frame.Left + x;
            if (screenX >= to.Width || index == transparentIndex || index >= colours->ColorCount)
                continue;
            const GifColorType& c = colours->Colors[index];
            out[screenX] = MakeColor(c.Red, c.Green, c.Blue);
        }
    }
    cairo_surface_mark_dirty(bitmap.Surface());
    return bitmap;
}

} // namespace

TBitmap DecodeGif(std::span<const std::uint8_t> bytes) {
    TMemoryInput input{bytes};
    int error = 0;
    GifPtr gif(DGifOpen(&input, ReadFromMemory, &error));
    if (!gif) {
        const char* reason = GifErrorString(error);
        FailDecode(Format, reason ? reason : "the file cannot be opened");
    }
    int transparentIndex = NO_TRANSPARENT_COLOR;
    for (;;) {
        GifRecordType record = UNDEFINED_RECORD_TYPE;
        if (DGifGetRecordType(gif.get(), &record) == GIF_ERROR) FailGif(gif.get());
        switch (record) {
        case EXTENSION_RECORD_TYPE:
            ReadExtension(gif.get(), transparentIndex);
            break;
        case IMAGE_DESC_RECORD_TYPE:
            return ReadFrame(gif.get(), transparentIndex);
        case TERMINATE_RECORD_TYPE:
            FailDecode(Format, "the file holds no picture");
        default:
            FailDecode(Format, "unknown block in the file");
        }
    }
}

} // namespace kokit::fw::detail
