/*
 * Tests the spinner control: it draws nothing and stays idle until enabled, turns its marks with
 * the test clock, and stops ticking while hidden or disabled. Blank renders the form and checks
 * that every pixel of the spinner's 50x50 area, 10 to 59 on both axes, is the background.
 */
#include <kokit/framework/AniIndicator.h>

#include "ControlsTestSupport.h"

using namespace kokit::fw;

namespace {
struct AniIndicatorTest : TControlsTest {
    TAniIndicator* Spinner = Add<TAniIndicator>(Form, {10, 10, 60, 60});
    bool Blank() {
        const TBitmap& frame = App.Render(*Form);
        for (int y = 10; y < 60; ++y)
            for (int x = 10; x < 60; ++x)
                if (frame.GetPixel(x, y) != Background) return false;
        return true;
    }
};
} // namespace

TEST_F(AniIndicatorTest, StartsStillAndInvisibleAndSpinsOnceEnabled) {
    EXPECT_TRUE(Blank());
    App.Advance(500);
    EXPECT_FALSE(Spinner->Spinning());
    Spinner->SetEnabled(true);
    EXPECT_FALSE(Blank());
    EXPECT_TRUE(Spinner->Spinning());
    const int lead = Spinner->LeadingMark();
    const TBitmap before = App.Render(*Form);
    App.Advance(TAniIndicator::PeriodMs / 4);
    // A quarter period turns the leading mark by a quarter of the marks, wrapping modulo
    // MarkCount.
    EXPECT_EQ(Spinner->LeadingMark(), (lead + TAniIndicator::MarkCount / 4) % TAniIndicator::MarkCount);
    EXPECT_FALSE(App.Render(*Form).Equals(before)) << "the picture turned";
}

TEST_F(AniIndicatorTest, StopsTickingWhenNobodyPaintsIt) {
    Spinner->SetEnabled(true);
    App.Advance(200);
    ASSERT_TRUE(Spinner->Spinning());
    Spinner->SetVisible(false);
    App.Advance(200);
    // Once hidden it is not painted and the ticking ends.
    EXPECT_FALSE(Spinner->Spinning());
    Spinner->SetVisible(true);
    App.Advance(10); // the event loop repaints, which starts it again
    EXPECT_TRUE(Spinner->Spinning());
    Spinner->SetEnabled(false);
    App.Advance(200);
    // Disabling both stops it and clears its area.
    EXPECT_FALSE(Spinner->Spinning());
    EXPECT_TRUE(Blank());
}
