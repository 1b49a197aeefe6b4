#pragma once

#include "engine/base/DateTime.h"

#include <cstdint>

/// Every clock of the client. Spans are in seconds, and count from the start of the run.
namespace Engine::Time {

/// As of this frame's start. Now and DeltaTime follow the time scale.
float Now();
float DeltaTime();
float UnscaledNow();
float UnscaledDeltaTime();
double PreciseNow();
double PreciseUnscaledNow();
/// As of the last fixed step.
float FixedNow();
float FixedDeltaTime();
/// The length of a fixed step in scaled time; 0.02 s at the start.
void SetFixedDeltaTime(float seconds);
int64_t FrameCount();

float Scale();
void SetScale(float scale);

/// These run on within a frame, unless the run is simulated. Any thread may read them.
Duration SinceStartup();
float RealtimeSinceStartup();
DateTime UtcNow();
DateTime LocalNow();
/// Local time less UTC.
Duration UtcOffset();

/// Moves the calendar, as a user who sets the phone's clock does.
void SetUtcNow(DateTime now);
void SetUtcOffset(Duration offset);

} // namespace Engine::Time

namespace Engine::Detail {

/// A simulated clock moves only with the frames; a real one follows the machine's.
void StartClock(bool isSimulated);
void AdvanceClock(double seconds);
/// Takes one fixed step if the scaled clock is that far ahead.
bool TakeFixedStep();

} // namespace Engine::Detail
