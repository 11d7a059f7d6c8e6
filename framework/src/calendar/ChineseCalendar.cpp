#include <kokit/framework/ChineseCalendar.h>

#include "calendar/Astronomy.h"

#include <algorithm>
#include <array>
#include <map>
#include <mutex>
#include <stdexcept>
#include <vector>

namespace kokit::fw {

using namespace std::chrono;

namespace {

constexpr hours ChinaStandardTime{8};
constexpr int WinterSolstice = 23;
constexpr int MonthsInYear = 12;

constexpr std::array<std::string_view, SolarTermCount> TermNames{
    "小寒", "大寒", "立春", "雨水", "惊蛰", "春分", "清明", "谷雨", "立夏", "小满", "芒种", "夏至",
    "小暑", "大暑", "立秋", "处暑", "白露", "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至"};

/// The day (in China) a moment falls on.
sys_days ChinaDay(sys_seconds t) { return floor<days>(t + ChinaStandardTime); }

/// Major terms (the Sun at a multiple of 30°) are the odd-numbered ones, 大寒 … 冬至.
bool IsMajorTerm(int index) { return index % 2 == 1; }

/// The days the 24 terms of a year begin on.
using TTermDays = std::array<sys_days, SolarTermCount>;

TTermDays ComputeTermDays(int year) {
    TTermDays result{};
    for (int i = 0; i < SolarTermCount; ++i) result[std::size_t(i)] = ChinaDay(SolarTermMoment(year, i));
    return result;
}

/// The months from the eleventh month of one year (the one holding the winter solstice
/// of year - 1) up to, not including, the next eleventh month.
struct TSolsticeYear {
    int Year = 0;
    std::vector<sys_days> Starts; ///< each month's first day, and the next eleventh's last
    int LeapIndex = -1;           ///< which month is the leap month, -1 for none
    int FirstMonthIndex = 0;      ///< where 正月 lies: the months before belong to Year - 1

