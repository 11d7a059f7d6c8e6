/*
 * Tests for TBitmap. They cover pixel access through Map and Unmap, change notification, the
 * canvas bound to a bitmap, PNG and JPEG round trips, EXIF orientation, and reading BMP and GIF.
 * They also cover rotation, resizing, thumbnails, size limits, and rejection of malformed input.
 * Pictures are built pixel by pixel with TBitmapData between a Map and its Unmap, or filled whole
 * with Clear through the Filled helper. Lossy formats and premultiplied storage are checked with
 * EXPECT_COLOR_NEAR tolerances instead of exact equality.
 */
#include <kokit/framework/Bitmap.h>
#include <kokit/framework/Canvas.h>

#include "GraphicsTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace kokit::fw {
namespace {

using test::MakeBmp;

// Half alpha, so premultiplication changes the stored bytes; Teal is opaque, so it survives every
// format unchanged.
constexpr TAlphaColor HalfRed = 0x80FF0000;
constexpr TAlphaColor Teal = 0xFF008080;

/// 2 × 1 GIF: a red pixel and a pixel whose index the graphics control block marks
/// transparent.
// clang-format off
const std::vector<std::uint8_t> TwoPixelGif{
    'G', 'I', 'F', '8', '9', 'a', 2, 0, 1, 0, 0x80, 0, 0, // screen 2×1, 2-colour table
    0xFF, 0x00, 0x00, 0x00, 0x00, 0xFF,                   // red, blue
    0x21, 0xF9, 4, 0x01, 0, 0, 1, 0,                      // index 1 is transparent
    0x2C, 0, 0, 0, 0, 2, 0, 1, 0, 0,                      // frame at 0,0 size 2×1
    2, 2, 0x44, 0x0A, 0,                                  // LZW: clear, 0, 1, end
    0x3B};
// clang-format on

TBitmap Filled(int width, int height, TAlphaColor color) {
    TBitmap bitmap(width, height);
    bitmap.Clear(color);
    return bitmap;
}

TEST(BitmapTest, PixelAccessConvertsBetweenStraightAndPremultiplied) {
    TBitmap bitmap(3, 2);
    TBitmapData data;
    // Writes only reach the bitmap between a successful Map and the matching Unmap.
    ASSERT_TRUE(bitmap.Map(TMapAccess::Write, data));
    data.SetPixel(1, 1, HalfRed);
    data.SetPixel(5, 5, HalfRed); // outside: ignored
    // Storage is premultiplied: red 0xFF scaled by alpha 0x80/0xFF gives 0x80, so 0x80FF0000 is
    // stored as 0x80800000.
    EXPECT_EQ(data.Scanline(1)[1], 0x80800000u) << "stored premultiplied";
    bitmap.Unmap(data);

    // GetPixel converts back to straight alpha, which may round by one step, hence the tolerance
    // of 1.
    EXPECT_COLOR_NEAR(bitmap.GetPixel(1, 1), HalfRed, 1);
    EXPECT_EQ(bitmap.GetPixel(0, 0), TAlphaColors::Null);
    EXPECT_EQ(bitmap.GetPixel(-1, 7), TAlphaColors::Null);
    // A default-constructed bitmap has no pixels, so even a read mapping fails.
    TBitmap empty;
    EXPECT_FALSE(empty.Map(TMapAccess::Read, data));
}

TEST(BitmapTest, ReportsChangesButNotReads) {
    TBitmap bitmap(4, 4);
    int changes = 0;
    bitmap.OnChange = [&] { ++changes; };
    TBitmapData data;
    // A Read mapping must not fire OnChange.
    bitmap.Map(TMapAccess::Read, data);
    bitmap.Unmap(data);
    EXPECT_EQ(changes, 0);
    bitmap.Map(TMapAccess::ReadWrite, data);
    bitmap.Unmap(data);
    bitmap.Clear(Teal);
    bitmap.Rotate(1);
    if (bitmap.Canvas().BeginScene()) bitmap.Canvas().EndScene();
    // Four notifications: the ReadWrite mapping, Clear, Rotate and the finished scene.
    EXPECT_EQ(changes, 4);
    // Copying takes the pixels but leaves OnChange empty in the copy.
    TBitmap copy(bitmap);
    EXPECT_FALSE(copy.OnChange) << "the handler stays with its bitmap";
}

TEST(BitmapTest, CanvasFollowsTheBitmapThroughSizeChanges) {
    TBitmap bitmap(2, 2);
    TCanvas& canvas = bitmap.Canvas();
    // The canvas reference taken before SetSize must draw into the resized 10×10 surface.
    bitmap.SetSize(10, 10);
    ASSERT_TRUE(canvas.BeginScene());
    canvas.Fill().SetColor(Teal);
    canvas.FillRect(TRectF(0, 0, 10, 10), 1);
    canvas.EndScene();
    EXPECT_EQ(bitmap.GetPixel(9, 9), Teal);
}

TEST(BitmapTest, PngRoundTripKeepsTranslucentPixels) {
    TBitmap original(3, 1);
    TBitmapData data;
    original.Map(TMapAccess::Write, data);
    data.SetPixel(0, 0, HalfRed);
    data.SetPixel(1, 0, Teal);
    original.Unmap(data);

    TBitmap loaded;
    // Pixel 2 is never written, so it checks that a new bitmap starts transparent and that PNG
    // keeps that alpha.
    loaded.LoadFromMemory(original.SaveToMemory(TImageFormat::Png));
    ASSERT_EQ(loaded.Width(), 3);
    EXPECT_COLOR_NEAR(loaded.GetPixel(0, 0), HalfRed, 1);
    EXPECT_EQ(loaded.GetPixel(1, 0), Teal);
    EXPECT_EQ(loaded.GetPixel(2, 0), TAlphaColors::Null);
}

// JPEG has no alpha, so the transparent top-left 8×8 block is expected to come back white.
TEST(BitmapTest, JpegRoundTripIsCloseAndPutsTransparencyOnWhite) {
    TBitmap original(16, 16);
    original.Clear(Teal);
    TBitmapData data;
    original.Map(TMapAccess::Write, data);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            data.SetPixel(x, y, TAlphaColors::Null);
    original.Unmap(data);

    TBitmap loaded;
    loaded.LoadFromMemory(original.SaveToMemory(TImageFormat::Jpeg, 95));
    ASSERT_EQ(loaded.Width(), 16);
    // Tolerance 12 allows for lossy compression; probe points sit in the middle of each block,
    // away from the edge between them.
    EXPECT_COLOR_NEAR(loaded.GetPixel(12, 12), Teal, 12);
    EXPECT_COLOR_NEAR(loaded.GetPixel(2, 2), TAlphaColors::White, 12);
    // Quality 0 is rejected with EBitmapError.
    EXPECT_THROW(original.SaveToMemory(TImageFormat::Jpeg, 0), EBitmapError);
}

/// A JPEG of a 16 × 8 picture, red on the left and blue on the right, whose EXIF block
/// says how to show it: the orientation value and the tag's type (3: SHORT, as required).
std::vector<std::uint8_t> JpegWithExif(std::uint8_t orientation, std::uint8_t type) {
    // The left half is red and the right half blue, so the red half's position after loading shows
    // how the picture was turned.
    TBitmap picture(16, 8);
    TBitmapData data;
    picture.Map(TMapAccess::Write, data);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 16; ++x)
            data.SetPixel(x, y, x < 8 ? TAlphaColors::Red : TAlphaColors::Blue);
    picture.Unmap(data);
    // Quality 100 keeps the colours close; the APP1 block is then inserted right after the
    // two-byte start-of-image marker.
    std::vector<std::uint8_t> jpeg = picture.SaveToMemory(TImageFormat::Jpeg, 100);
    // clang-format off
    const std::vector<std::uint8_t> app1{
        0xFF, 0xE1, 0, 34, 'E', 'x', 'i', 'f', 0, 0,            // APP1, length 34
        'I', 'I', 42, 0, 8, 0, 0, 0,                             // little-endian TIFF, IFD at 8
        1, 0, 0x12, 0x01, type, 0, 1, 0, 0, 0, orientation, 0, 0, 0, // one entry: orientation
        0, 0, 0, 0};                                             // no next IFD
    // clang-format on
    jpeg.insert(jpeg.begin() + 2, app1.begin(), app1.end());
    return jpeg;
}

