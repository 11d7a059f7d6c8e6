/*
 * Checks date text both ways: FormatDateTime renders TDateTimeParts through a format string and a
 * TFormatSettings, DateTimeToStr and DateToStr use the process-wide FormatSettings(), and
 * TryStrToDate reads text into a year_month_day or nullopt.
 */
#include <kokit/framework/FormatSettings.h>

#include <gtest/gtest.h>

using namespace kokit::fw;

TEST(FormatDateTime, LettersSeparatorsAndQuotedText) {
    const TDateTimeParts t{2023, 3, 6, 9, 5, 7, 42};
    TFormatSettings s;
    // A '/' in a format prints as DateSeparator, so "yyyy/m/d" gives "2023.3.6" while a literal
    // '-' stays as written.
    s.DateSeparator = '.';
    const struct {
        const char* format;
        const char* expected;
    } cases[] = {
        {"yyyy-mm-dd", "2023-03-06"},
        {"yyyy/m/d", "2023.3.6"},
        {"hh:nn:ss", "09:05:07"},
        {"h:mm", "9:05"}, // minutes after an hour
        {"yy\"年\"mm", "23年03"},
        {"hh:nn:ss.zzz", "09:05:07.042"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatDateTime(c.format, t, s), c.expected) << c.format;
}

TEST(FormatDateTime, DefaultsFollowTheProcessSettings) {
    const TDateTimeParts t{2024, 12, 31, 23, 59, 58, 0};
    EXPECT_EQ(DateTimeToStr(t), "2024-12-31 23:59:58");
    // FormatSettings() is a shared, writable object; the final assignment resets it so later tests
    // see the defaults again.
    FormatSettings().DateSeparator = '/';
    FormatSettings().ShortDateFormat = "dd/mm/yyyy";
    EXPECT_EQ(DateToStr(t), "31/12/2024");
    FormatSettings() = TFormatSettings();
}

TEST(TryStrToDate, ReadsTheShortDateOrderAndRefusesWhatIsNoDate) {
    using namespace std::chrono;
    // Day-first order reads "13.02.2023" as 13 February; the defaults read year first, take "24"
    // as 2024, and refuse a 30 February, a month 13, a missing day or a five-digit year.
    TFormatSettings dayFirst;
    dayFirst.ShortDateFormat = "dd/mm/yyyy";
    const struct {
        const char* text;
        const TFormatSettings& settings;
        std::optional<year_month_day> expected;
    } cases[] = {
        {"2023-02-13", FormatSettings(), 2023y / February / 13},
        {"2023/2/3", FormatSettings(), 2023y / February / 3},
        {"13.02.2023", dayFirst, 2023y / February / 13},
        {"24-1-5", FormatSettings(), 2024y / January / 5},
        {"2023-02-30", FormatSettings(), std::nullopt},
        {"2023-13-01", FormatSettings(), std::nullopt},
        {"明天", FormatSettings(), std::nullopt},
        {"", FormatSettings(), std::nullopt},
        {"2023-02", FormatSettings(), std::nullopt},
        {"20230-02-13", FormatSettings(), std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(TryStrToDate(c.text, c.settings), c.expected) << c.text;
}
