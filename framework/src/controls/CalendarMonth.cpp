/*
 * Builds a month's calendar grid as whole Monday-to-Sunday weeks, each day carrying its solar term
 * name or, failing that, its lunar day text. Find maps a date back to its row and column from its
 * day offset after the first cell.
 */
#include "controls/CalendarMonth.h"

#include <kokit/framework/ChineseCalendar.h>

namespace kokit::fw {

using namespace std::chrono;

TCalendarMonth::TCalendarMonth(year_month month) : FMonth(month) {
    const sys_days first{month / 1};
    const sys_days last{month / std::chrono::last};
    // Weeks start on Monday.
    const sys_days start = first - (weekday{first} - Monday);
    const sys_days end = last + (Sunday - weekday{last});
    for (sys_days d = start; d <= end; d += days{1}) {
        TCalendarCell cell;
        cell.Date = year_month_day{d};
        // Days from the neighbouring months fill the first and last weeks.
        cell.InMonth = cell.Date.year() / cell.Date.month() == month;
        const std::string term = SolarTermName(cell.Date);
        cell.Highlighted = !term.empty() || LunarDateOf(cell.Date).Day == 1;
        cell.Lunar = term.empty() ? LunarDayText(cell.Date) : term;
        FCells.push_back(std::move(cell));
    }
}

std::optional<std::pair<int, int>> TCalendarMonth::Find(year_month_day date) const {
    if (FCells.empty()) return std::nullopt;
    // The offset in days from the first cell gives the position, since the cells run one per day.
    const auto offset = (sys_days{date} - sys_days{FCells.front().Date}).count();
    if (offset < 0 || offset >= long(FCells.size())) return std::nullopt;
    // For example, offset 9 is row 1, column 2, which is the Wednesday of the second week.
    return std::pair{int(offset) / DaysPerWeek, int(offset) % DaysPerWeek};
}

} // namespace kokit::fw
