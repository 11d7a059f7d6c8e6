/*
 * Image controls are tested through the pixels each wrap mode, nine-patch margin mode and form
 * scale produces. Test pictures have a blue left half and a red right half, so a probe shows where
 * and how each picture landed. Interpolation is turned off so edges stay exact colours, and each
 * case deletes its image before the next one.
 */
#include <kokit/framework/Canvas.h>
#include <kokit/framework/Image.h>

#include "ControlsTestSupport.h"

#include <gtest/gtest.h>

namespace kokit::fw {
namespace {

constexpr TAlphaColor Red = 0xFFFF0000, Blue = 0xFF0000FF, Green = 0xFF00FF00;

/// A w × h picture, red with a blue left half column band for orientation.
TBitmap Picture(int w, int h) {
    TBitmap b(w, h);
    b.Clear(Red);
    TBitmapData data;
    b.Map(TMapAccess::Write, data);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w / 2; ++x)
            data.SetPixel(x, y, Blue);
    b.Unmap(data);
    return b;
}

class ImageTest : public TControlsTest {
protected:
    // With interpolation off, scaled pixels keep exact colours, so the probes can use EXPECT_EQ.
    TImage* Image(const TRectF& bounds, const TBitmap& picture) {
        auto* image = Add<TImage>(Form, bounds);
        image->SetBitmap(picture);
        image->SetDisableInterpolation(true);
        return image;
    }
};

TEST_F(ImageTest, WrapModesPlaceThePicture) {
    struct Probe {
        int X, Y;
        TAlphaColor Expected;
    };
    struct Case {
        TImageWrapMode Mode;
        std::vector<Probe> Probes; // a 20 × 10 picture in a 100 × 60 control at the origin
    };
    const std::vector<Case> cases{
        {TImageWrapMode::Original,
         {{5, 5, Blue}, {15, 5, Red}, {25, 5, Background}, {5, 15, Background}}},
        // Fit: 100 × 50, centred vertically between bands of 5.
        {TImageWrapMode::Fit,
         {{50, 2, Background}, {25, 30, Blue}, {75, 30, Red}, {50, 57, Background}}},
        {TImageWrapMode::Stretch, {{25, 2, Blue}, {75, 57, Red}}},
        {TImageWrapMode::Tile, {{5, 5, Blue}, {25, 5, Blue}, {35, 15, Red}, {95, 55, Red}}},
        {TImageWrapMode::Center,
         {{42, 30, Blue}, {55, 30, Red}, {35, 30, Background}, {50, 20, Background}}},
        {TImageWrapMode::Place, {{42, 30, Blue}, {55, 30, Red}, {35, 30, Background}}},
    };
    // Original draws 20 × 10 at the origin. Fit scales by 5 to 100 × 50 at y 5–55. Tile repeats
    // every 20 × 10, so x 25 falls in the blue half of the second tile. Center and Place put the
    // picture at (40, 25), blue for x 40–50.
    for (const Case& c : cases) {
        auto* image = Image({0, 0, 100, 60}, Picture(20, 10));
        image->SetWrapMode(c.Mode);
        for (const Probe& p : c.Probes)
            EXPECT_EQ(Pixel(p.X, p.Y), p.Expected)
                << "mode " << int(c.Mode) << " at " << p.X << "," << p.Y;
        delete image;
    }
}

TEST_F(ImageTest, PlaceShrinksOnlyAPictureLargerThanTheControl) {
    // Scaled by 0.5, the 80 × 20 picture fits as 40 × 10 at y 15–25, blue for x below 20.
    auto* image = Image({0, 0, 40, 40}, Picture(80, 20));
    image->SetWrapMode(TImageWrapMode::Place); // fitted: 40 × 10 centred
    EXPECT_EQ(Pixel(5, 20), Blue);
    EXPECT_EQ(Pixel(35, 20), Red);
    EXPECT_EQ(Pixel(20, 10), Background);
}

TEST_F(ImageTest, NinePatchKeepsTheMarginsAndStretchesTheMiddle) {
    // 30 × 30: a green 10-wide frame around a red centre.
    TBitmap patch(30, 30);
    patch.Clear(Green);
    TBitmapData data;
    patch.Map(TMapAccess::Write, data);
    // Only the 10 × 10 middle, x and y from 10 to 19, is red.
    for (int y = 10; y < 20; ++y)
        for (int x = 10; x < 20; ++x)
            data.SetPixel(x, y, Red);
    patch.Unmap(data);

    for (const TMarginWrapMode mode : {TMarginWrapMode::Stretch, TMarginWrapMode::Tile}) {
        auto* image = Image({0, 0, 150, 90}, patch);
        // The 10-unit margins keep the frame edges unscaled. Only the 130 × 70 middle is stretched
        // or tiled, so every frame probe is green in both modes.
        image->SetBitmapMargins({10, 10, 10, 10});
        image->SetMarginWrapMode(mode);
        for (const auto& [x, y] : {std::pair{5, 5}, {144, 84}, {75, 5}, {5, 45}, {144, 45}})
            EXPECT_EQ(Pixel(x, y), Green) << int(mode) << " frame at " << x << "," << y;
        for (const auto& [x, y] : {std::pair{11, 11}, {75, 45}, {138, 78}})
            EXPECT_EQ(Pixel(x, y), Red) << int(mode) << " centre at " << x << "," << y;
        delete image;
    }
}

TEST_F(ImageTest, BitmapIsThePictureForTheFormScaleAndEditsRepaint) {
    auto* image = Add<TImage>(Form, {0, 0, 50, 50});
    EXPECT_TRUE(image->HitTest());
    EXPECT_EQ(image->MultiResBitmap().Count(), 0u);
    EXPECT_EQ(Pixel(25, 25), Background); // no picture, nothing drawn
    // Bitmap() creates the item for the form's scale, here 1, on first use. Editing it marks the
    // form for repaint.
    image->Bitmap().SetSize(10, 10);
    image->Bitmap().Clear(Green);
    ASSERT_EQ(image->MultiResBitmap().Count(), 1u);
    EXPECT_EQ(image->MultiResBitmap().Items(0).Scale(), 1);
    EXPECT_TRUE(Form->NeedsRepaint());
    EXPECT_EQ(Pixel(25, 25), Green);
}

class ImageAtScale2Test : public TControlsTest {
protected:
    // The fixture's scale argument makes the headless form render at twice its unit size.
    ImageAtScale2Test() : TControlsTest(2) {}
};

TEST_F(ImageAtScale2Test, PicksTheItemForTheScaleAndSizesByIt) {
    auto* image = Add<TImage>(Form, {0, 0, 100, 100});
    image->SetWrapMode(TImageWrapMode::Original);
    // At scale 2 the green 2x item wins over the scale-1 picture. It covers 40 px / 2 = 20 units,
    // which is 40 rendered pixels, so pixel 39 is green and pixel 41 is background.
    image->MultiResBitmap().Bitmaps(1) = Picture(20, 20);
    TBitmap sharp(40, 40); // the 2x item: 20 × 20 units
    sharp.Clear(Green);
    image->MultiResBitmap().Bitmaps(2) = sharp;
    const TBitmap& picture = App.Render(*Form);
    EXPECT_EQ(picture.GetPixel(5, 5), Green);
    EXPECT_EQ(picture.GetPixel(39, 39), Green);
    EXPECT_EQ(picture.GetPixel(41, 41), Background);
}

} // namespace
} // namespace kokit::fw
