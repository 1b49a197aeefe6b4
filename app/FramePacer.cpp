/*
 * Turns a wanted frame rate into sleeps and step lengths: WaitForFrame moves one due time on by a
 * period per call and measures each step from start to start.
 */
#include "app/FramePacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace Host {

using Seconds = std::chrono::duration<double>;

FramePacer::FramePacer()
    : FramePacer(&Clock::now, [](Clock::time_point due) { std::this_thread::sleep_until(due); })
{
}

FramePacer::FramePacer(Now now, SleepUntil sleepUntil)
    : m_now(std::move(now))
    , m_sleepUntil(std::move(sleepUntil))
    , m_due(m_now())
    , m_lastStart(m_due)
{
}

double FramePacer::WaitForFrame(int rate)
{
    // A rate of zero or less counts as 1, so the division stays finite.
    const auto period = std::chrono::duration_cast<Clock::duration>(Seconds(1.0 / std::max(rate, 1)));
    m_due += period;
    if (const Clock::time_point now = m_now(); now >= m_due)
        m_due = now;
    else
        m_sleepUntil(m_due);
    const Clock::time_point start = m_now();
    const double step = Seconds(start - std::exchange(m_lastStart, start)).count();
    return std::min(step, LONGEST_FRAME_SECONDS);
}

} // namespace Host
