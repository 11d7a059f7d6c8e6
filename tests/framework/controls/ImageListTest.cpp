/*
 * An image list is tested as a set of named entries, each holding pictures at one or more scales.
 * Entries are added, looked up by index or name, and deleted. FirstBitmap gives the best picture
 * for a scale, or null when none fits. Each new entry, new scale item or new picture fires
 * OnChange.
 */
#include <kokit/framework/ImageList.h>

#include <gtest/gtest.h>

using namespace kokit::fw;

namespace {
// Returns a square bitmap of the given size, cleared to one colour.
TBitmap Filled(int size, TAlphaColor color) {
    TBitmap b(size, size);
    b.Clear(color);
    return b;
}
} // namespace

TEST(ImageList, AddsEntriesAndFindsTheBestPictureForAScale) {
    TImageList list(nullptr);
    int changes = 0;
    list.OnChange = [&](TComponent*) { ++changes; };

    // Add returns the new entry's index. The first entry stores a 16-pixel picture at scale 1
    // under a name, and the second a 32-pixel picture at scale 2 with no name.
    EXPECT_EQ(list.Add(Filled(16, TAlphaColors::Red), 1, "star"), 0);
    EXPECT_EQ(list.Add(Filled(32, TAlphaColors::Blue), 2), 1);
    list.Source(0)->Bitmaps(2) = Filled(32, TAlphaColors::Green);
    EXPECT_EQ(list.Count(), 2);
    EXPECT_EQ(changes, 4); // two entries, a new item at scale 2, its new picture

    struct Case {
        int index;
        float scale;
        int expectedWidth;
    };
    // Entry 0 has no scale-3 item, so scale 3 gives its 32-pixel scale-2 picture. Entry 1 has only
    // a scale-2 item, which scale 1 also receives.
    for (const Case c : {Case{0, 1, 16}, Case{0, 2, 32}, Case{0, 3, 32}, Case{1, 1, 32}}) {
        const TBitmap* b = list.FirstBitmap(c.index, c.scale);
        ASSERT_NE(b, nullptr) << c.index << " @" << c.scale;
        EXPECT_EQ(b->Width(), c.expectedWidth) << c.index << " @" << c.scale;
    }
    EXPECT_EQ(list.FirstBitmap(0, 2)->GetPixel(0, 0), TAlphaColors::Green);
    // Name lookup ignores case: "STAR" finds "star".
    EXPECT_EQ(list.IndexOf("STAR"), 0);
    EXPECT_EQ(list.Name(1), "");
}

TEST(ImageList, OutOfRangeAndEmptyEntriesGiveNull) {
    TImageList list(nullptr);
    list.Add(TBitmap{});
    EXPECT_EQ(list.FirstBitmap(0, 1), nullptr); // entry without a picture
    EXPECT_EQ(list.FirstBitmap(1, 1), nullptr);
    EXPECT_EQ(list.FirstBitmap(-1, 1), nullptr);
    EXPECT_EQ(list.Source(5), nullptr);
    EXPECT_EQ(list.IndexOf("none"), -1);
    // Scale 0 is rejected with an exception, and the count shows nothing was added.
    EXPECT_THROW(list.Add(Filled(4, 0), 0), std::invalid_argument);
    EXPECT_EQ(list.Count(), 1);

    // Deleting an index that does not exist is a no-op, not an error.
    list.Delete(7); // ignored
    list.Delete(0);
    EXPECT_EQ(list.Count(), 0);
}
