// TKoImage's wrap modes, border, recolouring, web pictures and taps on a headless form,
// probed on the rendered pixels.

#include <kokit/visual/KoImage.h>

#include "library/core/LoopbackHttpServer.h"
#include "library/core/TempAppDir.h"

#include <kokit/framework/backend/HeadlessApplication.h>

#include <gtest/gtest.h>

#include <cstdlib>

namespace kokit {
namespace {

// Colours are written alpha first, then red, green and blue, one byte each.
constexpr fw::TAlphaColor White = 0xFFFFFFFF;
constexpr fw::TAlphaColor Red = 0xFFFF0000;
constexpr fw::TAlphaColor Green = 0xFF00FF00;
constexpr fw::TAlphaColor Blue = 0xFF0000FF;
constexpr fw::TAlphaColor Black = 0xFF000000;

// Compares the four 8-bit channels one by one, alpha included, and fails on the first that differs
// by more than tolerance. For example, 0xFFFF7F7F and 0xFFFF8080 differ by 1 in three channels and
// pass with the default of 6. Used wherever filtering or blending can shift a rendered colour
// slightly.
bool Near(fw::TAlphaColor a, fw::TAlphaColor b, int tolerance = 6) {
    for (int shift = 0; shift < 32; shift += 8)
        if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > tolerance) return false;
    return true;
}

/// A picture in vertical bands: each band's width and colour.
fw::TBitmap Bands(int height, std::initializer_list<std::pair<int, fw::TAlphaColor>> bands) {
    // The bitmap width is the sum of the band widths, so {{50, Red}, {200, Green}, {50, Blue}}
    // gives 300 pixels across.
    int width = 0;
    for (const auto& band : bands) width += band.first;
    fw::TBitmap picture(width, height);
    fw::TBitmapData data;
    // Pixels are written through a mapped view, and the picture is complete only after the Unmap
    // below.
    picture.Map(fw::TMapAccess::Write, data);
    int x0 = 0;
    for (const auto& [w, color] : bands) {
        for (int y = 0; y < height; ++y)
            for (int x = x0; x < x0 + w; ++x) data.SetPixel(x, y, color);
        x0 += w;
    }
    picture.Unmap(data);
    return picture;
}

fw::TBitmap Solid(int w, int h, fw::TAlphaColor color) { return Bands(h, {{w, color}}); }

class KoImageTest : public ::testing::Test {
protected:
    // The scale is handed to the headless backend; KoImageScale2Test passes 2 to get two pixels
    // per unit. The image covers the top-left 100 × 100 units of a white 300 × 200 form, so any
    // point outside it reads White.
    explicit KoImageTest(float scale = 1) : Headless(scale) {
        Form = Headless.App().CreateForm<fw::TForm>();
        Form->SetClientSize({300, 200});
        Form->SetFillColor(White);
        Form->Show();
        Image = new TKoImage(Form);
        Image->SetParent(Form);
        Image->SetBounds(0, 0, 100, 100);
    }
    /// The colour at a point of the form, in units.
    fw::TAlphaColor At(float x, float y) {
        // Units are turned into pixels with the form's scale and then truncated: at scale 2,
        // At(50, 25.5) reads pixel (100, 51). Each call renders the whole form again, so it
        // reflects the latest property changes.
        const float s = Form->Scale();
        return Headless.Render(*Form).GetPixel(int(x * s), int(y * s));
    }