TEST(BitmapTest, JpegIsTurnedUprightByItsExifOrientation) {
    struct Case {
        std::uint8_t Orientation, Type;
        int Width, Height, RedX, RedY; // a point well inside the red half
    };
    // Orientation 6 turns clockwise, so red moves to the top of an 8×16 result. 8 turns the other
    // way, so red lands at the bottom. 3 turns it half-way, so red ends on the right. 1, a tag of
    // type 4 and the unknown value 9 all leave the 16×8 picture as it is.
    for (const Case& c :
         {Case{6, 3, 8, 16, 4, 3}, Case{8, 3, 8, 16, 4, 12}, Case{3, 3, 16, 8, 12, 4},
          Case{1, 3, 16, 8, 3, 4}, Case{6, 4, 16, 8, 3, 4}, Case{9, 3, 16, 8, 3, 4}}) {
        TBitmap bitmap;
        bitmap.LoadFromMemory(JpegWithExif(c.Orientation, c.Type));
        EXPECT_EQ(bitmap.Width(), c.Width) << int(c.Orientation) << "/" << int(c.Type);
        EXPECT_EQ(bitmap.Height(), c.Height) << int(c.Orientation) << "/" << int(c.Type);
        // Tolerance 40 covers JPEG smearing of red and blue.
        EXPECT_COLOR_NEAR(bitmap.GetPixel(c.RedX, c.RedY), TAlphaColors::Red, 40)
            << int(c.Orientation) << "/" << int(c.Type);
    }
}

