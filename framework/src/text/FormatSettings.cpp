/*
 * Holds the shared format settings and formats and parses dates with them. ToLocalParts splits a
 * time point into local calendar fields. FormatDateTime walks a pattern in runs of one letter,
 * case-insensitive, and the string helpers apply it with the short date and long time formats.
 * TryStrToDate reads exactly three digit groups in the order that the short date format names
 * them.
 */
#include <kokit/framework/FormatSettings.h>

#include <cctype>
#include <cstdio>
#include <ctime>
#include <string>
#include <vector>

namespace kokit::fw {

TFormatSettings& FormatSettings() {
    // A function-local static is created on first use and shared by every caller, so changes made
    // to it affect DateToStr, TimeToStr and DateTimeToStr.
    static TFormatSettings settings;
    return settings;
}

TDateTimeParts ToLocalParts(std::chrono::system_clock::time_point t) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(t);
    std::tm local{};
    // localtime_r fills a caller-owned struct instead of a shared static one.
    localtime_r(&seconds, &local);
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()) % 1000;
    // tm_year counts from 1900 and tm_mon from 0, hence the offsets.
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour,
            local.tm_min,         local.tm_sec,     int(ms.count())};
}

namespace {
std::string Padded(int value, int width) {
    char buffer[16];
    // The value is zero-padded to at least width digits but never cut: Padded(7, 2) gives "07" and
    // Padded(123, 2) gives "123".
    std::snprintf(buffer, sizeof buffer, "%0*d", width, value);
    return buffer;
}

/// Length of the run of letter c (case-insensitive) starting at i.
std::size_t RunLength(const std::string& f, std::size_t i) {
    const char c = char(std::tolower(static_cast<unsigned char>(f[i])));
    std::size_t n = 0;
    while (i + n < f.size() && std::tolower(static_cast<unsigned char>(f[i + n])) == c) ++n;
    return n;
}
} // namespace

std::string FormatDateTime(const std::string& format, const TDateTimeParts& t,
                           const TFormatSettings& settings) {
    std::string out;
    bool afterHour = false; // "mm" right after an hour means minutes
    for (std::size_t i = 0; i < format.size();) {
        const char c = char(std::tolower(static_cast<unsigned char>(format[i])));
        // Quoted text is copied without its quotes; an unterminated quote copies the rest of the
        // format.
        if (format[i] == '"' || format[i] == '\'') {
            const std::size_t end = format.find(format[i], i + 1);
            out += format.substr(i + 1, end == std::string::npos ? std::string::npos : end - i - 1);
            i = end == std::string::npos ? format.size() : end + 1;
            continue;
        }
        const std::size_t n = RunLength(format, i);
        switch (c) {
        // Two letters or fewer print the last two digits: year 123 gives "23" with "yy" and "0123"
        // with "yyyy".
        case 'y': out += n <= 2 ? Padded(t.Year % 100, 2) : Padded(t.Year, 4); break;
        // In "hh:mm", the ':' leaves afterHour set, so "mm" prints minutes; in "mm/dd" it prints
        // the month.
        case 'm': out += afterHour ? Padded(t.Minute, n >= 2 ? 2 : 1) : Padded(t.Month, n >= 2 ? 2 : 1); break;
        case 'd': out += Padded(t.Day, n >= 2 ? 2 : 1); break;
        case 'h': out += Padded(t.Hour, n >= 2 ? 2 : 1); break;
        case 'n': out += Padded(t.Minute, n >= 2 ? 2 : 1); break;
        case 's': out += Padded(t.Second, n >= 2 ? 2 : 1); break;
        // A single "z" prints milliseconds unpadded, and "zzz" pads them to three digits.
        case 'z': out += Padded(t.Millisecond, n >= 3 ? 3 : 1); break;
        case '/': out.append(n, settings.DateSeparator); break;
        case ':': out.append(n, settings.TimeSeparator); break;
        // Any other character is copied as it stands, for the whole run.
        default: out.append(format, i, n); break;
        }
        // Only letters reset afterHour, so separators and spaces between an hour and "mm" keep the
        // minutes meaning.
        if (c == 'h')
            afterHour = true;
        else if (std::isalpha(static_cast<unsigned char>(c)))
            afterHour = false;
        i += n;
    }
    return out;
}

std::string DateToStr(const TDateTimeParts& t) {
    return FormatDateTime(FormatSettings().ShortDateFormat, t);
}

std::string TimeToStr(const TDateTimeParts& t) {
    return FormatDateTime(FormatSettings().LongTimeFormat, t);
}

std::string DateTimeToStr(const TDateTimeParts& t) { return DateToStr(t) + " " + TimeToStr(t); }

std::optional<std::chrono::year_month_day> TryStrToDate(const std::string& text,
                                                       const TFormatSettings& settings) {
    // The order of the three parts in the format, by their first letters.
    std::string order;
    // Only the first occurrence of each letter counts; "dd/mm/yyyy" gives the order "dmy".
    for (char c : settings.ShortDateFormat) {
        const char lower = char(std::tolower(static_cast<unsigned char>(c)));
        if ((lower == 'y' || lower == 'm' || lower == 'd') && order.find(lower) == std::string::npos)
            order += lower;
    }
    if (order.size() != 3) return std::nullopt;

    std::vector<std::string> numbers;
    // Any non-digit separates groups, so "5.3.21" yields "5", "3" and "21".
    for (std::size_t i = 0; i < text.size();) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
        numbers.push_back(text.substr(i, end - i));
        i = end;
    }
    if (numbers.size() != 3) return std::nullopt;
    int year = 0, month = 0, day = 0;
    for (std::size_t k = 0; k < 3; ++k) {
        // More than four digits is refused, which also keeps std::stoi in range.
        if (numbers[k].size() > 4) return std::nullopt;
        const int value = std::stoi(numbers[k]);
        // One or two digits get 2000 added, so "21" becomes 2021, while "021" stays 21.
        if (order[k] == 'y') year = numbers[k].size() <= 2 ? 2000 + value : value;
        if (order[k] == 'm') month = value;
        if (order[k] == 'd') day = value;
    }
    const std::chrono::year_month_day date{std::chrono::year(year),
                                           std::chrono::month(unsigned(month)),
                                           std::chrono::day(unsigned(day))};
    // ok() rejects a zero or out-of-range month or day, such as day 31 in a 30-day month.
    if (!date.ok()) return std::nullopt;
    return date;
}

} // namespace kokit::fw
