#pragma once

#include "engine/routine/Routine.h"

namespace Tavro {

class SignalBus;

/// How asset delivery meets a request that failed.
namespace DownloadFailures {

inline constexpr int MAX_TRIES = 4;

/// One, two and four seconds.
inline Wait PauseAfter(int failedTries)
{
    return WaitRealSeconds(static_cast<float>(1 << (failedTries - 1)));
}

void TellPlayer(SignalBus& signalBus);

} // namespace DownloadFailures

} // namespace Tavro
