// The Chinese calendar against the published dates of 2020-2030: New Years, leap
// months, solar terms and the moments they rest on.

#include <kokit/framework/ChineseCalendar.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace kokit::fw {

// Lets gtest print a TLunarDate in failure messages as year, an optional "leap", then month/day,
// e.g. "2020 leap 4/1"; it sits in the type's namespace so gtest finds it by argument-dependent
// lookup.
void PrintTo(const TLunarDate& d, std::ostream* os) {
    *os << d.Year << (d.Leap ? " leap " : " ") << d.Month << "/" << d.Day;
}

namespace {

using namespace std::chrono;

// Unpadded year-month-day, e.g. 2027-2-6, used to name the failing date in traces.
std::string Show(year_month_day d) {
    return std::to_string(int(d.year())) + "-" + std::to_string(unsigned(d.month())) + "-" +
           std::to_string(unsigned(d.day()));
}

// The UTC moment at the given time of day on a civil date.
sys_seconds Utc(year_month_day day, int hour, int minute, int second) {
    return sys_days{day} + hours{hour} + minutes{minute} + seconds{second};
}

// Each date must be lunar month 1, day 1, not leap, of its own Gregorian year, and the day before
// must close month 12 of the year before with day 29 or 30.
TEST(ChineseCalendarTest, NewYearsFallOnThePublishedDays) {
    // 2027 and 2030 begin on new moons minutes before and after Beijing midnight.
    for (const year_month_day newYear :
         {2020y / 1 / 25, 2021y / 2 / 12, 2022y / 2 / 1, 2023y / 1 / 22, 2024y / 2 / 10,
          2025y / 1 / 29, 2026y / 2 / 17, 2027y / 2 / 6, 2028y / 1 / 26, 2029y / 2 / 13,
          2030y / 2 / 3}) {
        SCOPED_TRACE(Show(newYear));
        const int y = int(newYear.year());
        EXPECT_EQ(LunarDateOf(newYear), (TLunarDate{y, 1, 1, false}));
        // On the first day of a month LunarDayText gives the month's name rather than a day name.
        EXPECT_EQ(LunarDayText(newYear), "正月");
        const TLunarDate eve = LunarDateOf(year_month_day{sys_days{newYear} - days{1}});
        EXPECT_EQ(eve.Year, y - 1);
        EXPECT_EQ(eve.Month, 12);
        EXPECT_FALSE(eve.Leap);
        EXPECT_TRUE(eve.Day == 29 || eve.Day == 30) << eve.Day;
    }
}

// Each leap month begins on its published day, follows the ordinary month of the same number and
// carries on to day 2 as a leap month.
TEST(ChineseCalendarTest, LeapMonthsStartOnThePublishedDays) {
    struct TCase {
        year_month_day Start;
        int Month;
        const char* Name;
    };
    for (const TCase c : {TCase{2020y / 5 / 23, 4, "闰四月"}, TCase{2023y / 3 / 22, 2, "闰二月"},
                          TCase{2025y / 7 / 25, 6, "闰六月"}, TCase{2028y / 6 / 23, 5, "闰五月"},
                          // Two months without a major term follow the solstice of 2033;
                          // the first is the leap month.
                          TCase{2033y / 12 / 22, 11, "闰冬月"}}) {
        SCOPED_TRACE(Show(c.Start));
        const int y = int(c.Start.year());
        EXPECT_EQ(LunarDateOf(c.Start), (TLunarDate{y, c.Month, 1, true}));
        EXPECT_EQ(LunarDayText(c.Start), c.Name);
        const TLunarDate before = LunarDateOf(year_month_day{sys_days{c.Start} - days{1}});
        EXPECT_EQ(before.Month, c.Month);
        EXPECT_FALSE(before.Leap);
        const TLunarDate second = LunarDateOf(year_month_day{sys_days{c.Start} + days{1}});
        EXPECT_EQ(second, (TLunarDate{y, c.Month, 2, true}));
    }
}

TEST(ChineseCalendarTest, EveryDayFrom2020To2030FollowsOnFromTheDayBefore) {
    // Days count up within a month of 29 or 30; months follow in order with at most one
    // leap month a year, and only in the years that have one.
    const std::set<int> leapYears{2020, 2023, 2025, 2028};
    std::set<int> seenLeap;
    // Seeded from the last day of 2019 so the first day of 2020 is checked against its real
    // predecessor.
    TLunarDate previous = LunarDateOf(2019y / 12 / 31);
    for (sys_days d = sys_days{2020y / 1 / 1}; d <= sys_days{2030y / 12 / 31}; d += days{1}) {
        const TLunarDate today = LunarDateOf(year_month_day{d});
        // Within a month the day must be one more than yesterday's, with year, month and leap flag
        // unchanged.
        if (today.Day != 1) {
            ASSERT_EQ(today, (TLunarDate{previous.Year, previous.Month, previous.Day + 1, previous.Leap}))
                << Show(year_month_day{d});
            previous = today;
            continue;
        }
        // A new month may start only after day 29 or 30.
        ASSERT_TRUE(previous.Day == 29 || previous.Day == 30) << Show(year_month_day{d});
        if (today.Leap) {
            ASSERT_EQ(today.Month, previous.Month);
            // insert returns false for a year already seen, so a second leap month in one lunar
            // year fails here.
            ASSERT_TRUE(seenLeap.insert(today.Year).second);
        } else {
            // Months wrap from 12 to 1 (12 % 12 + 1 = 1, 5 % 12 + 1 = 6), and the lunar year grows
            // only as month 1 begins.
            ASSERT_EQ(today.Month, previous.Month % 12 + 1) << Show(year_month_day{d});
            ASSERT_EQ(today.Year, previous.Year + (today.Month == 1 ? 1 : 0));
        }
        previous = today;
    }
    // Leap months must appear in exactly the listed years and no others.
    EXPECT_EQ(seenLeap, leapYears);
}

// A name is expected only on a term's own day; the empty cases are the day after a term (2023-2-5,
// 2024-12-22) and the day before one (2030-2-3).
TEST(ChineseCalendarTest, SolarTermsFallOnThePublishedDays) {
    struct TCase {
        year_month_day Day;
        const char* Name;
    };
    for (const TCase c :
         {TCase{2020y / 4 / 4, "清明"}, TCase{2020y / 12 / 21, "冬至"}, TCase{2022y / 4 / 5, "清明"},
          TCase{2022y / 12 / 22, "冬至"}, TCase{2023y / 2 / 4, "立春"}, TCase{2024y / 3 / 20, "春分"},
          TCase{2024y / 12 / 21, "冬至"}, TCase{2025y / 6 / 21, "夏至"}, TCase{2026y / 4 / 5, "清明"},
          TCase{2030y / 2 / 4, "立春"}, TCase{2023y / 2 / 5, ""}, TCase{2024y / 12 / 22, ""},
          TCase{2030y / 2 / 3, ""}}) {
        SCOPED_TRACE(Show(c.Day));
        EXPECT_EQ(SolarTermName(c.Day), c.Name);
    }
    // Every year has 24 terms on 24 different days, in order.
    for (int y = 2020; y <= 2030; ++y) {
        // last starts at -1, so the first term found in a year must be index 0 and each later one
        // the next index.
        int found = 0, last = -1;
        for (sys_days d = sys_days{year{y} / 1 / 1}; d <= sys_days{year{y} / 12 / 31}; d += days{1})
            if (const auto term = SolarTermOf(year_month_day{d})) {
                EXPECT_EQ(*term, last + 1) << Show(year_month_day{d});
                last = *term;
                ++found;
            }
        // Together with the order check, this means each year holds every index from 0 to
        // SolarTermCount - 1 once.
        EXPECT_EQ(found, SolarTermCount) << y;
    }
}

TEST(ChineseCalendarTest, MomentsAgreeWithPublishedTimesWithinAMinute) {
    struct TCase {
        sys_seconds Computed;
        sys_seconds Published;
    };
    for (const TCase c : {
             // Terms are indexed per year as SolarTermNameAt numbers them, so index 23 is the one
             // SolarTermNameAt(23) names.
             TCase{SolarTermMoment(2024, 5), Utc(2024y / 3 / 20, 3, 6, 21)},   // 春分
             TCase{SolarTermMoment(2025, 11), Utc(2025y / 6 / 21, 2, 42, 0)},  // 夏至
             TCase{SolarTermMoment(2024, 23), Utc(2024y / 12 / 21, 9, 20, 34)}, // 冬至
             // The new moons that begin 2027 (23:56 in Beijing) and 2030 (00:07).
             TCase{NewMoonAtOrAfter(sys_days{2027y / 2 / 1}), Utc(2027y / 2 / 6, 15, 56, 0)},
             TCase{NewMoonAtOrAfter(sys_days{2030y / 1 / 30}), Utc(2030y / 2 / 2, 16, 7, 0)},
         }) {
        // The computed and published moments may differ by at most 60 seconds either way.
        EXPECT_LE(std::abs((c.Computed - c.Published).count()), 60)
            << (c.Computed - c.Published).count() << " s";
    }
    // Valid indices run from 0 to 23; 24 throws.
    EXPECT_THROW(SolarTermMoment(2024, 24), std::out_of_range);
}

TEST(ChineseCalendarTest, ThreadsAskingForFreshYearsAtOnceAgree) {
    // Years no other test touches, so every thread meets an empty cache.
    const sys_days first = sys_days{2061y / 1 / 1}, last = sys_days{2064y / 12 / 31};
    // Four threads each collect every seventh day from 2061-1-1 to 2064-12-31 and must get
    // identical lists.
    std::vector<std::vector<TLunarDate>> results(4);
    std::vector<std::thread> threads;
    for (auto& result : results)
        threads.emplace_back([&result, first, last] {
            for (sys_days d = first; d <= last; d += days{7}) result.push_back(LunarDateOf(year_month_day{d}));
        });
    for (std::thread& t : threads) t.join();
    for (const auto& result : results) EXPECT_EQ(result, results.front());
    // Those years span 1460 days, so each list has 1460 / 7 + 1 = 209 dates.
    EXPECT_EQ(results.front().size(), std::size_t((last - first).count() / 7 + 1));
}

TEST(ChineseCalendarTest, NamesDaysMonthsAndTerms) {
    struct TCase {
        int Day;
        const char* Name;
    };
    for (const TCase c : {TCase{1, "初一"}, TCase{9, "初九"}, TCase{10, "初十"}, TCase{11, "十一"},
                          TCase{20, "二十"}, TCase{21, "廿一"}, TCase{29, "廿九"}, TCase{30, "三十"},
                          TCase{0, ""}, TCase{31, ""}})
        EXPECT_EQ(LunarDayName(c.Day), c.Name) << c.Day;
    EXPECT_EQ(LunarMonthName(1), "正月");
    EXPECT_EQ(LunarMonthName(11), "冬月");
    EXPECT_EQ(LunarMonthName(12), "腊月");
    EXPECT_EQ(LunarMonthName(2, true), "闰二月");
    // Month 13 and term 24 lie outside their ranges and give empty names.
    EXPECT_EQ(LunarMonthName(13), "");
    EXPECT_EQ(SolarTermNameAt(0), "小寒");
    EXPECT_EQ(SolarTermNameAt(23), "冬至");
    EXPECT_EQ(SolarTermNameAt(24), "");
    // On a day other than the first, LunarDayText gives the day's name.
    EXPECT_EQ(LunarDayText(2023y / 2 / 13), "廿三");
}

} // namespace
} // namespace kokit::fw
