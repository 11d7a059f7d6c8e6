#include <kokit/gif/GifReader.h>

#include "gif/GifDecoder.h"
#include "gif/SpanStreamBuf.h"

#include <kokit/framework/Resources.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <fstream>

namespace kokit {

namespace {
constexpr std::size_t kInitialFrames = 16;

/// Creates the frames as bitmaps in the caller's list and keeps each mapped for writing
/// until the read is over, because later frames are built from earlier ones.
class TBitmapFrameSink final : public TGifFrameSink {
public:
    explicit TBitmapFrameSink(TGifFrameList& frames) : FFrames(frames) {}
    ~TBitmapFrameSink() override {
        for (std::size_t i = 0; i < FMappings.size(); ++i)
            if (FMappings[i].Data) FFrames[i].FDisbitmap.Unmap(FMappings[i]);
    }
    TBitmapFrameSink(const TBitmapFrameSink&) = delete;
    TBitmapFrameSink& operator=(const TBitmapFrameSink&) = delete;

    TGifPixels AddFrame(const TGifFrameInfo& info, int width, int height) override {
        TGifFrameItem item;
        item.FDisposalMethod = info.DisposalMethod;
        item.FPos = {info.Left, info.Top};
        item.FTime = info.TimeMs;
        item.FDisbitmap = fw::TBitmap(width, height);
        // Room first, so that keeping the mapping cannot fail once it is made.
        if (FMappings.size() == FMappings.capacity())
            FMappings.reserve(std::max<std::size_t>(kInitialFrames, 2 * FMappings.size()));
        FFrames.push_back(std::move(item));

        fw::TBitmapData data;
        if (!FFrames.back().FDisbitmap.IsEmpty() &&
            !FFrames.back().FDisbitmap.Map(fw::TMapAccess::ReadWrite, data)) {
            FFrames.pop_back();
            throw fw::EBitmapError("A GIF frame's bitmap cannot be opened for writing");
        }
        FMappings.push_back(data);
        return {reinterpret_cast<std::uint32_t*>(data.Data),
                data.Pitch / std::ptrdiff_t(sizeof(std::uint32_t))};
    }
    std::uint64_t FrameOverheadBytes() const override { return TGifReader::FrameOverheadBytes; }

private:
    TGifFrameList& FFrames;
    std::vector<fw::TBitmapData> FMappings;
};

/// Error messages are built by appending: GCC 12 warns wrongly (-Wrestrict) about adding
/// strings to short literals in optimised builds.
std::string OpenErrorMessage(std::string_view what, std::string_view name, std::string_view reason) {
    std::string message(what);
    message += " \"";
    message += name;
    message += '"';
    message += reason;
    return message;
}

std::ifstream OpenFile(const std::string& fileName) {
    // Other processes may still write to the file meanwhile: POSIX has no share modes.
    std::ifstream file(fileName, std::ios::binary);
    if (!file.is_open())
        throw EGifOpenError(OpenErrorMessage("Cannot open GIF file", fileName,
                                             std::string(": ") + std::strerror(errno)));
    return file;
}
} // namespace

bool TGifReader::Read(std::istream& Stream, TGifFrameList& AFrameList) {
    if (!Check(Stream)) return false;
    AFrameList.clear();
    FGifVer = TGifVer::verUnknow;
    FPalette.clear();
    FInterlace = false;

    TGifStreamInfo info;
    bool complete = false;
    try {
        TBitmapFrameSink sink(AFrameList);
        TGifDecoder decoder(*Stream.rdbuf(), sink, FMemoryLimit, info);
        complete = decoder.Run();
    } catch (const std::exception&) {
        // Out of memory or a bitmap that cannot be made: the frames so far stay.
        complete = false;
    }
    FHeader = info.Header;
    FPalette = std::move(info.GlobalPalette);
    FInterlace = info.Interlace;
    FGifVer = info.GifVer;
    return complete;
}

bool TGifReader::Read(const std::string& FileName, TGifFrameList& AFrameList) {
    std::ifstream file = OpenFile(FileName);
    return Read(file, AFrameList);
}

bool TGifReader::ReadBuffer(std::span<const std::uint8_t> Bytes, TGifFrameList& AFrameList) {
    TSpanStreamBuf buffer(Bytes);
    std::istream stream(&buffer);
    return Read(stream, AFrameList);
}

bool TGifReader::ReadRes(std::string_view ResName, TGifFrameList& AFrameList) {
    const auto bytes = fw::FindResource(ResName);
    if (!bytes) throw EGifOpenError(OpenErrorMessage("Resource", ResName, " not found"));
    return ReadBuffer(*bytes, AFrameList);
}

bool TGifReader::ReadRes(int ResId, TGifFrameList& AFrameList) {
    std::string name(1, '#');
    name += std::to_string(ResId);
    return ReadRes(name, AFrameList);
}

bool TGifReader::Check(std::istream& Stream) {
    const std::istream::pos_type start = Stream.tellg();
    if (start == std::istream::pos_type(-1)) return false;
    std::array<std::uint8_t, TGIFHeader::Size> bytes;
    Stream.read(reinterpret_cast<char*>(bytes.data()), bytes.size());
    const bool complete = Stream.gcount() == std::streamsize(bytes.size());
    Stream.clear();
    Stream.seekg(start);
    if (!complete) return false;
    FHeader = TGIFHeader::Parse(bytes);
    return FHeader.IsValid();
}

bool TGifReader::Check(const std::string& FileName) {
    try {
        std::ifstream file = OpenFile(FileName);
        return Check(file);
    } catch (const EGifOpenError&) {
        return false;
    }
}

} // namespace kokit
