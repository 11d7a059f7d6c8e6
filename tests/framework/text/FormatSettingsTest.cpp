#include <kokit/framework/FormatSettings.h>

#include <gtest/gtest.h>

using namespace kokit::fw;

TEST(FormatDateTime, LettersSeparatorsAndQuotedText) {
    const TDateTimeParts t{2023, 3, 6, 9, 5, 7, 42};
    TFormatSettings s;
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
    FormatSettings().DateSeparator = '/';
    FormatSettings().ShortDateFormat = "dd/mm/yyyy";
    EXPECT_EQ(DateToStr(t), "31/12/2024");
    FormatSettings() = TFormatSettings();
}
