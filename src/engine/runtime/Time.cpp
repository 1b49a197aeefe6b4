/*
 * Keeps scaled, unscaled and fixed time, which move with the frames, and a calendar made of a
 * start date plus the time since startup. StartClock chooses where that span comes from: the value
 * AdvanceClock stores, or the machine's steady clock. AdvanceClock adds a frame and may leave
 * fixed time behind scaled time; repeated calls of TakeFixedStep then close the gap. The state
 * sits in one Clock, whose atomic fields other threads may read; the plain ones have no such
 * protection.
 */
#include "engine/runtime/Time.h"

#include "engine/base/ProcessWide.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace Engine {

namespace {

constexpr double DEFAULT_FIXED_STEP_SECONDS = 0.02;
/// Shorter steps than this would take more of them than a frame can hold.
constexpr double SHORTEST_FIXED_STEP_SECONDS = 0.0005;
/// A stall, or a return from the background, must not throw animations far ahead.
constexpr double LONGEST_SCALED_FRAME_SECONDS = 1.0 / 3;

struct Clock {
    double scaled = 0;
    double unscaled = 0;
    double fixed = 0;
    double fixedStep = DEFAULT_FIXED_STEP_SECONDS;
    double scaledDelta = 0;
    double unscaledDelta = 0;
    float scale = 1;
    int64_t frameCount = 0;

    // Read on any thread.
    std::atomic<bool> isSimulated{true};
    std::atomic<Duration> simulated{};
    std::atomic<DateTime> utcAtStartup{DateTime(2026, 3, 2, 12)};
    std::atomic<Duration> utcOffset{};
    const std::chrono::steady_clock::time_point startup = std::chrono::steady_clock::now();
};

ProcessWide<Clock> s_clock;

Duration ToDuration(std::chrono::nanoseconds span)
{
    return Duration::FromTicks(span.count() / 100);
}

} // namespace

// clang-format off
float Time::Now() { return static_cast<float>(s_clock->scaled); }
float Time::DeltaTime() { return static_cast<float>(s_clock->scaledDelta); }
float Time::UnscaledNow() { return static_cast<float>(s_clock->unscaled); }
float Time::UnscaledDeltaTime() { return static_cast<float>(s_clock->unscaledDelta); }
double Time::PreciseNow() { return s_clock->scaled; }
double Time::PreciseUnscaledNow() { return s_clock->unscaled; }
float Time::FixedNow() { return static_cast<float>(s_clock->fixed); }
float Time::FixedDeltaTime() { return static_cast<float>(s_clock->fixedStep); }
void Time::SetFixedDeltaTime(float seconds) { s_clock->fixedStep = std::max<double>(seconds, SHORTEST_FIXED_STEP_SECONDS); }
int64_t Time::FrameCount() { return s_clock->frameCount; }
float Time::Scale() { return s_clock->scale; }
// Zero, negative and NaN scales all stop scaled time, since none of them compares greater than 0.
void Time::SetScale(float scale) { s_clock->scale = scale > 0 ? std::min(scale, 100.0f) : 0; }

float Time::RealtimeSinceStartup() { return static_cast<float>(SinceStartup().TotalSeconds()); }
DateTime Time::UtcNow() { return s_clock->utcAtStartup.load() + SinceStartup(); }
DateTime Time::LocalNow() { return UtcNow() + UtcOffset(); }
Duration Time::UtcOffset() { return s_clock->utcOffset; }
void Time::SetUtcNow(DateTime now) { s_clock->utcAtStartup = now - SinceStartup(); }
void Time::SetUtcOffset(Duration offset) { s_clock->utcOffset = offset; }
// clang-format on

Duration Time::SinceStartup()
{
    return s_clock->isSimulated ? s_clock->simulated.load()
                                : ToDuration(std::chrono::steady_clock::now() - s_clock->startup);
}

void Detail::StartClock(bool isSimulated)
{
    // Set first: SetUtcNow below subtracts SinceStartup, which must already read the steady clock.
    s_clock->isSimulated = isSimulated;
    if (isSimulated)
        return;
    Time::SetUtcNow(DateTime::UnixEpoch() + ToDuration(std::chrono::system_clock::now().time_since_epoch()));
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    Time::SetUtcOffset(Duration::FromSeconds(static_cast<double>(local.tm_gmtoff)));
}

void Detail::AdvanceClock(double seconds)
{
    Clock& clock = *s_clock;
    ++clock.frameCount;
    clock.unscaledDelta = seconds;
    // A real stall of 0.5 s at scale 2 adds 1/3 * 2, about 0.67 s, to scaled time but the full 0.5
    // s to unscaled time.
    clock.scaledDelta = (clock.isSimulated ? seconds : std::min(seconds, LONGEST_SCALED_FRAME_SECONDS)) * clock.scale;
    clock.unscaled += clock.unscaledDelta;
    clock.scaled += clock.scaledDelta;
    // If scaled reaches 5 while fixed is 2, fixed jumps to 4 and the steps between are dropped.
    clock.fixed = std::max(clock.fixed, clock.scaled - 1); // No more than a second of steps to catch up on.
    clock.simulated = Duration::FromSeconds(clock.unscaled);
}

bool Detail::TakeFixedStep()
{
    // With steps of 0.02 s and frames of 1/60 s, the first frame (0.0167) takes none and the
    // second (0.0333) takes one, leaving fixed at 0.02.
    if (s_clock->fixed + s_clock->fixedStep > s_clock->scaled)
        return false;
    s_clock->fixed += s_clock->fixedStep;
    return true;
}

} // namespace Engine
