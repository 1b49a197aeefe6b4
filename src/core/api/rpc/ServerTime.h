#pragma once

#include "engine/base/DateTime.h"

/// The estimate of the server's clock, by which all time-limited content is judged. It moves once a frame.
/// Stamps are Unix milliseconds. An absent time, or a stamp of 0, never passes.
namespace Tavro::ServerTime {

/// The default date-time until the time service first ticks.
DateTime UTCNow();
void SetUTCNow(DateTime now);

bool HasPast(std::optional<DateTime> time);
bool HasPast(int64_t timeStamp);

// clang-format off
inline bool HasNotPast(std::optional<DateTime> time) { return !HasPast(time); }
inline bool HasNotPast(int64_t timeStamp) { return !HasPast(timeStamp); }
inline bool IsBetween(std::optional<DateTime> from, std::optional<DateTime> to) { return HasPast(from) && !HasPast(to); }
inline bool IsBetween(int64_t from, int64_t to) { return HasPast(from) && !HasPast(to); }
// clang-format on

} // namespace Tavro::ServerTime
