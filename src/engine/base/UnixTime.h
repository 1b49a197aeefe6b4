#pragma once

#include "engine/base/DateTime.h"

namespace Engine {

/// Unix milliseconds from outside as a UTC date-time: one beyond the date-time's range is held at its end rather
/// than thrown on.
DateTime HeldUnixMilliseconds(int64_t ms);

} // namespace Engine