    fw::THeadlessApplication Headless;
    fw::TForm* Form = nullptr;
    TKoImage* Image = nullptr;
};

TEST_F(KoImageTest, CircleShowsTheCentralSquareAsADisc) {
    // A 300 × 200 picture whose middle 200 × 200 square is green, between 50-pixel red and blue
    // bands.
    Image->SetBitmap(Bands(200, {{50, Red}, {200, Green}, {50, Blue}}));
    Image->SetWrapMode(TImageWrapModeEX::Circle);
    Image->Stroke().SetColor(Black);
    Image->Stroke().SetThickness(2);
    EXPECT_TRUE(Near(At(50, 50), Green));
    EXPECT_TRUE(Near(At(5, 50), Green)) << "the left band is cut away";
    EXPECT_TRUE(Near(At(95, 50), Green)) << "the right band is cut away";
    EXPECT_EQ(At(4, 4), White) << "outside the circle";
    EXPECT_EQ(At(96, 96), White);
    // The border samples sit half a unit inside the control's top and left edges. The tolerance of
    // 60 allows for edge blending of the 2-unit stroke.
    EXPECT_TRUE(Near(At(50, 0.5f), Black, 60)) << "the border is a circle of diameter 100";
    EXPECT_TRUE(Near(At(0.5f, 50), Black, 60));
}

TEST_F(KoImageTest, NineSliceSplitLinesDefaultFromThePictureAndStayClamped) {
    // Corners red, the rest green: 50 × 30 with the split lines at 20/30 and 12/18.
    fw::TBitmap picture = Solid(50, 30, Green);
    fw::TBitmapData data;
    picture.Map(fw::TMapAccess::Write, data);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 50; ++x)
            if ((x < 20 || x >= 30) && (y < 12 || y >= 18)) data.SetPixel(x, y, Red);
    picture.Unmap(data);
    Image->SetBitmap(picture);
    Image->SetBounds(0, 0, 200, 150);
    Image->SetWrapMode(TImageWrapModeEX::CenterStretch);
    // The expected split lines fall exactly on the red/green boundaries drawn above.
    EXPECT_EQ(Image->CenterStretch1X(), 20);
    EXPECT_EQ(Image->CenterStretch1Y(), 12);
    EXPECT_EQ(Image->CenterStretch2X(), 30);
    EXPECT_EQ(Image->CenterStretch2Y(), 18);
    EXPECT_TRUE(Near(At(5, 5), Red)) << "corners keep their size";
    EXPECT_TRUE(Near(At(25, 5), Green)) << "past the 20-unit corner the top edge stretches";
    // In the 200 × 150 control the bottom-right corner keeps its 20 × 12 size, covering x 180…200
    // and y 138…150, so (195, 145) lies inside it.
    EXPECT_TRUE(Near(At(195, 145), Red));
    EXPECT_TRUE(Near(At(100, 75), Green));

    // A smaller picture keeps the lines; slices beyond it are cut to the picture.
    Image->SetBitmap(Solid(10, 10, Blue));
    // Replacing the picture leaves the split line at 30 even though that exceeds the new 10-pixel
    // width.
    EXPECT_EQ(Image->CenterStretch2X(), 30);
    EXPECT_TRUE(Near(At(5, 5), Blue));
    EXPECT_TRUE(Near(At(195, 5), White)) << "the right column lies outside the picture";
}

class KoImageScale2Test : public KoImageTest {
protected:
    KoImageScale2Test() : KoImageTest(2) {}
};

TEST_F(KoImageScale2Test, FitUsesPictureUnitsAndTheBorderHugsThePicture) {
    // A 2x picture of 80 × 40 pixels is 40 × 20 units: fitted to 100 × 50 in the middle.
    fw::TBitmapItem& item = Image->MultiResBitmap().Add(2);
    item.Bitmap() = Solid(80, 40, Red);
    Image->Stroke().SetColor(Blue);
    Image->Stroke().SetThickness(2);
    EXPECT_EQ(At(50, 20), White) << "an empty band above";
    EXPECT_TRUE(Near(At(50, 50), Red));
    // The 2-unit border samples at y 25.5 and 74.5 sit just inside the picture's top and bottom
    // edges rather than the control's.
    EXPECT_TRUE(Near(At(50, 25.5f), Blue)) << "the border follows the picture, not the control";
    EXPECT_TRUE(Near(At(50, 74.5f), Blue));
    EXPECT_EQ(At(50, 80), White);
}

TEST_F(KoImageTest, RadiiClipStretchButNotTheThreeSlices) {
    Image->SetBitmap(Solid(30, 20, Red));
    Image->SetXRadius(10);
    Image->SetYRadius(10);
    Image->SetWrapMode(TImageWrapModeEX::Stretch);
    // With 10-unit radii, the point half a unit from the control's corner falls outside the
    // rounded outline.
    EXPECT_EQ(At(0.5f, 0.5f), White) << "the corner is rounded off";
    EXPECT_TRUE(Near(At(50, 50), Red));

    Image->SetWrapMode(TImageWrapModeEX::LeftToRight); // band 20 high at y 40 … 60
    EXPECT_TRUE(Near(At(0.5f, 40.5f), Red)) << "radii have no effect";
    // The band's opposite corners are both red, so neither end of it is rounded.
    EXPECT_TRUE(Near(At(99.5f, 59.5f), Red));
    EXPECT_EQ(At(50, 30), White);
}

TEST_F(KoImageTest, TranslucentRecolourIsStableOverRepaints) {
    Image->SetBitmap(Solid(20, 20, Black));
    Image->SetWrapMode(TImageWrapModeEX::Stretch);
    // A tint with alpha 0x80. Comparing later paints against the first catches any tint that
    // builds up from one paint to the next.
    Image->SetNewBitmapColor(0x80FF0000);
    const fw::TAlphaColor first = At(50, 50);
    for (int i = 0; i < 3; ++i) {
        // Marks the whole form for repaint before the next render.
        Form->InvalidateAll();
        EXPECT_EQ(At(50, 50), first) << "repaint " << i;
    }
    EXPECT_TRUE(Near(first, 0xFFFF7F7F, 8)) << std::hex << first;
    EXPECT_EQ(Image->Bitmap().GetPixel(5, 5), Black) << "the picture itself is untouched";
}

