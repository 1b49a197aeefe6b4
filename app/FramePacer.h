#pragma once

#include <chrono>
#include <functional>

namespace Host {

/// Keeps the window's frames to a steady rate on the machine's clock, and sleeps in between. Each frame is due a
/// period after the one before; one that comes too late starts at once, and the next ones are timed from it
/// rather than rushed to catch up.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;
    using Now = std::function<Clock::time_point()>;
    using SleepUntil = std::function<void(Clock::time_point)>;

    /// After a longer stall the game slows down rather than jumps.
    static constexpr double LONGEST_FRAME_SECONDS = 0.25;

    FramePacer();
    /// With a clock of the caller's, as a test has.
    FramePacer(Now now, SleepUntil sleepUntil);

    /// Waits until the next frame is due at this many frames a second, and gives the seconds it steps.
    double WaitForFrame(int rate);

private:
    Now m_now;
    SleepUntil m_sleepUntil;
    Clock::time_point m_due;
    Clock::time_point m_lastStart;
};

} // namespace Host
