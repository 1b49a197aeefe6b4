/*
 * Draws two 64-bit values from one process-wide generator under a lock, then packs them with the
 * UTC clock's milliseconds into 26 characters of five bits each.
 */
#include "platform/telemetry/Ulid.h"

#include "platform/telemetry/TimeUtil.h"

#include <mutex>
#include <random>

namespace Veltrix::Platform::Analytics::Telemetry {

namespace {

constexpr char CROCKFORD[] = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";
constexpr int ULID_LENGTH = 26;

struct Source {
    std::mutex mutex;
    std::mt19937_64 bits{std::random_device{}()};
};

Source& TheSource()
{
    static Source source;
    return source;
}

} // namespace

std::string Ulid::Format(uint64_t unixMs, uint64_t randomHigh16, uint64_t randomLow64)
{
    // 128 bits, of which the top two of the first character are always zero.
    const unsigned __int128 value = (static_cast<unsigned __int128>(unixMs & 0xFFFF'FFFF'FFFF) << 80)
                                    | (static_cast<unsigned __int128>(randomHigh16 & 0xFFFF) << 64) | randomLow64;
    std::string text(ULID_LENGTH, '0');
    // Fills the text from its end, lowest five bits first: i = 25 shifts by 0 and i = 0 shifts by
    // 125.
    for (int i = ULID_LENGTH - 1; i >= 0; --i)
        text[static_cast<size_t>(i)] = CROCKFORD[static_cast<size_t>(value >> (5 * (ULID_LENGTH - 1 - i)) & 31)];
    return text;
}

std::string Ulid::NewUlid()
{
    uint64_t high = 0;
    uint64_t low = 0;
    {
        Source& source = TheSource();
        const std::lock_guard lock(source.mutex);
        high = source.bits();
        low = source.bits();
    }
    // Format masks high to its low 16 bits, so 80 of the 128 drawn bits are used.
    return Format(static_cast<uint64_t>(TimeUtil::UtcNowMs()), high, low);
}

} // namespace Veltrix::Platform::Analytics::Telemetry