TEST(BitmapTest, FilesRoundTripAndNameTheirFormatByExtension) {
    const auto dir = std::filesystem::temp_directory_path() / "kokit_bitmap_test";
    std::filesystem::create_directories(dir);
    const TBitmap original = Filled(5, 4, Teal);
    // "b.JPG" checks that extensions are matched regardless of case and that both .jpg and .jpeg
    // pick JPEG.
    for (const char* name : {"a.png", "b.JPG", "c.jpeg"}) {
        const std::string path = (dir / name).string();
        original.SaveToFile(path);
        TBitmap loaded;
        loaded.LoadFromFile(path);
        EXPECT_EQ(loaded.Width(), 5) << name;
        EXPECT_COLOR_NEAR(loaded.GetPixel(2, 2), Teal, 8) << name;
    }
    // BMP can be read but not written, so saving to .bmp throws.
    EXPECT_THROW(original.SaveToFile((dir / "d.bmp").string()), EBitmapError);
    TBitmap missing;
    EXPECT_THROW(missing.LoadFromFile((dir / "none.png").string()), EBitmapError);
    std::filesystem::remove_all(dir);
}

TEST(BitmapTest, ReadsUncompressedBmpBothRowOrders) {
    const std::vector<TAlphaColor> pixels{TAlphaColors::Red, TAlphaColors::Blue, Teal, HalfRed};
    struct Case {
        int Bits;
        bool TopDown;
        TAlphaColor LastPixel; // 24-bit drops alpha
    };
    // Both row orders must give the same picture. A 24-bit file stores no alpha, so HalfRed reads
    // back as opaque red.
    for (const Case& c : {Case{24, false, 0xFFFF0000}, Case{24, true, 0xFFFF0000},
                          Case{32, false, HalfRed}, Case{32, true, HalfRed}}) {
        TBitmap bitmap;
        // MakeBmp takes width, height, pixels in top-down row order, bits per pixel and whether
        // the file stores rows top-down.
        bitmap.LoadFromMemory(MakeBmp(2, 2, pixels, c.Bits, c.TopDown));
        ASSERT_EQ(bitmap.Width(), 2);
        EXPECT_EQ(bitmap.GetPixel(0, 0), TAlphaColors::Red) << c.Bits << " top-down " << c.TopDown;
        EXPECT_EQ(bitmap.GetPixel(1, 0), TAlphaColors::Blue);
        EXPECT_EQ(bitmap.GetPixel(0, 1), Teal);
        EXPECT_COLOR_NEAR(bitmap.GetPixel(1, 1), c.LastPixel, 1);
    }
}

TEST(BitmapTest, ThirtyTwoBitBmpWithoutAlphaIsOpaque) {
    // Every alpha byte is zero; such a 32-bit file is read as opaque, not as fully transparent.
    std::vector<TAlphaColor> pixels{0x00FF0000, 0x000000FF};
    TBitmap bitmap;
    bitmap.LoadFromMemory(MakeBmp(2, 1, pixels, 32, false));
    EXPECT_EQ(bitmap.GetPixel(0, 0), TAlphaColors::Red);
}

// The graphics control block makes index 1 transparent, so the second pixel reads as Null instead
// of blue.
TEST(BitmapTest, ReadsTheFirstGifFrameWithTransparency) {
    TBitmap bitmap;
    bitmap.LoadFromMemory(TwoPixelGif);
    ASSERT_EQ(bitmap.Width(), 2);
    ASSERT_EQ(bitmap.Height(), 1);
    EXPECT_EQ(bitmap.GetPixel(0, 0), TAlphaColors::Red);
    EXPECT_EQ(bitmap.GetPixel(1, 0), TAlphaColors::Null);
}

