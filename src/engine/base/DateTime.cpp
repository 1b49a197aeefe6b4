/*
 * Does the overflow-checked arithmetic of durations and converts between calendar fields and ticks
 * counted from the first day of year 1. Calendar work goes through whole days in std::chrono, and
 * values out of range throw.
 */
#include "engine/base/DateTime.h"

#include "engine/base/Error.h"

#include <algorithm>
#include <chrono>

namespace Engine {
namespace {

namespace chrono = std::chrono;

constexpr chrono::sys_days FIRST_DAY = chrono::year(1) / 1 / 1;

chrono::year_month_day ToCalendar(int64_t ticks)
{
    // The division drops the time of day.
    return FIRST_DAY + chrono::days(ticks / Duration::TICKS_PER_DAY);
}

void CheckRange(const char* what, int64_t value, int64_t min, int64_t max)
{
    if (value < min || value > max)
        throw OutOfRangeError("The {} {} is not between {} and {}", what, value, min, max);
}

} // namespace

void Duration::ThrowOverflow()
{
    throw OutOfRangeError("The duration is too long, or not a number");
}

Duration Duration::operator+(Duration other) const
{
    // `other` is a copy, so it can take the result.
    if (__builtin_add_overflow(m_ticks, other.m_ticks, &other.m_ticks))
        ThrowOverflow();
    return other;
}

Duration Duration::operator-(Duration other) const
{
    if (__builtin_sub_overflow(m_ticks, other.m_ticks, &other.m_ticks))
        ThrowOverflow();
    return other;
}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond)
{
    // DaysInMonth checks the year and month first, so a bad one throws before it reaches the
    // calendar code below.
    CheckRange("day", day, 1, DaysInMonth(year, month));
    CheckRange("hour", hour, 0, 23);
    CheckRange("minute", minute, 0, 59);
    CheckRange("second", second, 0, 59);
    CheckRange("millisecond", millisecond, 0, 999);
    const int64_t days = (chrono::sys_days(chrono::year(year) / month / day) - FIRST_DAY).count();
    m_ticks =
        ((((days * 24 + hour) * 60 + minute) * 60 + second) * 1000 + millisecond) * Duration::TICKS_PER_MILLISECOND;
}

DateTime DateTime::FromTicks(int64_t ticks)
{
    // Sums of a date and a duration come through here, which keeps them within the range.
    CheckRange("date's tick count", ticks, 0, Max().m_ticks);
    return DateTime(ticks);
}

int DateTime::DaysInMonth(int year, int month)
{
    CheckRange("year", year, 1, 9999);
    CheckRange("month", month, 1, 12);
    return static_cast<int>(unsigned((chrono::year(year) / month / chrono::last).day()));
}

int DateTime::Year() const
{
    return int(ToCalendar(m_ticks).year());
}

int DateTime::Month() const
{
    return static_cast<int>(unsigned(ToCalendar(m_ticks).month()));
}

int DateTime::Day() const
{
    return static_cast<int>(unsigned(ToCalendar(m_ticks).day()));
}

int DateTime::DayOfYear() const
{
    // January 1 is 0 days after itself, hence the 1.
    return (*this - DateTime(Year(), 1, 1)).Days() + 1;
}

DateTime DateTime::AddMonths(int64_t count) const
{
    // Spans the whole range of years and keeps the cast to int below from overflowing.
    CheckRange("count of months", count, -120'000, 120'000);
    // Counts months from 0, so that division splits them again: January 31, 2024 plus 1 gives
    // 24289, which is year 2024 and month 2, and the day becomes 29. A resulting year outside 1 to
    // 9999 throws in DaysInMonth.
    const int months = Year() * 12 + Month() - 1 + static_cast<int>(count);
    const int year = months / 12;
    const int month = months % 12 + 1;
    return DateTime(year, month, std::min(Day(), DaysInMonth(year, month))) + TimeOfDay();
}

} // namespace Engine
