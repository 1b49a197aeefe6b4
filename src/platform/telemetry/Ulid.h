#pragma once

#include <cstdint>
#include <string>

namespace Veltrix::Platform::Analytics::Telemetry::Ulid {

/// A new id in the 26-character canonical text: 48 bits of Unix milliseconds and 80 random bits, in Crockford's
/// base 32, so that ids sort by time. Any thread.
std::string NewUlid();
/// The same for a given time and given random bits, which fill the low 80 bits.
std::string Format(uint64_t unixMs, uint64_t randomHigh16, uint64_t randomLow64);

} // namespace Veltrix::Platform::Analytics::Telemetry::Ulid