// Two frames on a 3×1 screen whose background index is blue. Only the first frame, at x = 1, may
// appear.
TEST(BitmapTest, AGifIsItsFirstFrameOnTheScreenAroundIt) {
    // clang-format off
    const std::vector<std::uint8_t> twoFrames{
        'G', 'I', 'F', '8', '9', 'a', 3, 0, 1, 0, 0x80, 1, 0, // screen 3×1, background blue
        0xFF, 0x00, 0x00, 0x00, 0x00, 0xFF,                  // red, blue
        0x2C, 1, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 0x44, 0x01, 0, // red pixel at 1,0
        0x2C, 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2, 0x44, 0x01, 0, // red pixel at 0,0
        0x3B};
    // clang-format on
    TBitmap bitmap;
    bitmap.LoadFromMemory(twoFrames);
    ASSERT_EQ(bitmap.Width(), 3);
    // The second frame would have painted x = 0 red.
    EXPECT_EQ(bitmap.GetPixel(0, 0), TAlphaColors::Null) << "the second frame is not shown";
    EXPECT_EQ(bitmap.GetPixel(1, 0), TAlphaColors::Red);
    EXPECT_EQ(bitmap.GetPixel(2, 0), TAlphaColors::Null) << "no background colour around it";
}

TEST(BitmapTest, RotatesByQuarterTurns) {
    // 2 × 1: red then blue.
    TBitmap source(2, 1);
    TBitmapData data;
    source.Map(TMapAccess::Write, data);
    data.SetPixel(0, 0, TAlphaColors::Red);
    data.SetPixel(1, 0, TAlphaColors::Blue);
    source.Unmap(data);
    struct Case {
        int Turns, Width, Height, RedX, RedY;
    };
    // Positive turns go clockwise: one turn moves red to the top of a 1×2 picture, and −1 moves it
    // to the bottom. Turns act modulo 4, so 4 changes nothing and −3 equals 1.
    for (const Case& c : {Case{1, 1, 2, 0, 0}, Case{-1, 1, 2, 0, 1}, Case{2, 2, 1, 1, 0},
                          Case{4, 2, 1, 0, 0}, Case{-3, 1, 2, 0, 0}}) {
        // Each case rotates its own copy, so the source stays 2×1.
        TBitmap rotated(source);
        rotated.Rotate(c.Turns);
        EXPECT_EQ(rotated.Width(), c.Width) << c.Turns;
        EXPECT_EQ(rotated.Height(), c.Height) << c.Turns;
        EXPECT_EQ(rotated.GetPixel(c.RedX, c.RedY), TAlphaColors::Red) << c.Turns;
    }
}

TEST(BitmapTest, ResizesSmoothlyAndThumbnailsKeepTheAspect) {
    TBitmap bitmap = Filled(200, 100, Teal);
    // Resize scales the picture to the exact size given, ignoring its aspect.
    bitmap.Resize(50, 30);
    EXPECT_EQ(bitmap.Width(), 50);
    EXPECT_EQ(bitmap.Height(), 30);
    // The corner pixel must not fade, so sampling stays inside the picture at its edges.
    EXPECT_EQ(bitmap.GetPixel(49, 29), Teal) << "edges keep their colour";

    struct Case {
        int W, H, MaxW, MaxH, ExpectW, ExpectH;
    };
    // The thumbnail scale is the smaller of MaxW/W and MaxH/H. For 200×100 into 50×50 that is
    // 0.25, giving 50×25. For 10×10 into 40×20 it is 2, so a thumbnail may enlarge. For 3000×1 the
    // height stays at least 1.
    for (const Case& c : {Case{200, 100, 50, 50, 50, 25}, Case{100, 200, 50, 50, 25, 50},
                          Case{10, 10, 40, 20, 20, 20}, Case{3000, 1, 100, 100, 100, 1}}) {
        const TBitmap thumbnail = Filled(c.W, c.H, Teal).CreateThumbnail(c.MaxW, c.MaxH);
        EXPECT_EQ(thumbnail.Width(), c.ExpectW) << c.W << "x" << c.H;
        EXPECT_EQ(thumbnail.Height(), c.ExpectH) << c.W << "x" << c.H;
    }
    // A zero limit yields an empty bitmap instead of an error.
    EXPECT_TRUE(bitmap.CreateThumbnail(0, 10).IsEmpty());
}

