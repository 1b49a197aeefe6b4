/*
 * Converts between Unix milliseconds and date-times, and formats a countdown by treating it as a
 * time of day.
 */
#include "core/api/util/TimeUtility.h"

#include "engine/base/UnixTime.h"
#include "engine/runtime/Time.h"
#include "protocol/time/Time.h"

namespace Tavro::TimeUtility {

Duration::Duration(const Corvane::SharedProtos::Time::DurationProto& proto)
    : Days(proto.Days)
    , Hours(proto.Hours)
    , Minutes(proto.Minutes)
{
}

int64_t UnixTimeNowMS()
{
    return Time::UtcNow().ToUnixMilliseconds();
}

DateTime UnixTimeToUTC(int64_t ms)
{
    return DateTime::FromUnixMilliseconds(ms);
}

DateTime ServerUnixTimeToUTC(int64_t ms)
{
    return Engine::HeldUnixMilliseconds(ms);
}

int64_t UTCTimeToUnix(DateTime dateTime, DateTimeKind kind)
{
    // Local time is first brought to UTC: with an offset of two hours, 14:00 becomes 12:00.
    return (kind == DateTimeKind::Utc ? dateTime : dateTime - Time::UtcOffset()).ToUnixMilliseconds();
}

std::string CountDownMsToCulturalString(int64_t timeMs, std::string_view culture, bool truncate, bool allowEmptyReturn)
{
    constexpr int64_t MINUTE_MS = 60'000;
    if (timeMs < 1 && allowEmptyReturn)
        return {};

    // Counted from midnight of the earliest date, so 25 hours reads as one o'clock.
    const DateTime time = DateTime::Min().AddMilliseconds(static_cast<double>(timeMs));
    // Truncated, 90,000 ms gives 1:30, 600,000 ms gives 10:00 and 3,600,000 ms gives 1:00:00;
    // untruncated, the first is 0:01:30.
    if (!truncate || timeMs >= 60 * MINUTE_MS)
        return time.ToString("H:mm:ss", culture);
    return time.ToString(timeMs >= 10 * MINUTE_MS ? "mm:ss" : "m:ss", culture);
}

} // namespace Tavro::TimeUtility
