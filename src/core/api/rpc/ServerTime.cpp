/*
 * Holds one process-wide time and compares moments with it.
 */
#include "core/api/rpc/ServerTime.h"

#include "core/api/util/TimeUtility.h"
#include "engine/base/ProcessWide.h"

namespace Tavro::ServerTime {

namespace {
ProcessWide<DateTime> s_now;
}

DateTime UTCNow()
{
    return *s_now;
}

void SetUTCNow(DateTime now)
{
    *s_now = now;
}

bool HasPast(std::optional<DateTime> time)
{
    // Strictly later: a time equal to now has not passed yet.
    return time && UTCNow() > *time;
}

bool HasPast(int64_t timeStamp)
{
    // An end stamp of 0 therefore never expires.
    return timeStamp != 0 && HasPast(TimeUtility::ServerUnixTimeToUTC(timeStamp));
}

} // namespace Tavro::ServerTime
