#pragma once

#include "engine/base/DateTime.h"

namespace Engine {

/// How long to hold back before asking again for something whose last ask failed: the wait doubles with each failure
/// in a row, from a few seconds to a few minutes, so that an answer that does not change is not asked for over and
/// over. The engine's clock is read.
class RetryWait {
public:
    static constexpr double FIRST_WAIT_SECONDS = 5;
    static constexpr double LONGEST_WAIT_SECONDS = 300;

    /// Starts the next wait, twice as long as the one before, from the time of the failure.
    void Failed(DateTime failedAt);
    /// Whether the last failure's wait is still running.
    bool IsWaiting() const;
    /// Whether the last failure is so long past that the failures before it no longer count.
    bool IsStale() const;

    int Failures() const { return m_failures; }
    DateTime RetryAt() const { return m_retryAt; }

private:
    int m_failures = 0;
    DateTime m_retryAt;
};

} // namespace Engine
