/*
 * Both clocks pass through DateTimeToTimestamp, which turns the tick distance from the epoch into
 * milliseconds, so they differ only in the time read.
 */
#include "platform/telemetry/TimeUtil.h"

#include "engine/runtime/Time.h"

namespace Veltrix::Platform::Analytics::Telemetry {

int64_t TimeUtil::NowMs()
{
    return DateTimeToTimestamp(Time::LocalNow());
}

int64_t TimeUtil::UtcNowMs()
{
    return DateTimeToTimestamp(Time::UtcNow());
}

int64_t TimeUtil::DateTimeToTimestamp(DateTime time)
{
    return (time.Ticks() - UNIX_EPOCH.Ticks()) / Duration::TICKS_PER_MILLISECOND;
}

} // namespace Veltrix::Platform::Analytics::Telemetry
