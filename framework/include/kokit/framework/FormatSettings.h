#pragma once
// Process-wide date and time formatting, set once at start and used by every date or
// time text formatted with the defaults.
//
// Format letters: yyyy / yy year, mm month (after h/hh: minutes), m, dd, d, hh, h, nn
// minutes, ss, zzz milliseconds; "/" stands for DateSeparator and ":" for TimeSeparator;
// text in double or single quotes is copied as it stands.

#include <chrono>
#include <optional>
#include <string>

namespace kokit::fw {

struct TFormatSettings {
    std::string ShortDateFormat = "yyyy-mm-dd";
    std::string LongDateFormat = "yyyy-mm-dd";
    std::string ShortTimeFormat = "hh:nn:ss";
    std::string LongTimeFormat = "hh:nn:ss";
    char DateSeparator = '-';
    char TimeSeparator = ':';
};

/// The process's settings; change them at start, on the main thread.
TFormatSettings& FormatSettings();

/// A local calendar date and time of day.
struct TDateTimeParts {
    int Year = 1899, Month = 12, Day = 30, Hour = 0, Minute = 0, Second = 0, Millisecond = 0;
};

TDateTimeParts ToLocalParts(std::chrono::system_clock::time_point t);

std::string FormatDateTime(const std::string& format, const TDateTimeParts& t,
                           const TFormatSettings& settings = FormatSettings());
/// The date with ShortDateFormat, the time with LongTimeFormat, both with a space between.
std::string DateToStr(const TDateTimeParts& t);
std::string TimeToStr(const TDateTimeParts& t);
std::string DateTimeToStr(const TDateTimeParts& t);

/// Reads a date written in the order of ShortDateFormat's year, month and day (any
/// non-digits separate the three numbers; a year of one or two digits is in 2000 …
/// 2099). Empty when the text holds no such valid date.
std::optional<std::chrono::year_month_day> TryStrToDate(
    const std::string& text, const TFormatSettings& settings = FormatSettings());

} // namespace kokit::fw
