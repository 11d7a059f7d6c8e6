#pragma once
// The days a month calendar shows: whole weeks from Monday to Sunday covering the month,
// each day with the text under its number (its solar term, or its lunar day).

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace kokit::fw {

struct TCalendarCell {
    std::chrono::year_month_day Date;
    bool InMonth = false;      ///< false for the neighbouring months' days
    std::string Lunar;         ///< the solar term's name, or LunarDayText
    bool Highlighted = false;  ///< a solar term or a lunar month's first day
};

class TCalendarMonth {
public:
    static constexpr int DaysPerWeek = 7;

    explicit TCalendarMonth(std::chrono::year_month month);

    std::chrono::year_month Month() const { return FMonth; }
    int Rows() const { return int(FCells.size()) / DaysPerWeek; }
    const TCalendarCell& Cell(int row, int column) const {
        return FCells[std::size_t(row * DaysPerWeek + column)];
    }
    /// Row and column of a day, if it is shown.
    std::optional<std::pair<int, int>> Find(std::chrono::year_month_day date) const;

private:
    std::chrono::year_month FMonth;
    std::vector<TCalendarCell> FCells;
};

} // namespace kokit::fw
