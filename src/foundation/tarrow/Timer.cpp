/*
 * Measures elapsed time as the chosen clock minus a start stamp, and freezes it while a pause
 * stamp is set.
 */
#include "foundation/tarrow/Timer.h"

#include "engine/runtime/Time.h"

namespace Tarrow {

void Timer::Start(float timeOffset)
{
    m_startTimestamp = CurrentTime() - timeOffset;
    m_pauseTimestamp = UNSET;
}

void Timer::Pause()
{
    if (m_startTimestamp != UNSET)
        m_pauseTimestamp = CurrentTime();
}

void Timer::Unpause()
{
    if (!IsPaused())
        return;
    // Moves the start by the length of the pause: started at 10, paused at 14 and resumed at 20,
    // it becomes 16, so elapsed is still 4.
    m_startTimestamp += CurrentTime() - m_pauseTimestamp;
    m_pauseTimestamp = UNSET;
}

float Timer::Elapsed() const
{
    if (IsPaused())
        return m_pauseTimestamp - m_startTimestamp;
    return m_startTimestamp == UNSET ? 0 : CurrentTime() - m_startTimestamp;
}

float Timer::CurrentTime() const
{
    switch (m_timeScale) {
    case TimeScale::Fixed:
        return Time::FixedNow();
    case TimeScale::Unscaled:
        return Time::UnscaledNow();
    default:
        return Time::Now();
    }
}

} // namespace Tarrow
