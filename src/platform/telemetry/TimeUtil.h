#pragma once

#include "engine/base/DateTime.h"

#include <cstdint>

/// The telemetry library's two millisecond clocks, read through the engine.
namespace Veltrix::Platform::Analytics::Telemetry::TimeUtil {

/// 1970-01-01 00:00:00, taken as having no time zone.
inline constexpr DateTime UNIX_EPOCH = DateTime::UnixEpoch();

/// The local date and time less the epoch, unconverted: Unix time plus the device's offset from UTC. The record
/// stamps, the fallback file names, the flush clock and the settings timer run on it.
int64_t NowMs();
/// Unix time in milliseconds.
int64_t UtcNowMs();
/// Whole milliseconds since the epoch, truncated toward zero.
int64_t DateTimeToTimestamp(DateTime time);

} // namespace Veltrix::Platform::Analytics::Telemetry::TimeUtil
