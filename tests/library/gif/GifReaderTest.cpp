/*
 * Checks TGifReader against GIF files assembled in memory by the test encoder, comparing decoded
 * frames pixel by pixel with the colours their palette indices should give. Most reads go through
 * ReadBytes, which wraps the bytes in a stream and keeps both the frames and Read's answer; that
 * answer is false for truncated, foreign or oversized input. Each frame's bitmap is expected to
 * cover the whole logical screen as it looks after that frame's image. Transparency and the
 * disposal methods therefore show up as colours left from earlier frames or from the background.
 * Later tests push the LZW decoder to a full code table, damage and cut the data, and check the
 * memory limit, stream positions, files and resources.
 */
#include "GifTestEncoder.h"

#include <kokit/framework/Resources.h>
#include <kokit/gif/GifReader.h>

#include <gtest/gtest.h>

#include <malloc.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

using namespace kokit;
using namespace kokit::test;

namespace {
// These are the encoder palette colours and the opaque pixels GetPixel is expected to return for
// them. kClear is what an undrawn, fully transparent pixel reads as.
constexpr TRgb kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlue{0, 0, 255}, kWhite{255, 255, 255};
constexpr fw::TAlphaColor kRedPixel = 0xFFFF0000, kGreenPixel = 0xFF00FF00,
                          kBluePixel = 0xFF0000FF, kWhitePixel = 0xFFFFFFFF, kClear = 0;
const std::vector<TRgb> kFourColors{kRed, kGreen, kBlue, kWhite};

TGifTestImage Solid(int left, int top, int width, int height, std::uint8_t index) {
    TGifTestImage image;
    image.Left = left;
    image.Top = top;
    image.Width = width;
    image.Height = height;
    // Width × height is multiplied as size_t, so a large image's index count does not overflow
    // int.
    image.Indices.assign(std::size_t(width) * std::size_t(height), index);
    return image;
}

// TRead pairs Read's answer with the frames it produced.
struct TRead {
    bool Complete = false;
    TGifFrameList Frames;
};

TRead ReadBytes(const std::string& bytes, TGifReader& reader) {
    std::istringstream stream(bytes);
    TRead result;
    // Frames read before a failure stay in the list, which is how the truncation tests count them.
    result.Complete = reader.Read(stream, result.Frames);
    return result;
}

TRead ReadBytes(const std::string& bytes) {
    TGifReader reader;
    return ReadBytes(bytes, reader);
}

/// The frame's pixels as straight colours, row by row.
std::vector<fw::TAlphaColor> Pixels(const TGifFrameItem& frame) {
    // Pixels come in row-major order: for a 2 × 1 frame, element 0 is the left pixel.
    std::vector<fw::TAlphaColor> pixels;
    for (int y = 0; y < frame.FDisbitmap.Height(); ++y)
        for (int x = 0; x < frame.FDisbitmap.Width(); ++x)
            pixels.push_back(frame.FDisbitmap.GetPixel(x, y));
    return pixels;
}

using TPixels = std::vector<fw::TAlphaColor>;
} // namespace

TEST(GifReader, ReadsASingleImageGif87aAndItsHeader) {
    TGifTestImage image = Solid(0, 0, 2, 2, 0);
    image.Indices = {0, 1, 2, 3};
    const std::string bytes =
        TGifTestEncoder(2, 2, "87a").GlobalPalette(kFourColors).Image(image).Bytes();

    TGifReader reader;
    const TRead read = ReadBytes(bytes, reader);
    ASSERT_TRUE(read.Complete);
    ASSERT_EQ(read.Frames.size(), 1u);
    const TGifFrameItem& frame = read.Frames[0];
    // Without a graphic control extension the frame has no delay and disposal 0.
    EXPECT_EQ(frame.FTime, 0);
    EXPECT_EQ(frame.FDisposalMethod, 0);
    EXPECT_EQ(frame.FPos, (TGifPoint{0, 0}));
    EXPECT_EQ(Pixels(frame), (TPixels{kRedPixel, kGreenPixel, kBluePixel, kWhitePixel}));

    EXPECT_EQ(reader.GifVer(), TGifVer::ver87a);
    EXPECT_EQ(reader.ScreenWidth(), 2);
    EXPECT_EQ(reader.ScreenHeight(), 2);
    EXPECT_EQ(reader.BitsPerPixel(), 2);
    EXPECT_EQ(reader.Resolution(), 8);
    EXPECT_EQ(reader.Background(), 0);
    EXPECT_FALSE(reader.Interlace());
    ASSERT_EQ(reader.Palette().size(), 4u);
    EXPECT_EQ(reader.Palette()[2], (TInternalColor{255, 0, 0, 255})); // B, G, R, A
    EXPECT_EQ(reader.Palette()[2].Color(), kBluePixel);
}