    int MonthCount() const { return int(Starts.size()) - 1; }
};

/// The new moon on whose day (in China) a given day falls or that is the latest before.
sys_seconds NewMoonOnOrBefore(sys_days day) {
    constexpr days LongerThanAMonth{35};
    sys_seconds moon = NewMoonAtOrAfter(sys_seconds{day - LongerThanAMonth});
    for (;;) {
        const sys_seconds next = NewMoonAtOrAfter(moon + days{1});
        if (ChinaDay(next) > day) return moon;
        moon = next;
    }
}

const TTermDays& TermDays(int year);

TSolsticeYear ComputeSolsticeYear(int year) {
    TSolsticeYear sy;
    sy.Year = year;
    const sys_days lastSolstice = TermDays(year - 1)[WinterSolstice];
    const sys_days solstice = TermDays(year)[WinterSolstice];
    const sys_days end = ChinaDay(NewMoonOnOrBefore(solstice));
    for (sys_seconds moon = NewMoonOnOrBefore(lastSolstice);; moon = NewMoonAtOrAfter(moon + days{1})) {
        sy.Starts.push_back(ChinaDay(moon));
        if (sy.Starts.back() >= end) break;
    }
    if (sy.MonthCount() > MonthsInYear) {
        // The major terms of this span: last year's winter solstice and this year's.
        std::vector<sys_days> majors{lastSolstice};
        for (int i = 0; i < SolarTermCount; ++i)
            if (IsMajorTerm(i)) majors.push_back(TermDays(year)[std::size_t(i)]);
        for (int m = 0; m < sy.MonthCount() && sy.LeapIndex < 0; ++m) {
            const bool hasMajor = std::any_of(majors.begin(), majors.end(), [&](sys_days d) {
                return d >= sy.Starts[std::size_t(m)] && d < sy.Starts[std::size_t(m) + 1];
            });
            if (!hasMajor) sy.LeapIndex = m;
        }
    }
    // Months 11 and 12 (and a leap one among them) come before 正月.
    sy.FirstMonthIndex = sy.LeapIndex >= 0 && sy.LeapIndex <= 2 ? 3 : 2;
    return sy;
}

/// Per-year results, computed once; any thread may ask.
template <typename T> class TYearCache {
public:
    explicit TYearCache(T (*compute)(int)) : FCompute(compute) {}
    const T& Get(int year) {
        {
            std::lock_guard lock(FMutex);
            if (const auto it = FValues.find(year); it != FValues.end()) return it->second;
        }
        T value = FCompute(year); // outside the lock: it may ask this or another cache
        std::lock_guard lock(FMutex);
        return FValues.try_emplace(year, std::move(value)).first->second;
    }

private:
    T (*FCompute)(int);
    std::mutex FMutex;
    std::map<int, T> FValues; // nodes never move, so references stay valid
};

const TTermDays& TermDays(int year) {
    static TYearCache<TTermDays> cache(ComputeTermDays);
    return cache.Get(year);
}

const TSolsticeYear& SolsticeYear(int year) {
    static TYearCache<TSolsticeYear> cache(ComputeSolsticeYear);
    return cache.Get(year);
}

} // namespace

sys_seconds NewMoonAtOrAfter(sys_seconds t) { return astronomy::NewMoonAtOrAfter(t); }

sys_seconds SolarTermMoment(int year, int index) {
    if (index < 0 || index >= SolarTermCount)
        throw std::out_of_range("solar term index " + std::to_string(index) + " is not 0 to 23");
    constexpr int DegreesPerTerm = 15, FirstTermLongitude = 285;
    const double longitude = (FirstTermLongitude + DegreesPerTerm * index) % 360;
    // 小寒, the first term, never comes before 4 January.
    return astronomy::SolarLongitudeAfter(longitude, sys_days{std::chrono::year{year} / January / 1});
}

TLunarDate LunarDateOf(year_month_day date) {
    const sys_days day{date};
    int year = int(date.year());
    const TSolsticeYear* sy = &SolsticeYear(year);
    if (day >= sy->Starts.back()) sy = &SolsticeYear(++year);
    const auto next = std::upper_bound(sy->Starts.begin(), sy->Starts.end(), day);
    const int index = int(next - sy->Starts.begin()) - 1;

    TLunarDate lunar;
    lunar.Day = int((day - sy->Starts[std::size_t(index)]).count()) + 1;
    lunar.Leap = index == sy->LeapIndex;
    const int afterLeap = sy->LeapIndex >= 0 && index >= sy->LeapIndex ? 1 : 0;
    constexpr int FirstMonthNumber = 11; // the span starts with the eleventh month
    lunar.Month = (FirstMonthNumber - 1 + index - afterLeap) % MonthsInYear + 1;
    lunar.Year = index < sy->FirstMonthIndex ? year - 1 : year;
    return lunar;
}

std::string LunarMonthName(int month, bool leap) {
    static constexpr std::array<std::string_view, MonthsInYear> Names{
        "正月", "二月", "三月", "四月", "五月", "六月", "七月", "八月", "九月", "十月", "冬月", "腊月"};
    if (month < 1 || month > MonthsInYear) return {};
    return (leap ? "闰" : "") + std::string(Names[std::size_t(month - 1)]);
}

std::string LunarDayName(int day) {
    static constexpr std::array<std::string_view, 10> Digits{"一", "二", "三", "四", "五",
                                                             "六", "七", "八", "九", "十"};
    if (day < 1 || day > 30) return {};
    if (day == 10) return "初十";
    if (day == 20) return "二十";
    if (day == 30) return "三十";
    static constexpr std::array<std::string_view, 3> Tens{"初", "十", "廿"};
    return std::string(Tens[std::size_t(day / 10)]) + std::string(Digits[std::size_t(day % 10 - 1)]);
}

std::string LunarDayText(year_month_day date) {
    const TLunarDate lunar = LunarDateOf(date);
    return lunar.Day == 1 ? LunarMonthName(lunar.Month, lunar.Leap) : LunarDayName(lunar.Day);
}

std::string_view SolarTermNameAt(int index) {
    return index >= 0 && index < SolarTermCount ? TermNames[std::size_t(index)] : std::string_view{};
}

std::optional<int> SolarTermOf(year_month_day date) {
    // Every month holds two terms, the first after its 3rd day, the second after its 18th.
    const int first = 2 * (int(unsigned(date.month())) - 1);
    const TTermDays& terms = TermDays(int(date.year()));
    for (int i = first; i <= first + 1; ++i)
        if (terms[std::size_t(i)] == sys_days{date}) return i;
    return std::nullopt;
}

std::string SolarTermName(year_month_day date) {
    const std::optional<int> term = SolarTermOf(date);
    return term ? std::string(SolarTermNameAt(*term)) : std::string();
}

} // namespace kokit::fw
