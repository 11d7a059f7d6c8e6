#pragma once
// The Chinese lunisolar calendar and the 24 solar terms, computed from the Sun and the
// Moon for China Standard Time (UTC+8), as the official calendar is: a month begins on
// the day of a new moon; the month holding the winter solstice is the eleventh; in a
// year of 13 months (solstice to solstice) the first month without a major term (a
// "zhongqi", the Sun at a multiple of 30°) is the leap month, named after the month
// before it. Good for 1900-2100, to the day.
//
// All functions are safe to call from any thread; results are cached per year.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace kokit::fw {

/// A day of the Chinese calendar.
struct TLunarDate {
    int Year = 0;       ///< the Gregorian year in which this lunar year's first month begins
    int Month = 0;      ///< 1 to 12
    int Day = 0;        ///< 1 to 30
    bool Leap = false;  ///< an intercalary month, named after the month before it
    bool operator==(const TLunarDate&) const = default;
};

/// The Chinese calendar's date of a (Gregorian) day.
TLunarDate LunarDateOf(std::chrono::year_month_day date);

/// "正月" … "十月", "冬月", "腊月", with "闰" before a leap month.
std::string LunarMonthName(int month, bool leap = false);
/// "初一" … "初十", "十一" … "二十", "廿一" … "廿九", "三十".
std::string LunarDayName(int day);
/// What a calendar shows under a date: the month's name on its first day ("正月",
/// "闰二月"), else the day ("初二" … "三十").
std::string LunarDayText(std::chrono::year_month_day date);

/// Number of solar terms in a year; term 0 is 小寒 (the Sun at 285°), term 23 冬至.
inline constexpr int SolarTermCount = 24;
/// A term's name, "小寒" … "冬至"; index 0 to 23.
std::string_view SolarTermNameAt(int index);
/// The solar term that begins on a day (China Standard Time), if any.
std::optional<int> SolarTermOf(std::chrono::year_month_day date);
/// Its name, or "" on a day without one.
std::string SolarTermName(std::chrono::year_month_day date);
/// The moment (UTC) a term begins in a Gregorian year.
std::chrono::sys_seconds SolarTermMoment(int year, int index);

/// The first new moon (UTC) at or after a moment.
std::chrono::sys_seconds NewMoonAtOrAfter(std::chrono::sys_seconds t);

} // namespace kokit::fw
