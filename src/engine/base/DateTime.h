#pragma once

#include "engine/base/Namespaces.h"

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

/// A signed length of time in ticks of 100 ns. Arithmetic that overflows throws OutOfRangeError.
class Duration {
public:
    static constexpr int64_t TICKS_PER_MILLISECOND = 10'000;
    static constexpr int64_t TICKS_PER_SECOND = 1000 * TICKS_PER_MILLISECOND;
    static constexpr int64_t TICKS_PER_MINUTE = 60 * TICKS_PER_SECOND;
    static constexpr int64_t TICKS_PER_HOUR = 60 * TICKS_PER_MINUTE;
    static constexpr int64_t TICKS_PER_DAY = 24 * TICKS_PER_HOUR;

    static constexpr Duration Zero() { return {}; }
    static constexpr Duration Min() { return FromTicks(INT64_MIN); }
    static constexpr Duration Max() { return FromTicks(INT64_MAX); }
    static constexpr Duration FromMilliseconds(double count) { return FromUnits(count, TICKS_PER_MILLISECOND); }
    static constexpr Duration FromSeconds(double count) { return FromUnits(count, TICKS_PER_SECOND); }
    static constexpr Duration FromMinutes(double count) { return FromUnits(count, TICKS_PER_MINUTE); }
    static constexpr Duration FromHours(double count) { return FromUnits(count, TICKS_PER_HOUR); }
    static constexpr Duration FromDays(double count) { return FromUnits(count, TICKS_PER_DAY); }

    static constexpr Duration FromTicks(int64_t ticks)
    {
        Duration duration;
        duration.m_ticks = ticks;
        return duration;
    }

    constexpr int64_t Ticks() const { return m_ticks; }

    // The parts as a clock shows them; all are negative in a negative duration.
    constexpr int Days() const { return static_cast<int>(m_ticks / TICKS_PER_DAY); }
    constexpr int Hours() const { return static_cast<int>(m_ticks / TICKS_PER_HOUR % 24); }
    constexpr int Minutes() const { return static_cast<int>(m_ticks / TICKS_PER_MINUTE % 60); }
    constexpr int Seconds() const { return static_cast<int>(m_ticks / TICKS_PER_SECOND % 60); }
    constexpr int Milliseconds() const { return static_cast<int>(m_ticks / TICKS_PER_MILLISECOND % 1000); }

    constexpr double TotalDays() const { return In(TICKS_PER_DAY); }
    constexpr double TotalHours() const { return In(TICKS_PER_HOUR); }
    constexpr double TotalMinutes() const { return In(TICKS_PER_MINUTE); }
    constexpr double TotalSeconds() const { return In(TICKS_PER_SECOND); }
    constexpr double TotalMilliseconds() const { return In(TICKS_PER_MILLISECOND); }
    constexpr int64_t WholeMilliseconds() const { return m_ticks / TICKS_PER_MILLISECOND; }

    /// Without a pattern: [-][d.]hh:mm:ss[.fffffff]. A pattern has d, h, m, s and f fields and escaped text,
    /// as in `mm\:ss`, and shows no sign.
    std::string ToString(std::string_view pattern = {}) const;

    Duration Abs() const { return m_ticks < 0 ? -*this : *this; }
    Duration operator-() const { return Zero() - *this; }
    Duration operator+(Duration other) const;
    Duration operator-(Duration other) const;
    Duration operator*(double factor) const { return FromUnits(In(1) * factor, 1); }
    Duration operator/(double divisor) const { return FromUnits(In(1) / divisor, 1); }
    Duration& operator+=(Duration other) { return *this = *this + other; }
    Duration& operator-=(Duration other) { return *this = *this - other; }
    auto operator<=>(const Duration&) const = default;

private:
    [[noreturn]] static void ThrowOverflow();

    constexpr double In(int64_t unit) const { return static_cast<double>(m_ticks) / static_cast<double>(unit); }

    /// Whole units are multiplied as integers, so that large counts of milliseconds stay exact.
    static constexpr Duration FromUnits(double count, int64_t unit)
    {
        const auto limit = static_cast<double>(INT64_MAX / unit - 1);
        if (!(count > -limit && count < limit))
            ThrowOverflow();
        const auto whole = static_cast<int64_t>(count);
        const double rest = (count - static_cast<double>(whole)) * static_cast<double>(unit);
        return FromTicks(whole * unit + static_cast<int64_t>(rest + (rest < 0 ? -0.5 : 0.5)));
    }

