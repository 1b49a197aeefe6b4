#pragma once

#include "engine/base/DateTime.h"

#include <limits>

namespace Tarrow {

enum class TimeScale { Scaled, Unscaled, Fixed };

/// A stopwatch on one of the frame clocks, which its owner polls. Times are in seconds.
class Timer {
public:
    /// Paused on the scaled clock, with nothing elapsed.
    Timer() = default;

    /// Stopped.
    explicit Timer(TimeScale scale)
        : m_startTimestamp(UNSET)
        , m_pauseTimestamp(UNSET)
        , m_timeScale(scale)
    {
    }

    /// Elapsed begins at the offset.
    void Start(float timeOffset = 0);
    void Stop() { *this = Timer(m_timeScale); }
    /// On a paused timer, the time since the last pause counts as elapsed. A stopped one stays stopped.
    void Pause();
    void Unpause();

    float Elapsed() const;
    bool IsPaused() const { return m_pauseTimestamp != UNSET; }
    bool IsTiming() const { return !IsPaused() && m_startTimestamp != UNSET; }
    bool HasElapsed(float time) const { return Elapsed() >= time; }
    bool HasElapsed(Duration span) const { return HasElapsed(static_cast<float>(span.TotalSeconds())); }
    /// 1 at the end of the duration; not clamped.
    float GetElapsedPercent(float duration) const { return duration > 0 ? Elapsed() / duration : 0; }

private:
    static constexpr float UNSET = -std::numeric_limits<float>::infinity();

    float CurrentTime() const;

    float m_startTimestamp = 0;
    float m_pauseTimestamp = 0;
    TimeScale m_timeScale = TimeScale::Scaled;
};

} // namespace Tarrow
