/*
 * Limits a count of Unix milliseconds to the range of DateTime before converting it, so the
 * conversion sees only values inside.
 */
#include "engine/base/UnixTime.h"

namespace Engine {

DateTime HeldUnixMilliseconds(int64_t ms)
{
    static const int64_t earliest = DateTime::Min().ToUnixMilliseconds();
    static const int64_t latest = DateTime::Max().ToUnixMilliseconds();
    if (ms <= earliest)
        return DateTime::Min();
    if (ms >= latest)
        return DateTime::Max();
    return DateTime::FromUnixMilliseconds(ms);
}

} // namespace Engine
