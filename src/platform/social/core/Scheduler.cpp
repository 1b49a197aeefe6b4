/*
 * Starts a coroutine on this component for each piece of work and returns a future that the
 * coroutine completes after its last callback. The promise is moved into the routine as a
 * parameter, so it lives in the coroutine and not in the component.
 */
#include "platform/social/core/Scheduler.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Time.h"

namespace Veltrix::Platform::CrossGameSocial::Internal {

using Promises::Future;
using Promises::Promise;

void Scheduler::Describe(TypeBuilder<Scheduler>&)
{
    RegisterType<Scheduler>(); // It has no fields that would do so.
}

Future<> Scheduler::Animate(float time, Callback<void(float)> parametricFunc)
{
    Future<> future;
    StartRoutine(Animating(time, std::move(parametricFunc), Promise<>::Create(future)));
    return future;
}

Future<> Scheduler::RunActionInSeconds(float seconds, Callback<> toRun)
{
    Future<> future;
    StartRoutine(Waiting(seconds, std::move(toRun), Promise<>::Create(future)));
    return future;
}

Future<> Scheduler::RunInFrames(int frames, Callback<> toRun)
{
    Future<> future;
    StartRoutine(Counting(frames, std::move(toRun), Promise<>::Create(future)));
    return future;
}

Routine Scheduler::Animating(float time, Callback<void(float)> parametricFunc, Promise<> promise)
{
    // Progress gained per second: a time of 2 gives 0.5, so a frame of 0.1 seconds adds 0.05.
    const float step = time > 0 ? 1 / time : INFINITY;
    float progress = 0;
    parametricFunc(0);
    while (true) {
        co_await EndOfFrame();
        progress += Time::DeltaTime() * step;
        // Leaving before the call keeps an overshoot such as 1.03 from reaching the function,
        // which gets exactly 1 after the loop.
        if (progress >= 1)
            break;
        parametricFunc(progress);
    }
    parametricFunc(1);
    promise.CompleteSucceeded();
}

Routine Scheduler::Waiting(float seconds, Callback<> toRun, Promise<> promise)
{
    co_await WaitSeconds(seconds);
    // The callback may be empty; the future then serves as a plain delay.
    if (toRun)
        toRun();
    promise.CompleteSucceeded();
}

Routine Scheduler::Counting(int frames, Callback<> toRun, Promise<> promise)
{
    for (int counter = 0; counter < frames; ++counter)
        co_await EndOfFrame();
    if (toRun)
        toRun();
    promise.CompleteSucceeded();
}

} // namespace Veltrix::Platform::CrossGameSocial::Internal
