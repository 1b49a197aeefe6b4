/*
 * Passes both conversions on; any clamping of server times happens inside TimeUtility, not here.
 */
#include "ar/api/vivur/VivurTime.h"

#include "core/api/util/TimeUtility.h"

namespace Tavro::VivurTime {

DateTime FromUnixMs(int64_t ms)
{
    return TimeUtility::ServerUnixTimeToUTC(ms);
}

int64_t ToUnixMs(DateTime time)
{
    return time.ToUnixMilliseconds();
}

} // namespace Tavro::VivurTime
