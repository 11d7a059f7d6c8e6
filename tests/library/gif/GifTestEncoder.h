#pragma once
// A small GIF writer for the tests: every byte of the output is known, so each case can
// build exactly the file it needs (odd palettes, interlacing, disposal methods, a full
// code table without clear codes, cut streams).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kokit::test {

struct TRgb {
    std::uint8_t R = 0, G = 0, B = 0;
};

struct TLzwOptions {
    bool ClearAtStart = true;
    /// Emit a clear code when the table is full; otherwise keep coding with the full table.
    bool ClearWhenFull = true;
};

/// What the LZW coder did, so that a test can prove it reached the case it is about.
struct TLzwStats {
    int Codes = 0;
    int MaxWidth = 0;
    int ClearCodes = 0;
    /// Times the last table code (4095) was emitted after the table had filled up.
    int LastCodeUsesWhenFull = 0;
    /// The indices that code 4095 stood for when the table first filled up.
    std::vector<std::uint8_t> LastCodeString;
};

struct TGifTestImage {
    int Left = 0, Top = 0, Width = 1, Height = 1;
    /// Width × Height indices, rows top to bottom (the writer interlaces them itself).
    std::vector<std::uint8_t> Indices;
    std::vector<TRgb> LocalPalette; // written when not empty
    bool Interlaced = false;
    int MinCodeSize = 2;
    TLzwOptions Lzw;
};

/// Codes indices with variable-length LZW, least significant bit first.
std::vector<std::uint8_t> LzwEncode(const std::vector<std::uint8_t>& indices, int minCodeSize,
                                    const TLzwOptions& options = {}, TLzwStats* stats = nullptr);

class TGifTestEncoder {
public:
    TGifTestEncoder(int screenWidth, int screenHeight, const std::string& version = "89a");

    /// Colour tables are padded with black to the next power of two (at least 2).
    TGifTestEncoder& GlobalPalette(const std::vector<TRgb>& colors);
    TGifTestEncoder& Background(std::uint8_t index);
    /// A graphic control extension; the delay is in hundredths of a second.
    TGifTestEncoder& Control(int disposal, int delayCs = 0,
                             std::optional<std::uint8_t> transparentIndex = {});
    TGifTestEncoder& LoopCount(int count);
    TGifTestEncoder& Comment(const std::string& text);
    TGifTestEncoder& Image(const TGifTestImage& image, TLzwStats* stats = nullptr);
    /// Raw bytes appended as they are.
    TGifTestEncoder& Raw(const std::vector<std::uint8_t>& bytes);

    /// The file, ending with the trailer.
    std::string Bytes() const;
    /// The file without the trailer.
    std::string BytesWithoutTrailer() const;

private:
    void PutSubBlocks(const std::vector<std::uint8_t>& data);

    int FScreenWidth, FScreenHeight;
    std::string FVersion;
    std::vector<TRgb> FGlobalPalette;
    std::uint8_t FBackground = 0;
    std::vector<std::uint8_t> FBody;
};

} // namespace kokit::test
