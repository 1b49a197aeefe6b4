/*
 * Converts between Unix milliseconds and DateTime.
 */
#include "ar/vivur/VivurTime.h"

namespace Tavro::VivurTime {

// Values at or beyond DateTime's limits become the limit itself, so only values strictly between
// them reach the conversion.
DateTime FromUnixMs(int64_t ms)
{
    static const int64_t earliest = DateTime::Min().ToUnixMilliseconds();
    static const int64_t latest = DateTime::Max().ToUnixMilliseconds();
    if (ms <= earliest)
        return DateTime::Min();
    if (ms >= latest)
        return DateTime::Max();
    return DateTime::FromUnixMilliseconds(ms);
}

int64_t ToUnixMs(DateTime time)
{
    return time.ToUnixMilliseconds();
}

} // namespace Tavro::VivurTime
