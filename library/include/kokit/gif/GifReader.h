#pragma once
// Decodes a GIF87a/GIF89a picture into fully composed frames: one logical-screen-sized
// bitmap per image of the file, each already showing everything visible while that frame
// is on screen, with its display time. A reader is made for one load and then dropped.

#include <kokit/gif/GifFormat.h>
#include <kokit/gif/GifFrameItem.h>

#include <cstdint>
#include <istream>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kokit {

/// A GIF file or resource that cannot be opened; the message names it and says why.
class EGifOpenError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TGifReader {
public:
    /// Composed frames take width × height × 4 bytes each. Reading stops (and answers
    /// false) before the frames read so far, the next one and the colour indices of the
    /// image being decoded would together pass the memory limit, so that a tiny file that
    /// announces a huge screen or countless frames cannot exhaust memory. Each frame also
    /// counts FrameOverheadBytes.
    static constexpr std::uint64_t DefaultMemoryLimit = std::uint64_t(512) << 20;
    /// What a frame costs beyond its pixels: its list entry, its bitmap object and image
    /// surface, and the reader's bookkeeping while it reads (about 850 bytes measured with
    /// glibc's allocator, rounded up).
    static constexpr std::uint64_t FrameOverheadBytes = 1024;

    TGifReader() = default;
    virtual ~TGifReader() = default;
    TGifReader(const TGifReader&) = delete;
    TGifReader& operator=(const TGifReader&) = delete;

    /// Reads the GIF that starts at the stream's current position into AFrameList. True
    /// when the trailer was reached. When the stream is not a GIF the list is left alone;
    /// otherwise it is emptied first, and on any other failure (the stream ends early,
    /// the memory limit, a frame that cannot be created) it keeps the frames read so far.
    virtual bool Read(std::istream& Stream, TGifFrameList& AFrameList);
    /// The same for a file. Throws EGifOpenError when it cannot be opened; a failure
    /// while reading answers false.
    virtual bool Read(const std::string& FileName, TGifFrameList& AFrameList);
    /// The same for a GIF held in memory.
    bool ReadBuffer(std::span<const std::uint8_t> Bytes, TGifFrameList& AFrameList);
    /// The same for a resource embedded into the program (see fw::FindResource). Throws
    /// EGifOpenError when there is no such resource.
    virtual bool ReadRes(std::string_view ResName, TGifFrameList& AFrameList);
    /// The resource numbered ResId, which is the one named "#" followed by the number in
    /// decimal (the way resource compilers name numbered resources), e.g. "#101".
    virtual bool ReadRes(int ResId, TGifFrameList& AFrameList);
    /// Whether the stream holds a GIF header at its current position, which is restored.
    /// The 13 bytes read are kept as Header (when there were 13).
    virtual bool Check(std::istream& Stream);
    /// The same for a file; a file that cannot be opened or read answers false.
    virtual bool Check(const std::string& FileName);

    const TGIFHeader& Header() const { return FHeader; }
    /// The global colour table of the last read (empty when the file has none).
    const TGifPalette& Palette() const { return FPalette; }
    int ScreenWidth() const { return FHeader.ScreenWidth; }
    int ScreenHeight() const { return FHeader.ScreenHeight; }
    /// Whether the last image read was interlaced.
    bool Interlace() const { return FInterlace; }
    int BitsPerPixel() const { return (FHeader.Packedbit & 7) + 1; }
    int Background() const { return FHeader.BackgroundColor; }
    /// The colour resolution the header declares; informational only.
    int Resolution() const { return ((FHeader.Packedbit >> 4) & 7) + 1; }
    TGifVer GifVer() const { return FGifVer; }

    std::uint64_t MemoryLimit() const { return FMemoryLimit; }
    void SetMemoryLimit(std::uint64_t value) { FMemoryLimit = value; }

private:
    TGIFHeader FHeader;
    TGifPalette FPalette;
    bool FInterlace = false;
    TGifVer FGifVer = TGifVer::verUnknow;
    std::uint64_t FMemoryLimit = DefaultMemoryLimit;
};

} // namespace kokit
