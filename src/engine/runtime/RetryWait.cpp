/*
 * Counts failures and sets the time until which to hold back.
 */
#include "engine/runtime/RetryWait.h"

#include "engine/runtime/Time.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void RetryWait::Failed(DateTime failedAt)
{
    ++m_failures;
    // The waits run 5, 10, 20, 40, 80 and 160 seconds, then stay at 300.
    const double wait = std::min(FIRST_WAIT_SECONDS * std::exp2(std::min(m_failures - 1, 16)), LONGEST_WAIT_SECONDS);
    m_retryAt = failedAt.AddSeconds(wait);
}

bool RetryWait::IsWaiting() const
{
    return m_failures > 0 && Time::UtcNow() < m_retryAt;
}

bool RetryWait::IsStale() const
{
    return Time::UtcNow() > m_retryAt.AddSeconds(LONGEST_WAIT_SECONDS);
}

} // namespace Engine