TEST(GifReader, LocalTablesWithoutAGlobalTable) {
    TGifTestImage first = Solid(0, 0, 2, 1, 1);
    first.LocalPalette = {kRed, kGreen};
    TGifTestImage second = Solid(0, 0, 1, 1, 1);
    second.LocalPalette = {kWhite, kBlue};
    const std::string bytes = TGifTestEncoder(2, 1).Image(first).Image(second).Bytes();

    TGifReader reader;
    const TRead read = ReadBytes(bytes, reader);
    ASSERT_TRUE(read.Complete);
    ASSERT_EQ(read.Frames.size(), 2u);
    // With no version given, the reader reports 89a, unlike the explicit "87a" above.
    EXPECT_EQ(reader.GifVer(), TGifVer::ver89a);
    EXPECT_TRUE(reader.Palette().empty());
    EXPECT_EQ(Pixels(read.Frames[0]), (TPixels{kGreenPixel, kGreenPixel}));
    // In frame 1's own table index 1 is blue. Its 1 × 1 image leaves pixel 1 with frame 0's green.
    EXPECT_EQ(Pixels(read.Frames[1]), (TPixels{kBluePixel, kGreenPixel}));
}

TEST(GifReader, InterlacedImagesPaintEveryRowOnceInItsPlace) {
    // Heights 1, 3, 5, 9 and 17 make the interlace passes end on different rows. Each row has its
    // own red level 10y + 5, so a misplaced row shows.
    for (const int height : {1, 3, 5, 9, 17}) {
        SCOPED_TRACE(height);
        std::vector<TRgb> palette;
        TGifTestImage image = Solid(0, 0, 2, height, 0);
        for (int y = 0; y < height; ++y) {
            palette.push_back({std::uint8_t(10 * y + 5), 0, 0});
            image.Indices[2 * y] = image.Indices[2 * y + 1] = std::uint8_t(y);
        }
        image.Interlaced = true;
        // Up to 17 palette indices are coded, and 17 exceeds the 16 that 4 bits can give, so the
        // minimum code size is 5.
        image.MinCodeSize = 5;
        TGifReader reader;
        const TRead read =
            ReadBytes(TGifTestEncoder(2, height).GlobalPalette(palette).Image(image).Bytes(), reader);
        ASSERT_TRUE(read.Complete);
        EXPECT_TRUE(reader.Interlace());
        for (int y = 0; y < height; ++y)
            EXPECT_EQ(read.Frames[0].FDisbitmap.GetPixel(1, y), fw::MakeColor(std::uint8_t(10 * y + 5), 0, 0))
                << "row " << y;
    }
}

TEST(GifReader, ImagesAreClippedToTheScreen) {
    // On a 3 × 2 screen an image at (3, 2) lies wholly past both edges. The 2 × 2 image at (2, 1)
    // has only its top-left pixel on screen, which is the last pixel in row-major order.
    TGifTestImage outside = Solid(3, 2, 1, 1, 2);
    TGifTestImage overlapping = Solid(2, 1, 2, 2, 1);
    const std::string bytes =
        TGifTestEncoder(3, 2).GlobalPalette(kFourColors).Image(outside).Image(overlapping).Bytes();
    const TRead read = ReadBytes(bytes);
    ASSERT_TRUE(read.Complete);
    ASSERT_EQ(read.Frames.size(), 2u);
    EXPECT_EQ(Pixels(read.Frames[0]), TPixels(6, kRedPixel)); // only the background
    EXPECT_EQ(Pixels(read.Frames[1]),
              (TPixels{kRedPixel, kRedPixel, kRedPixel, kRedPixel, kRedPixel, kGreenPixel}));
}

