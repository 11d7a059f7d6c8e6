/*
 * Tests a collection of pictures kept per scale. It checks how a lookup by scale picks an item,
 * when asking for a scale adds a new item, and how changes to items and their pictures are
 * reported through OnChange. The shared set mixes one empty item with two filled ones, so each
 * lookup can tell whether the include-empty flag was honoured.
 */
#include <kokit/framework/MultiResBitmap.h>

#include <gtest/gtest.h>

namespace kokit::fw {
namespace {

/// Items at 1 (empty), 1.5 (filled) and 3 (filled).
TMultiResBitmap ThreeItems() {
    TMultiResBitmap pictures;
    pictures.Add(1);
    pictures.Add(1.5f).Bitmap().SetSize(3, 3);
    pictures.Add(3).Bitmap().SetSize(6, 6);
    return pictures;
}

TEST(MultiResBitmapTest, ItemByScalePrefersExactThenNearest) {
    TMultiResBitmap pictures = ThreeItems();
    struct Case {
        float Scale;
        bool Exact, IncludeEmpty;
        // Zero can serve as "no item" because Add refuses a scale of zero, so no real item ever
        // has that scale.
        float Expected; // 0: none
    };
    // Traced cases: at scale 2 without the empty item, 1.5 is 0.5 away and 3 is 1 away, so 1.5
    // wins. At 2.25 both filled items are 0.75 away, and the tie goes to the larger, 3. An exact
    // search for 2.75 finds nothing.
    for (const Case& c :
         {Case{1, false, true, 1}, Case{1, false, false, 1.5f}, Case{1, true, false, 0},
          Case{2, false, false, 1.5f}, Case{2.25f, false, false, 3}, Case{2.75f, true, true, 0},
          Case{10, false, true, 3}}) {
        const TBitmapItem* item = pictures.ItemByScale(c.Scale, c.Exact, c.IncludeEmpty);
        if (c.Expected == 0) {
            EXPECT_EQ(item, nullptr) << c.Scale;
        } else {
            ASSERT_NE(item, nullptr) << c.Scale;
            EXPECT_EQ(item->Scale(), c.Expected) << c.Scale << " exact " << c.Exact;
        }
    }
    TMultiResBitmap tie;
    tie.Add(1).Bitmap().SetSize(1, 1);
    tie.Add(2).Bitmap().SetSize(2, 2);
    EXPECT_EQ(tie.ItemByScale(1.5f, false, false)->Scale(), 2) << "a tie picks the larger picture";
}

TEST(MultiResBitmapTest, BitmapsCreatesAnItemOnlyWhenTheScaleIsMissing) {
    TMultiResBitmap pictures = ThreeItems();
    EXPECT_EQ(pictures.Bitmaps(1.5f).Width(), 3);
    EXPECT_EQ(pictures.Count(), 3u);
    // Scale 2 is absent, so Bitmaps adds an empty item for it; the read at 1.5 above only returned
    // the existing item and left the count at three.
    TBitmap& created = pictures.Bitmaps(2);
    EXPECT_EQ(pictures.Count(), 4u);
    EXPECT_TRUE(created.IsEmpty());
    EXPECT_THROW(pictures.Add(0), std::invalid_argument);
    EXPECT_THROW(pictures.Items(9), std::out_of_range);
}

TEST(MultiResBitmapTest, ReportsItemAndPictureChanges) {
    TMultiResBitmap pictures;
    int changes = 0;
    pictures.OnChange = [&] { ++changes; };
    TBitmap& bitmap = pictures.Add(2).Bitmap();
    bitmap.SetSize(4, 4);
    bitmap.Clear(TAlphaColors::Red);
    pictures.Delete(0);
    // Four reports: adding the item, resizing its picture, clearing it and deleting the item.
    EXPECT_EQ(changes, 4);

    const TMultiResBitmap source = ThreeItems();
    pictures.Assign(source);
    EXPECT_EQ(changes, 5) << "assigning reports once";
    ASSERT_EQ(pictures.Count(), 3u);
    pictures.Items(2).Bitmap().Clear(TAlphaColors::Blue);
    EXPECT_EQ(changes, 6) << "copied items report to their new owner";
    EXPECT_EQ(source.Items(2).Bitmap().GetPixel(0, 0), TAlphaColors::Null) << "deep copy";
}

} // namespace
} // namespace kokit::fw
