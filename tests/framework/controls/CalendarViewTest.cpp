// The month calendar on a headless form: its grid and size, taps, buttons, swipes and
// what it paints.

#include <kokit/framework/CalendarView.h>

#include "framework/controls/ControlsTestSupport.h"

#include <gtest/gtest.h>

namespace kokit::fw {
namespace {

using namespace std::chrono;

// The fixed "today" is a Monday in the grid's third row; pinning it through SetToday keeps the
// tests independent of the clock.
constexpr year_month_day Today = 2023y / 2 / 13;

class CalendarViewTest : public TControlsTest {
protected:
    // The view starts on February 2023, the month of Today, and the two counters record every
    // OnChange and OnResized from then on.
    CalendarViewTest() {
        Form->SetClientSize({320, 708});
        View = new TCalendarView(Form);
        View->SetParent(Form);
        // The height of 10 is only a placeholder: with auto size on, the view sets its own height,
        // which the first test checks against ContentHeight().
        View->SetBounds(5, 100, 310, 10);
        View->SetToday(Today);
        View->SetDisplayedMonth(Today.year() / Today.month());
        View->OnChange = [this](TComponent*) { ++Changes; };
        View->OnResized = [this](TComponent*) { ++Resizes; };
    }

    // App.Click and App.Drag take form coordinates, so every view-local point goes through
    // LocalToAbsolute first.
    TPointF At(TPointF local) const { return View->LocalToAbsolute(local); }
    TPointF CentreOf(const TRectF& r) const { return At({(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2}); }
    void Tap(const TRectF& r) { App.Click(*Form, CentreOf(r)); }
    // DayRect is empty for a date outside the shown grid, and the ASSERT then stops the test
    // rather than tapping nowhere.
    void TapDay(year_month_day d) {
        const auto r = View->DayRect(d);
        ASSERT_TRUE(r.has_value());
        Tap(*r);
    }

    TCalendarView* View = nullptr;
    int Changes = 0, Resizes = 0;
};

TEST_F(CalendarViewTest, GridRunsMondayToSundayAndAutoSizeFollowsTheWeeks) {
    // February 2023 begins on a Wednesday: its grid starts on Monday 30 January.
    const TRectF first = *View->DayRect(2023y / 1 / 30);
    // Cells are equal in width, so Wednesday 1 February lies exactly two widths to the right of
    // Monday 30 January.
    EXPECT_FLOAT_EQ(View->DayRect(2023y / 2 / 1)->Left, first.Left + 2 * first.Width());
    EXPECT_FLOAT_EQ(first.Height(), View->RowHeight() + View->RowLunarHeight() +
                                        TCalendarView::DefaultRowLunarPadding);
    EXPECT_FLOAT_EQ(View->Height(), View->ContentHeight());

    struct TCase {
        year_month Month;
        int Weeks;
    };
    // Counting starts here, so the resizes made while the fixture set up the view are not counted.
    Resizes = 0;
    // July 2023 starts on a Saturday and, with 5 June days plus 31, needs 6 weeks; February 2021
    // starts on a Monday and its 28 days fill 4 weeks; March 2023 starts on a Wednesday, so 2 + 31
    // days need 5 weeks.
    for (const TCase c : {TCase{2023y / 7, 6}, TCase{2021y / 2, 4}, TCase{2023y / 3, 5},
                          TCase{2023y / 2, 5}}) {
        SCOPED_TRACE(int(unsigned(c.Month.month())));
        View->SetDisplayedMonth(c.Month);
        const sys_days firstDay{c.Month / 1};
        // The weekday difference counts days since Monday in the range 0 to 6: for a Wednesday it
        // is 2, so 1 February 2023 gives 30 January.
        const sys_days gridStart = firstDay - (weekday{firstDay} - Monday);
        // The last cell lies 7 × weeks − 1 days after the first; for February 2023 that is 30
        // January + 34 days, which is 5 March.
        const sys_days gridEnd = gridStart + days{7 * c.Weeks - 1};
        const TRectF top = *View->DayRect(year_month_day{gridStart});
        ASSERT_TRUE(View->DayRect(year_month_day{gridEnd}));
        EXPECT_FLOAT_EQ(View->DayRect(year_month_day{gridEnd})->Top,
                        top.Top + float(c.Weeks - 1) * top.Height());
        // No rect for the day after the last cell or the day before the first shows that the grid
        // holds exactly weeks × 7 days.
        EXPECT_FALSE(View->DayRect(year_month_day{gridEnd + days{1}}));
        EXPECT_FALSE(View->DayRect(year_month_day{gridStart - days{1}}));
        EXPECT_FLOAT_EQ(View->Height(), View->ContentHeight());
        // The one unit of slack lets the button touch the last row's bottom edge.
        EXPECT_GT(View->TodayButtonRect().Top, View->DayRect(year_month_day{gridEnd})->Bottom - 1);
    }
    EXPECT_EQ(Resizes, 3); // 5 -> 6 -> 4 -> 5 -> 5 weeks

    // With auto size off, moving from a 5-week month to 6-week July must fire no further
    // OnResized.
    View->SetAutoSize(false);
    View->SetDisplayedMonth(2023y / 7);
    EXPECT_EQ(Resizes, 3);
}

// Each date shows either a solar term or a lunar label, and a date off the displayed grid gives an
// empty string.
TEST_F(CalendarViewTest, ShowsTheSolarTermElseTheLunarDayUnderEachDate) {
    EXPECT_EQ(View->LunarText(2023y / 2 / 13), "廿三");
    EXPECT_EQ(View->LunarText(2023y / 2 / 4), "立春");
    EXPECT_EQ(View->LunarText(2023y / 2 / 20), "二月"); // the second lunar month begins
    EXPECT_EQ(View->LunarText(2023y / 1 / 30), "初九");  // January's days fill the first week
    EXPECT_EQ(View->LunarText(2023y / 4 / 1), "");       // not on screen
    // The leap-month label is asked for only once March is shown, since LunarText answers only for
    // dates in the shown grid.
    View->SetDisplayedMonth(2023y / 3);
    EXPECT_EQ(View->LunarText(2023y / 3 / 22), "闰二月");
}

TEST_F(CalendarViewTest, TapsButtonsAndSwipesChangeDateAndMonth) {
    TapDay(2023y / 2 / 16);
    EXPECT_EQ(View->DateTime(), 2023y / 2 / 16);
    EXPECT_EQ(Changes, 1);

    TapDay(2023y / 3 / 2); // a day of the next month in the last week
    EXPECT_EQ(View->DateTime(), 2023y / 3 / 2);
    EXPECT_EQ(View->DisplayedMonth(), 2023y / 3);

    // Starting from March, two taps on Prior reach January and one on Next returns to February.
    Tap(View->PriorButtonRect());
    Tap(View->PriorButtonRect());
    EXPECT_EQ(View->DisplayedMonth(), 2023y / 1);
    Tap(View->NextButtonRect());
    EXPECT_EQ(View->DisplayedMonth(), 2023y / 2);
    EXPECT_EQ(Changes, 2); // turning months changes no date

    Tap(View->ClearButtonRect());
    EXPECT_FALSE(View->DateTime());
    EXPECT_EQ(Changes, 3);
    // The Today button works from any displayed month: it selects Today and shows its month again.
    View->SetDisplayedMonth(2024y / 5);
    Tap(View->TodayButtonRect());
    EXPECT_EQ(View->DateTime(), Today);
    EXPECT_EQ(View->DisplayedMonth(), 2023y / 2);
    EXPECT_EQ(Changes, 4);

    struct TCase {
        float Dx, Dy;
        year_month Expected;
    };
    // Sideways past the swipe distance turns the month; mostly vertical drags and short
    // wobbles do nothing.
    const TPointF middle = CentreOf(*View->DayRect(2023y / 2 / 15));
    // The drags follow one another, so the second starts with March shown and turns back to
    // February. Each drag starts at the centre 15 February had while February was shown.
    for (const TCase c : {TCase{-60, 5, 2023y / 3}, TCase{80, -10, 2023y / 2}, TCase{-50, 70, 2023y / 2},
                          TCase{20, 0, 2023y / 2}}) {
        App.Drag(*Form, middle, {middle.X + c.Dx, middle.Y + c.Dy});
        EXPECT_EQ(View->DisplayedMonth(), c.Expected) << c.Dx << "," << c.Dy;
    }
    EXPECT_EQ(View->DateTime(), Today);
    EXPECT_EQ(Changes, 4);
}

// A date set from code fires no OnChange. Clearing it keeps the month that is on screen.
TEST_F(CalendarViewTest, SettingADateShowsItsMonthWithoutAChangeEvent) {
    View->SetDateTime(2030y / 2 / 3);
    EXPECT_EQ(View->DisplayedMonth(), 2030y / 2);
    View->SetDateTime(std::nullopt);
    EXPECT_FALSE(View->DateTime());
    EXPECT_EQ(View->DisplayedMonth(), 2030y / 2);
    // 30 February fails year_month_day::ok(), and the view is left with no date.
    View->SetDateTime(2023y / 2 / 30); // no such day
    EXPECT_FALSE(View->DateTime());
    EXPECT_EQ(Changes, 0);
}

TEST_F(CalendarViewTest, PaintsTheSelectionCircleTodaysRingAndRoundedCorners) {
    constexpr TAlphaColor Selected = 0xFF2060C0;
    // A black form shows through wherever the view paints nothing, which makes the rounded corners
    // visible.
    Form->SetFillColor(0xFF000000);
    View->SetSelectedColor(Selected);
    View->SetBackgroundCorners({TCorner::TopLeft, TCorner::TopRight}, 20);
    View->SetDateTime(2023y / 2 / 16);
    const TRectF chosen = *View->DayRect(2023y / 2 / 16);
    const TRectF today = *View->DayRect(Today);
    const TBitmap& picture = App.Render(*Form);
    const auto pixel = [&](TPointF p) { return picture.GetPixel(int(p.X), int(p.Y)); };
    // Inside the circle, beside the text: the selected colour.
    EXPECT_TRUE(Near(pixel(At({chosen.Left + 6, (chosen.Top + chosen.Bottom) / 2})), Selected));
    EXPECT_TRUE(Near(pixel(At({today.Left + 6, (today.Top + today.Bottom) / 2})), TAlphaColors::White));
    // Today's ring crosses the cell's middle line near its left edge.
    int ring = 0;
    // Any non-white pixel in the first 8 units of today's middle line counts as part of the ring.
    for (float x = today.Left; x < today.Left + 8; x += 1)
        ring += pixel(At({x, (today.Top + today.Bottom) / 2})) != TAlphaColors::White;
    EXPECT_GT(ring, 0);
    EXPECT_TRUE(Near(pixel(At({1, 1})), 0xFF000000));                     // rounded away
    EXPECT_TRUE(Near(pixel(At({1, View->Height() - 2})), TAlphaColors::White)); // square corner
}

} // namespace
} // namespace kokit::fw