TEST(GifReader, TransparentPixelsShowThePreviousFrameKeptByDisposal1) {
    TGifTestImage first = Solid(0, 0, 2, 1, 1);
    TGifTestImage second = Solid(0, 0, 2, 1, 2);
    // Pixel 1 is transparent, so frame 0's green shows through; the delay of 5 hundredths reads
    // back as 50 ms.
    second.Indices = {2, 3}; // 3 is transparent
    const std::string bytes = TGifTestEncoder(2, 1)
                                  .GlobalPalette(kFourColors)
                                  .Control(1, 5)
                                  .Image(first)
                                  .Control(1, 0, 3)
                                  .Image(second)
                                  .Bytes();
    const TRead read = ReadBytes(bytes);
    ASSERT_TRUE(read.Complete);
    ASSERT_EQ(read.Frames.size(), 2u);
    EXPECT_EQ(read.Frames[0].FTime, 50);
    EXPECT_EQ(read.Frames[0].FDisposalMethod, 1);
    EXPECT_EQ(Pixels(read.Frames[1]), (TPixels{kBluePixel, kGreenPixel}));
}

// Each case: three frames of a 3 × 1 screen over a red (index 0) background; frame k
// paints pixel k in colour k + 1 with the given disposal method. Expected: frame 2.
struct TDisposalCase {
    const char* Name;
    int Disposal0, Disposal1;
    TPixels Frame2;
};

TEST(GifReader, DisposalMethodsDecideWhatTheNextFrameStartsFrom) {
    const TDisposalCase cases[] = {
        {"keep, keep", 1, 1, {kGreenPixel, kBluePixel, kWhitePixel}},
        {"unspecified acts as keep", 0, 0, {kGreenPixel, kBluePixel, kWhitePixel}},
        // The whole screen is cleared, not only the previous image's rectangle.
        {"keep, background", 1, 2, {kRedPixel, kRedPixel, kWhitePixel}},
        // Back to what the screen showed before frame 1: frame 0.
        {"keep, previous", 1, 3, {kGreenPixel, kRedPixel, kWhitePixel}},
        // Frame 1 started from a cleared screen, so restoring goes back to that.
        {"background, previous", 2, 3, {kRedPixel, kRedPixel, kWhitePixel}},
        // Both vanish: the screen as it was before frame 0.
        {"previous, previous", 3, 3, {kRedPixel, kRedPixel, kWhitePixel}},
        // A reserved method leaves no picture to build on: frame 2 stays empty.
        {"keep, reserved", 1, 5, {kClear, kClear, kClear}},
    };
    // Trace for "keep, previous": frame 0 leaves green on pixel 0, frame 1's blue is undone back
    // to frame 0's screen, and frame 2 adds white, giving green, red, white.
    for (const TDisposalCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TGifTestEncoder encoder(3, 1);
        encoder.GlobalPalette(kFourColors);
        // The third frame's disposal is never applied, since no frame follows it.
        const int disposals[] = {c.Disposal0, c.Disposal1, 0};
        for (int k = 0; k < 3; ++k)
            encoder.Control(disposals[k]).Image(Solid(k, 0, 1, 1, std::uint8_t(k + 1)));
        const TRead read = ReadBytes(encoder.Bytes());
        ASSERT_TRUE(read.Complete);
        ASSERT_EQ(read.Frames.size(), 3u);
        EXPECT_EQ(read.Frames[1].FDisposalMethod, c.Disposal1);
        // Only frame 2 is checked; it shows what frame 1's disposal left, plus the white pixel 2.
        EXPECT_EQ(Pixels(read.Frames[2]), c.Frame2);
    }
}

TEST(GifReader, RestoringAClearedScreenBringsBackTheColourItWasClearedTo) {
    // Index 0 is red; frame 0 (disposal 3) clears the 2 × 1 screen to red and paints pixel
    // 0. Frame 1 paints pixel 1 and makes index 0 transparent, or brings its own palette:
    // pixel 0 shows the red screen again, not frame 1's idea of the background.
    const std::vector<TRgb> localPalette{kBlue, kWhite};
    struct TCase {
        const char* Name;
        std::optional<std::uint8_t> Transparent1;
        std::vector<TRgb> Palette1;
    };
    const TCase cases[] = {{"index 0 transparent in frame 1", 0, {}},
                           {"frame 1 with a local palette", {}, localPalette}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TGifTestImage second = Solid(1, 0, 1, 1, 1);
        second.LocalPalette = c.Palette1;
        const std::string bytes = TGifTestEncoder(2, 1)
                                      .GlobalPalette(kFourColors)
                                      .Control(3)
                                      .Image(Solid(0, 0, 1, 1, 2))
                                      .Control(0, 0, c.Transparent1)
                                      .Image(second)
                                      .Bytes();
        const TRead read = ReadBytes(bytes);
        ASSERT_EQ(read.Frames.size(), 2u);
        EXPECT_EQ(Pixels(read.Frames[0]), (TPixels{kBluePixel, kRedPixel}));
        EXPECT_EQ(Pixels(read.Frames[1])[0], kRedPixel);
    }
}

