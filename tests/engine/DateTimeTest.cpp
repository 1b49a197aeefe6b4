/*
 * Checks the calendar arithmetic, range limits, pattern output and parsing of DateTime and
 * Duration. A moment built from fields must equal its count of milliseconds, and the greatest
 * moment must survive being written with the o pattern and read back. Out-of-range values throw,
 * while Parse answers unreadable text with an empty result.
 */
#include "engine/base/DateTime.h"

#include "engine/base/Error.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(DateTime, KeepsTheCalendarAndItsRange)
{
    const DateTime leapDay(2024, 2, 29, 13, 5, 9, 42);
    EXPECT_EQ(DateTime::FromUnixMilliseconds(1'709'211'909'042), leapDay);
    EXPECT_EQ(leapDay.AddYears(1).ToString("s"), "2025-02-28T13:05:09");
    // One tick before the epoch belongs to second -1, so the conversion rounds down and not
    // towards zero.
    EXPECT_EQ(DateTime::UnixEpoch().AddTicks(-1).ToUnixSeconds(), -1);
    EXPECT_EQ(DateTime::Max().ToString("o"), "9999-12-31T23:59:59.9999999Z");

    EXPECT_THROW(DateTime(2023, 2, 29), OutOfRangeError);
    EXPECT_THROW(DateTime::Min().AddTicks(-1), OutOfRangeError);
    EXPECT_THROW(DateTime::FromUnixMilliseconds(INT64_MAX), OutOfRangeError);
    EXPECT_THROW(Duration::FromSeconds(NAN), OutOfRangeError);
    EXPECT_THROW(-Duration::Min(), OutOfRangeError);
}

TEST(DateTime, WritesPatternsInACulture)
{
    // In ss.FF the zero fraction vanishes together with its point, which leaves 09; the quoted h
    // and the escaped m are plain letters.
    const char* cases[][3] = {
        {"", "", "02/29/2024 13:05:09"},     {"yyyyMMdd-HHmmss", "", "20240229-130509"},
        {"ss.FF 'h'\\m", "", "09 hm"},       {"r", "de-DE", "Thu, 29 Feb 2024 13:05:09 GMT"},
        {"g", "en-US", "2/29/2024 1:05 PM"}, {"D", "de-DE", "Donnerstag, 29. Februar 2024"},
        {"tt h:mm", "zh-TW", "下午 1:05"},   {"H:mm", "fi-FI", "13.05"},
    };
    for (const auto& [pattern, culture, expected] : cases)
        EXPECT_EQ(DateTime(2024, 2, 29, 13, 5, 9).ToString(pattern, culture), expected);
    EXPECT_EQ(Duration::FromHours(-25.5).ToString(), "-1.01:30:00");
}

TEST(DateTime, ParsesCommonForms)
{
    // 14:35 at +01:30 is 13:05 in UTC, the moment that the other spellings name directly.
    for (const char* text : {"2024-02-29T13:05:00Z", "2024-02-29T14:35:00.000+01:30", "2024-02-29 13:05",
                             "2/29/2024 1:05:00 PM", "Thu, 29 Feb 2024 13:05:00 GMT"})
        EXPECT_EQ(DateTime::Parse(text), DateTime(2024, 2, 29, 13, 5)) << text;
    // The last text is midnight of the first day at +01:00, an hour before the earliest moment
    // that can be held.
    for (const char* bad : {"", "2023-02-29", "2024-02-29T25:00", "2024-02-29x", "0001-01-01T00:00+01:00"})
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
    EXPECT_EQ(DateTime::ParseExact(DateTime::Max().ToString("o"), "o"), DateTime::Max());
}

} // namespace
} // namespace Engine