TEST_F(KoImageTest, HoverRecolourAndBorderComeBack) {
    Image->SetBitmap(Solid(20, 20, Black));
    Image->SetWrapMode(TImageWrapModeEX::Stretch);
    Image->SetNewBitmapColorMouseEnter(Red);
    Image->SetMouseEnterBorderColor(Blue);
    // (50, 50) lies inside the 100 × 100 image and (250, 150) well outside it, so these two moves
    // produce an enter and then a leave.
    Headless.MouseMove(*Form, {50, 50});
    EXPECT_EQ(Image->NewBitmapColor(), Red);
    EXPECT_EQ(Image->Stroke().Color(), Blue);
    EXPECT_TRUE(Near(At(50, 50), Red));
    Headless.MouseMove(*Form, {250, 150});
    EXPECT_EQ(Image->NewBitmapColor(), 0u) << "back to its own colours";
    EXPECT_EQ(Image->Stroke().Color(), 0u);
    EXPECT_TRUE(Near(At(50, 50), Black));
}

TEST_F(KoImageTest, TapRulesAreTheButtons) {
    int ups = 0;
    Image->SetBitmap(Solid(20, 20, Black));
    // While held, the image shifts by the press distance to (2, 2) and drops to the press opacity;
    // both are given back on release.
    Image->SetPressDistance(2);
    Image->SetPressOpacity(0.6f);
    Image->SetNextEnableDelay(100);
    Image->OnMouseUp = [&](fw::TComponent*, fw::TMouseButton, fw::TShiftState, float, float) {
        ++ups;
    };
    Headless.MouseDown(*Form, {50, 50});
    EXPECT_EQ(Image->Position(), fw::TPointF(2, 2));
    EXPECT_FLOAT_EQ(Image->Opacity(), 0.6f);
    // The release is 6 units below the press, beyond the 2-unit press distance.
    Headless.MouseUp(*Form, {50, 56});
    EXPECT_EQ(ups, 0) << "6 units away is no tap";
    EXPECT_EQ(Image->Position(), fw::TPointF(0, 0));
    EXPECT_FLOAT_EQ(Image->Opacity(), 1);
    // Click presses and releases on one spot, which counts as a tap and starts the 100 ms lockout.
    Headless.Click(*Form, {50, 50});
    EXPECT_EQ(ups, 1);
    EXPECT_FALSE(Image->Enabled()) << "locked out after the tap";
}

TEST_F(KoImageTest, NewestWebPictureWinsWhenDownloadsFinishOutOfOrder) {
    test::TTempAppDir appDir;
    test::TLoopbackHttpServer server;
    // Each picture is encoded into bytes in memory and served as the body of its answer.
    const std::vector<std::uint8_t> red = Solid(4, 4, Red).SaveToMemory();
    const std::vector<std::uint8_t> green = Solid(4, 4, Green).SaveToMemory();
    // The slow answer is held back until ReleaseHeld below, so it finishes after the fast one.
    server.SetAnswer("/slow.png", {200, std::string(red.begin(), red.end()), false, {}, true});
    server.SetAnswer("/fast.png", {200, std::string(green.begin(), green.end())});
    Image->SetWrapMode(TImageWrapModeEX::Stretch);
    Image->SetBitmapUrl(server.Url("/slow.png"));
    // The second URL replaces the first, making fast.png the newest request.
    Image->SetBitmapUrl(server.Url("/fast.png"));
    ASSERT_TRUE(Headless.WaitUntil([&] { return Image->Bitmap().GetPixel(1, 1) == Green; }));
    // A second image asks for the slow picture too and shows when it has arrived.
    auto* witness = new TKoImage(Form);
    witness->DownloadFromBitmapUrl(server.Url("/slow.png"));
    server.ReleaseHeld();
    ASSERT_TRUE(Headless.WaitUntil([&] { return witness->Bitmap().GetPixel(1, 1) == Red; }));
    // A predicate that never holds makes WaitUntil run for its full 100 ms. This leaves time for
    // the slow picture to reach the first image too, before its pixel is checked.
    Headless.WaitUntil([] { return false; }, 100); // let any late hand-over run
    EXPECT_TRUE(Near(At(50, 50), Green)) << "the older request lands nowhere";
}

} // namespace
} // namespace kokit
