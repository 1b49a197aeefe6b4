#pragma once

#include "engine/base/DateTime.h"

namespace Corvane::SharedProtos::Time {
struct DurationProto;
}

namespace Tavro::TimeUtility {

inline constexpr int64_t TICKS_PER_MS = Engine::Duration::TICKS_PER_MILLISECOND;

/// A DateTime carries no zone, so its holder says which it is in.
enum class DateTimeKind { Utc, Local };

/// A span as the server gives it.
struct Duration {
    Duration() = default;
    explicit Duration(const Corvane::SharedProtos::Time::DurationProto& proto);

    int32_t Days = 0;
    int32_t Hours = 0;
    int32_t Minutes = 0;
};

// Unix times are in milliseconds.
int64_t UnixTimeNowMS();
DateTime UnixTimeToUTC(int64_t ms);
/// A server's Unix milliseconds as a UTC date-time. The server's numbers are outside input, so one beyond the
/// date-time's range is held at its end rather than thrown on.
DateTime ServerUnixTimeToUTC(int64_t ms);
int64_t UTCTimeToUnix(DateTime dateTime, DateTimeKind kind = DateTimeKind::Utc);
inline constexpr auto& ToUTCTimeFromUnixMS = UnixTimeToUTC;

inline int64_t ToUnixTimeFromUTC(DateTime dateTime, DateTimeKind kind = DateTimeKind::Utc)
{
    return UTCTimeToUnix(dateTime, kind);
}

/// "H:mm:ss", without whole days; truncated, less than an hour shows no hours. A negative time that may not give an
/// empty text throws OutOfRangeError.
std::string CountDownMsToCulturalString(int64_t timeMs, std::string_view culture, bool truncate, bool allowEmptyReturn);

} // namespace Tavro::TimeUtility