TEST(GifReader, ImagesWithoutTheirOwnExtensionInheritTheLastOne) {
    const std::string bytes = TGifTestEncoder(1, 1)
                                  .GlobalPalette(kFourColors)
                                  .Control(2, 7)
                                  .Image(Solid(0, 0, 1, 1, 1))
                                  .Image(Solid(0, 0, 1, 1, 2))
                                  .Bytes();
    const TRead read = ReadBytes(bytes);
    ASSERT_EQ(read.Frames.size(), 2u);
    // The second image has no Control of its own, yet it carries the first one's 70 ms and
    // disposal 2.
    EXPECT_EQ(read.Frames[1].FTime, 70);
    EXPECT_EQ(read.Frames[1].FDisposalMethod, 2);
}

TEST(GifReader, TransparencyAndBackgroundIndices) {
    struct TCase {
        const char* Name;
        std::uint8_t Background;
        std::optional<std::uint8_t> Transparent; // with a graphic control extension
        bool WithExtension;
        TPixels Frame; // a 2 × 1 image of indices 1, 2
    };
    const TCase cases[] = {
        {"no extension: background index 0 is opaque", 0, {}, false, {kGreenPixel, kBluePixel}},
        // Without an extension a background index other than 0 marks transparency.
        {"no extension: background index 2 is transparent", 2, {}, false, {kGreenPixel, kClear}},
        {"extension without transparency", 2, {}, true, {kGreenPixel, kBluePixel}},
        {"transparent index 1 over background 3", 3, 1, true, {kWhitePixel, kBluePixel}},
        // Indices beyond the 4-entry palette have no colour: nothing to clear to or hide.
        {"transparent index beyond the palette", 0, 200, true, {kGreenPixel, kBluePixel}},
        {"background beyond the palette", 9, 1, true, {kClear, kBluePixel}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TGifTestEncoder encoder(2, 1);
        encoder.GlobalPalette(kFourColors).Background(c.Background);
        // Cases without an extension write no Control, so only the background index can mark
        // transparency.
        if (c.WithExtension) encoder.Control(0, 0, c.Transparent);
        TGifTestImage image = Solid(0, 0, 2, 1, 1);
        image.Indices = {1, 2};
        // With index 1 transparent, pixel 0 shows the screen's background, which is white index 3.
        // With the background beyond the palette the screen starts clear, so the same pixel reads
        // kClear.
        const TRead read = ReadBytes(encoder.Image(image).Bytes());
        ASSERT_EQ(read.Frames.size(), 1u);
        EXPECT_EQ(Pixels(read.Frames[0]), c.Frame);
    }
}

TEST(GifReader, PixelIndicesBeyondThePaletteDrawNothing) {
    TGifTestImage image = Solid(0, 0, 2, 1, 1);
    // With only two palette entries, index 6 draws nothing, and pixel 1 keeps the red of
    // background index 0.
    image.Indices = {1, 6};
    // A minimum code size of 3 lets index 6 be coded.
    image.MinCodeSize = 3;
    const std::string bytes = TGifTestEncoder(2, 1).GlobalPalette({kRed, kGreen}).Image(image).Bytes();
    const TRead read = ReadBytes(bytes);
    ASSERT_EQ(read.Frames.size(), 1u);
    EXPECT_EQ(Pixels(read.Frames[0]), (TPixels{kGreenPixel, kRedPixel}));
}

TEST(GifReader, ExtensionsAreSkippedAndTheLoopCountIsNotKept) {
    const std::string bytes = TGifTestEncoder(1, 1)
                                  .GlobalPalette(kFourColors)
                                  .LoopCount(3)
                                  .Comment(std::string(300, ',')) // separators inside data
                                  .Raw({0x21, 0x01, 2, ';', ';', 1, ',', 0}) // plain text
                                  .Image(Solid(0, 0, 1, 1, 1))
                                  .Image(Solid(0, 0, 1, 1, 2))
                                  .Bytes();
    const TRead read = ReadBytes(bytes);
    // Both images still arrive after the comment and plain-text extensions.
    ASSERT_TRUE(read.Complete);
    ASSERT_EQ(read.Frames.size(), 2u);
    EXPECT_EQ(Pixels(read.Frames[1]), TPixels{kBluePixel});
}

/// Noise over indices 0-2 that fills the 4096-code table several times over.
std::vector<std::uint8_t> Noise(std::size_t count) {
    // A fixed seed makes the noise, and so the code tables, the same on every run.
    std::mt19937 random(7);
    std::vector<std::uint8_t> indices(count);
    for (auto& index : indices) index = std::uint8_t(random() % 3);
    return indices;
}

TEST(GifReader, FullCodeTablesDecodeExactly) {
    // Without clear codes the coder keeps using its full table. To make it use the last
    // code too, the noise is followed by the string that code stands for, fenced by an
    // index the noise never uses so that coding starts and ends right there.
    std::vector<std::uint8_t> indices = Noise(40000);
    TLzwStats stats;
    // This first encoding only measures: with no clear codes it yields the string behind the final
    // code.
    LzwEncode(indices, 2, {false, false}, &stats);
    ASSERT_FALSE(stats.LastCodeString.empty());
    indices.push_back(3);
    indices.insert(indices.end(), stats.LastCodeString.begin(), stats.LastCodeString.end());
    constexpr int kWidth = 200;
    // Pads with index 3 to whole 200-pixel rows. The +1 adds a full row even when the size is
    // already a multiple of 200.
    indices.resize((indices.size() / kWidth + 1) * kWidth, 3);
    const int height = int(indices.size()) / kWidth;

    struct TCase {
        const char* Name;
        TLzwOptions Options;
    };
    const TCase cases[] = {
        {"clear code whenever the table is full", {true, true}},
        {"no clear code at all", {false, false}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TGifTestImage image = Solid(0, 0, kWidth, height, 0);
        image.Indices = indices;
        image.Lzw = c.Options;
        const std::string bytes = TGifTestEncoder(kWidth, height)
                                      .GlobalPalette(kFourColors)
                                      .Image(image, &stats)
                                      .Bytes();
        // A 12-bit maximum width means the 4096-code table was reached.
        EXPECT_EQ(stats.MaxWidth, 12);
        if (!c.Options.ClearWhenFull) {
            EXPECT_EQ(stats.ClearCodes, 0);
            // Without clear codes, the last code must still be used while the table is full.
            EXPECT_GT(stats.LastCodeUsesWhenFull, 0);
        }
        const TRead read = ReadBytes(bytes);
        ASSERT_TRUE(read.Complete);
        const TPixels pixels = Pixels(read.Frames[0]);
        const fw::TAlphaColor colors[] = {kRedPixel, kGreenPixel, kBluePixel, kWhitePixel};
        std::size_t wrong = 0;
        // Counts every pixel whose colour differs from its index's palette colour.
        for (std::size_t i = 0; i < pixels.size(); ++i) wrong += pixels[i] != colors[indices[i]];
        EXPECT_EQ(wrong, 0u);
    }
}

TEST(GifReader, DamagedImageDataKeepsWhatDecodedAndIndexZeroElsewhere) {
    // A 4 × 1 image whose data holds only the codes of its first two pixels.
    const std::vector<std::uint8_t> codes = LzwEncode({1, 2}, 2);
    std::vector<std::uint8_t> raw{',', 0, 0, 0, 0, 4, 0, 1, 0, 0, 2, std::uint8_t(codes.size())};
    raw.insert(raw.end(), codes.begin(), codes.end());
    raw.push_back(0);
    // The cut-off data still counts as a complete read.
    const TRead read = ReadBytes(TGifTestEncoder(4, 1).GlobalPalette(kFourColors).Raw(raw).Bytes());
    ASSERT_TRUE(read.Complete);
    // Indices 1 and 2 decode to green and blue; the two pixels with no data get index 0's red.
    EXPECT_EQ(Pixels(read.Frames[0]), (TPixels{kGreenPixel, kBluePixel, kRedPixel, kRedPixel}));
}

TEST(GifReader, AStreamCutShortAnswersFalseAndKeepsTheFramesRead) {
    TGifTestEncoder encoder(2, 2);
    encoder.GlobalPalette(kFourColors).Image(Solid(0, 0, 2, 2, 1)).Image(Solid(0, 0, 2, 2, 2));
    const std::string whole = encoder.Bytes();
    const std::string noTrailer = encoder.BytesWithoutTrailer();
    struct TCase {
        const char* Name;
        std::string Bytes;
        std::size_t Frames;
    };
    const TCase cases[] = {
        {"before the trailer", noTrailer, 2},
        {"inside the second image's data", whole.substr(0, whole.size() - 3), 2},
        {"inside the second descriptor", whole.substr(0, noTrailer.find(',', 30) + 4), 1},
        {"inside the global colour table", whole.substr(0, 16), 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const TRead read = ReadBytes(c.Bytes);
        // Even a file missing only its trailer, with both frames whole, is an incomplete read. A
        // cut inside the global colour table leaves no frame at all.
        EXPECT_FALSE(read.Complete);
        EXPECT_EQ(read.Frames.size(), c.Frames);
    }
}

TEST(GifReader, SomethingElseThanAGifLeavesTheListAlone) {
    for (const std::string& bytes : {std::string("\x89PNG\r\n\x1a\n0000000000", 18),
                                    std::string("GIF88a") + std::string(20, '\0'),
                                    std::string("GIF89"), std::string()}) {
        // The list starts with one frame, which must survive each failed read.
        TGifFrameList frames(1);
        std::istringstream stream(bytes);
        TGifReader reader;
        EXPECT_FALSE(reader.Read(stream, frames));
        EXPECT_EQ(frames.size(), 1u);
        EXPECT_EQ(reader.GifVer(), TGifVer::verUnknow);
    }
}

TEST(GifReader, FramesBeyondTheMemoryLimitAreRefused) {
    // A 36-byte file that announces a 65535 × 65535 screen: 16 GiB for its one frame.
    const std::string huge =
        TGifTestEncoder(65535, 65535).GlobalPalette({kRed, kGreen}).Image(Solid(0, 0, 1, 1, 1)).Bytes();
    const TRead hugeRead = ReadBytes(huge);
    EXPECT_FALSE(hugeRead.Complete);
    EXPECT_TRUE(hugeRead.Frames.empty());

    // An image far larger than its screen counts too: its indices are decoded in full.
    const std::string bigImage = TGifTestEncoder(1, 1).Raw({',', 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0, 2, 0}).Bytes();
    // The image claims far more indices than the 1 × 1 screen holds, and that alone breaks the
    // default limit.
    EXPECT_FALSE(ReadBytes(bigImage).Complete);

    // Many small frames stop at the limit, keeping those that fit.
    TGifTestEncoder many(10, 10);
    many.GlobalPalette(kFourColors);
    for (int i = 0; i < 20; ++i) many.Image(Solid(0, 0, 10, 10, 1));
    TGifReader reader;
    // Five frames cost 5 × frameCost. The 99 spare bytes are one short of the fifth frame's 100
    // indices, so reading stops after four.
    const std::uint64_t frameCost = 10 * 10 * 4 + TGifReader::FrameOverheadBytes;
    reader.SetMemoryLimit(5 * frameCost + 99);
    const TRead read = ReadBytes(many.Bytes(), reader);
    EXPECT_FALSE(read.Complete);
    EXPECT_EQ(read.Frames.size(), 4u); // the fifth would leave no room for its indices
    reader.SetMemoryLimit(TGifReader::DefaultMemoryLimit);
    // Back at the default limit, the same reader takes all 20 frames.
    EXPECT_EQ(ReadBytes(many.Bytes(), reader).Frames.size(), 20u);
}

TEST(GifReader, CheckReadsTheHeader) {
    // The encoded file has a header and colour table but no image, and Check accepts it.
    std::istringstream gif(TGifTestEncoder(7, 5, "87a").GlobalPalette(kFourColors).Background(2).Bytes());
    TGifReader reader;
    ASSERT_TRUE(reader.Check(gif));
    EXPECT_EQ(reader.ScreenWidth(), 7);
    EXPECT_EQ(reader.ScreenHeight(), 5);
    EXPECT_EQ(reader.Background(), 2);
    EXPECT_EQ(reader.BitsPerPixel(), 2);
    EXPECT_EQ(std::string(reader.Header().Version.data(), 3), "87a");
}

TEST(GifReader, MemoryLimitCountsWhatEachFrameReallyCosts) {
    // 500 one-pixel frames make the per-frame cost dominate the heap growth.
    constexpr int FrameCount = 500;
    TGifTestEncoder many(1, 1);
    many.GlobalPalette(kFourColors);
    for (int i = 0; i < FrameCount; ++i) many.Image(Solid(0, 0, 1, 1, 1));
    std::istringstream stream(many.Bytes());
    TGifReader reader;
    TGifFrameList frames;
    // mallinfo2's uordblks counts heap bytes in use, so the difference across Read approximates
    // what the frame list holds.
    const std::size_t before = mallinfo2().uordblks;
    ASSERT_TRUE(reader.Read(stream, frames));
    const std::size_t after = mallinfo2().uordblks;
    // With no growth measured the comparison would mean nothing, so the test is skipped.
    if (after <= before) GTEST_SKIP() << "this allocator keeps no statistics";
    const std::size_t perFrame = (after - before) / FrameCount;
    // A 1 × 1 frame's 4 pixel bytes plus FrameOverheadBytes is the per-frame cost the memory test
    // above charges.
    EXPECT_LE(perFrame, 4 + TGifReader::FrameOverheadBytes) << "bytes per 1 x 1 frame";
}

TEST(GifReader, ReadsAndChecksFromTheStreamsCurrentPosition) {
    const std::string gif = TGifTestEncoder(1, 1).GlobalPalette(kFourColors).Image(Solid(0, 0, 1, 1, 3)).Bytes();
    std::istringstream stream("prefix" + gif);
    // The GIF starts after the 6-byte "prefix".
    stream.seekg(6);
    TGifReader reader;
    EXPECT_TRUE(reader.Check(stream));
    // Check puts the stream back where it found it, so Read can start from the same place.
    EXPECT_EQ(stream.tellg(), 6);
    TGifFrameList frames;
    EXPECT_TRUE(reader.Read(stream, frames));
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(Pixels(frames[0]), TPixels{kWhitePixel});
}

TEST(GifReader, FilesAndResources) {
    const std::string gif = TGifTestEncoder(1, 1).GlobalPalette(kFourColors).Image(Solid(0, 0, 1, 1, 2)).Bytes();
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("kokit_gif_reader_" + std::to_string(::getpid()) + ".gif");
    std::ofstream(path, std::ios::binary) << gif;
    const std::string missing = (path.parent_path() / "no_such_file.gif").string();

    TGifReader reader;
    TGifFrameList frames;
    EXPECT_TRUE(reader.Check(path.string()));
    EXPECT_FALSE(reader.Check(missing));
    EXPECT_TRUE(reader.Read(path.string(), frames));
    EXPECT_EQ(frames.size(), 1u);
    // A missing file makes Check answer false, but makes Read throw EGifOpenError.
    EXPECT_THROW(reader.Read(missing, frames), EGifOpenError);
    std::filesystem::remove(path);

    static const std::string resource = gif; // resources live as long as the program
    const auto* data = reinterpret_cast<const unsigned char*>(resource.data());
    // The same data is registered by name and as "#4242", which ReadRes(4242) finds.
    static const fw::TResourceEntry entries[] = {{"test/gif-reader.gif", data, resource.size()},
                                                 {"#4242", data, resource.size()}};
    static const fw::TResourceRegistrar registrar(entries, 2);
    frames.clear();
    EXPECT_TRUE(reader.ReadRes("test/gif-reader.gif", frames));
    EXPECT_EQ(frames.size(), 1u);
    frames.clear();
    EXPECT_TRUE(reader.ReadRes(4242, frames));
    // Index 2 in the encoded image reads back as blue through the id lookup.
    EXPECT_EQ(Pixels(frames[0]), TPixels{kBluePixel});
    EXPECT_THROW(reader.ReadRes("test/missing.gif", frames), EGifOpenError);
    // No entry exists for 4243, so the id lookup throws just as a missing name does.
    EXPECT_THROW(reader.ReadRes(4243, frames), EGifOpenError);
}
