/*
 * Checks three colour helpers on 32-bit ARGB values: ColorWithOpacity scales only the top alpha
 * byte by a factor held within 0 to 1, PremultiplyColor scales each colour channel by alpha, and
 * ReplaceBitmapColor recolours an icon's pixels. The recolour test fills four pixels through a
 * write mapping, unmaps, and keeps a copy. It first checks that colour 0, a null picture and an
 * empty bitmap do nothing, then compares each recoloured pixel with the shape and transparency it
 * started with.
 */
#include <kokit/markup/IconColor.h>

#include <kokit/framework/Bitmap.h>

#include <gtest/gtest.h>

namespace kokit {
namespace {

TEST(IconColorTest, ColorWithOpacityScalesAlphaOnly) {
    EXPECT_EQ(ColorWithOpacity(0xFF336699, 1), 0xFF336699u);
    EXPECT_EQ(ColorWithOpacity(0xFF336699, 2), 0xFF336699u);
    // Alpha 255 × 0.5 gives 127.5, so the result keeps 0x7F.
    EXPECT_EQ(ColorWithOpacity(0xFF336699, 0.5f), 0x7F336699u); // 127.5 truncated
    // Alpha 0x80 (128) × 0.5 is exactly 64, or 0x40.
    EXPECT_EQ(ColorWithOpacity(0x80336699, 0.5f), 0x40336699u);
    EXPECT_EQ(ColorWithOpacity(0xFF336699, 0), 0x00336699u);
    EXPECT_EQ(ColorWithOpacity(0xFF336699, -1), 0x00336699u);
    // Every alpha byte must survive the trip through alpha / 255 and back, so truncation may not
    // lose a step anywhere, from 0 up to 255.
    for (unsigned alpha = 0; alpha <= 255; ++alpha)
        ASSERT_EQ(ColorWithOpacity(0xFF000000, float(alpha) / 255) >> 24, alpha);
}

TEST(IconColorTest, PremultiplyColor) {
    EXPECT_EQ(PremultiplyColor(0x00FFFFFF), 0u);
    EXPECT_EQ(PremultiplyColor(0xFF336699), 0xFF336699u);
    // With alpha 128, FF becomes 0x80, 0x80 becomes 0x40 and 0x40 becomes 0x20.
    EXPECT_EQ(PremultiplyColor(0x80FF8040), 0x80804020u);
}

TEST(IconColorTest, ReplaceBitmapColorKeepsShapeWhiteAndTransparency) {
    fw::TBitmap icon(4, 1);
    fw::TBitmapData data;
    ASSERT_TRUE(icon.Map(fw::TMapAccess::Write, data));
    data.Scanline(0)[0] = 0x00000000; // transparent
    data.Scanline(0)[1] = 0xFFFFFFFF; // opaque white
    data.Scanline(0)[2] = 0xFF000000; // opaque black
    data.Scanline(0)[3] = 0x80000000; // half-transparent black (anti-aliased edge)
    // The copy is taken after Unmap so that it holds the four pixels just written.
    icon.Unmap(data);
    const fw::TBitmap original = icon;

    ReplaceBitmapColor(&icon, 0);
    EXPECT_TRUE(icon.Equals(original)) << "colour 0 leaves the picture alone";
    ReplaceBitmapColor(nullptr, 0xFF2290FC); // no picture: nothing to do
    fw::TBitmap empty;
    ReplaceBitmapColor(&empty, 0xFF2290FC);

    // White and fully transparent pixels are left alone, opaque black takes the new colour, and
    // the half-transparent edge keeps its alpha 0x80 under the new RGB.
    ReplaceBitmapColor(&icon, 0xFF2290FC);
    ASSERT_TRUE(icon.Map(fw::TMapAccess::Read, data));
    EXPECT_EQ(data.Scanline(0)[0], 0x00000000u);
    EXPECT_EQ(data.Scanline(0)[1], 0xFFFFFFFFu);
    EXPECT_EQ(data.Scanline(0)[2], 0xFF2290FCu);
    EXPECT_EQ(data.Scanline(0)[3], PremultiplyColor(0x802290FC)) << "stored premultiplied";
    icon.Unmap(data);
}

} // namespace
} // namespace kokit