    int64_t m_ticks = 0;
};

enum class DayOfWeek { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A date and time from year 1 to 9999, in ticks of 100 ns. It carries no zone: a local time is a UTC time plus the
/// offset. Leaving the range throws OutOfRangeError.
class DateTime {
public:
    constexpr DateTime() = default;
    DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0);

    static constexpr DateTime Min() { return {}; }
    static constexpr DateTime Max() { return DateTime(3'155'378'975'999'999'999); }
    static constexpr DateTime UnixEpoch() { return DateTime(621'355'968'000'000'000); }
    static DateTime FromTicks(int64_t ticks);
    static DateTime FromUnixSeconds(int64_t seconds) { return UnixEpoch().AddSeconds(static_cast<double>(seconds)); }
    static DateTime FromUnixMilliseconds(int64_t ms) { return UnixEpoch().AddMilliseconds(static_cast<double>(ms)); }
    static int DaysInMonth(int year, int month);

    /// Reads ISO 8601, "MM/dd/yyyy" with an optional time, and the dates of HTTP headers. A time with an offset
    /// comes back as UTC.
    static std::optional<DateTime> Parse(std::string_view text);
    /// Reads what ToString writes for this pattern in the invariant culture.
    static std::optional<DateTime> ParseExact(std::string_view text, std::string_view pattern);

    constexpr int64_t Ticks() const { return m_ticks; }
    int64_t ToUnixSeconds() const { return CountSinceEpoch(Duration::TICKS_PER_SECOND); }
    int64_t ToUnixMilliseconds() const { return CountSinceEpoch(Duration::TICKS_PER_MILLISECOND); }

    int Year() const;
    int Month() const;
    int Day() const;
    int DayOfYear() const;
    Engine::DayOfWeek DayOfWeek() const { return Engine::DayOfWeek((m_ticks / Duration::TICKS_PER_DAY + 1) % 7); }
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int Millisecond() const { return TimeOfDay().Milliseconds(); }
    Duration TimeOfDay() const { return Duration::FromTicks(m_ticks % Duration::TICKS_PER_DAY); }
    DateTime Date() const { return *this - TimeOfDay(); }

    DateTime AddTicks(int64_t count) const { return *this + Duration::FromTicks(count); }
    DateTime AddMilliseconds(double count) const { return *this + Duration::FromMilliseconds(count); }
    DateTime AddSeconds(double count) const { return *this + Duration::FromSeconds(count); }
    DateTime AddMinutes(double count) const { return *this + Duration::FromMinutes(count); }
    DateTime AddHours(double count) const { return *this + Duration::FromHours(count); }
    DateTime AddDays(double count) const { return *this + Duration::FromDays(count); }
    /// A day that the month lacks becomes its last.
    DateTime AddMonths(int64_t count) const;
    DateTime AddYears(int count) const { return AddMonths(int64_t{count} * 12); }

    /// The pattern has y, M, d, H, h, m, s, f, F, t, z and K fields with quoted or escaped text, or is one letter:
    /// d D (date), t T (time), f F g G (both), m (month and day), y (year and month), o s u r (for machines).
    /// The culture is a name such as "de-DE"; none is the invariant culture.
    std::string ToString(std::string_view pattern = {}, std::string_view culture = {}) const;

    DateTime operator+(Duration span) const { return FromTicks((Duration::FromTicks(m_ticks) + span).Ticks()); }
    DateTime operator-(Duration span) const { return *this + -span; }
    constexpr Duration operator-(DateTime other) const { return Duration::FromTicks(m_ticks - other.m_ticks); }
    DateTime& operator+=(Duration span) { return *this = *this + span; }
    DateTime& operator-=(Duration span) { return *this = *this - span; }
    auto operator<=>(const DateTime&) const = default;

private:
    constexpr explicit DateTime(int64_t ticks)
        : m_ticks(ticks)
    {
    }

    int64_t CountSinceEpoch(int64_t unit) const { return m_ticks / unit - UnixEpoch().m_ticks / unit; }

    int64_t m_ticks = 0;
};

} // namespace Engine