TEST(BitmapTest, RejectsBadSizes) {
    EXPECT_THROW(TBitmap(-1, 5), std::invalid_argument);
    EXPECT_THROW(TBitmap(TBitmap::MaxDimension + 1, 1), EBitmapError);
    // 20000 is allowed as a side, but the pixel count is too large.
    EXPECT_THROW(TBitmap(20000, 20000), EBitmapError) << "over the pixel budget";
    // A zero side is not an error; it just makes an empty bitmap.
    EXPECT_TRUE(TBitmap(0, 5).IsEmpty());
}

// Overwrites the bytes from at onward with values in a copy of bytes; at plus the number of values
// must not pass the end.
std::vector<std::uint8_t> Patched(std::vector<std::uint8_t> bytes, std::size_t at,
                                  std::initializer_list<std::uint8_t> values) {
    for (std::uint8_t v : values)
        bytes[at++] = v;
    return bytes;
}

TEST(BitmapTest, HostileBytesThrowAndLeaveThePictureAlone) {
    const std::vector<TAlphaColor> pixels(4, Teal);
    const std::vector<std::uint8_t> bmp = MakeBmp(2, 2, pixels, 24, false);
    std::vector<std::uint8_t> png = Filled(8, 8, Teal).SaveToMemory(TImageFormat::Png);
    std::vector<std::uint8_t> noise(300);
    // A fixed seed makes the noise the same on every run.
    std::mt19937 random(7);
    for (auto& b : noise)
        b = std::uint8_t(random());

    struct Case {
        const char* Name;
        std::vector<std::uint8_t> Bytes;
        const char* MessagePart;
    };
    // BMP patches hit header fields of its standard layout: width at 18, height at 22 and bits per
    // pixel at 28. Patching TwoPixelGif at 6 overwrites the screen size. Its byte 19, the first
    // after the colour table, becomes the trailer, so the file ends before any image. Noise
    // starting with 0xFF 0xD8 0xFF is taken as a JPEG.
    const std::vector<Case> cases{
        {"empty", {}, "empty"},
        {"noise", noise, "not a PNG"},
        {"truncated png", std::vector<std::uint8_t>(png.begin(), png.begin() + 40), "PNG"},
        {"png with a broken chunk", Patched(png, 20, {0xFF, 0xFF}), "PNG"},
        {"jpeg garbage", Patched(noise, 0, {0xFF, 0xD8, 0xFF}), "JPEG"},
        {"bmp huge size", Patched(bmp, 18, {0x30, 0x75, 0, 0, 0x30, 0x75, 0, 0}), "BMP"},
        {"bmp over the side limit", Patched(bmp, 18, {0xFF, 0xFF, 0, 0}), "more than we accept"},
        {"bmp truncated", std::vector<std::uint8_t>(bmp.begin(), bmp.end() - 6), "the file has"},
        {"bmp header cut", std::vector<std::uint8_t>(bmp.begin(), bmp.begin() + 20), "ends inside"},
        {"bmp 8-bit", Patched(bmp, 28, {8}), "not supported"},
        {"bmp height int-min", Patched(bmp, 22, {0, 0, 0, 0x80}), "BMP"},
        {"gif huge screen", Patched(TwoPixelGif, 6, {0xFF, 0xFF, 0xFF, 0xFF}), "GIF"},
        {"gif without image", Patched(TwoPixelGif, 19, {0x3B}), "no picture"},
        {"gif cut short", std::vector<std::uint8_t>(TwoPixelGif.begin(), TwoPixelGif.end() - 6),
         "GIF"},
    };
    for (const Case& c : cases) {
        // Each case loads into an existing 3×3 teal picture, so a failed load can be seen to leave
        // it untouched.
        TBitmap bitmap = Filled(3, 3, Teal);
        try {
            bitmap.LoadFromMemory(c.Bytes);
            // Reached only if LoadFromMemory returns normally; any other exception type escapes
            // and fails the test.
            ADD_FAILURE() << c.Name << ": no error";
        } catch (const EBitmapError& e) {
            EXPECT_NE(std::string(e.what()).find(c.MessagePart), std::string::npos)
                << c.Name << ": " << e.what();
        }
        // The old size and pixels must survive the failed load.
        EXPECT_EQ(bitmap.Width(), 3) << c.Name;
        EXPECT_EQ(bitmap.GetPixel(1, 1), Teal) << c.Name;
    }
}

} // namespace
} // namespace kokit::fw
