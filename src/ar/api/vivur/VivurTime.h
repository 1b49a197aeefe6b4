#pragma once

#include "engine/base/DateTime.h"

#include <cstdint>

namespace Tavro::VivurTime {

/// A wire time, Unix milliseconds of the server's clock, as a date-time. The server's numbers are outside input, so
/// one beyond the date-time's range is held at its end rather than thrown on.
DateTime FromUnixMs(int64_t ms);
/// Unix milliseconds of a date-time.
int64_t ToUnixMs(DateTime time);

} // namespace Tavro::VivurTime
