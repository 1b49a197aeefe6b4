#pragma once

#include "engine/scene/Component.h"
#include "foundation/promises/Promise.h"

namespace Veltrix::Platform::CrossGameSocial::Internal {

/// Runs delayed, per-frame and animated work of the module's screens as routines of this component, and reports each
/// piece as a future. Work whose component is switched off first never completes.
class Scheduler final : public Component {
public:
    static void Describe(TypeBuilder<Scheduler>& type);

    /// Calls the function with 0 at once, then once a frame with the progress in scaled time, and last with 1.
    Promises::Future<> Animate(float time, Callback<void(float)> parametricFunc);
    Promises::Future<> RunActionInSeconds(float seconds, Callback<> toRun);
    template <class T>
    Promises::Future<T> RunFuncInSeconds(float seconds, Callback<T()> toRun)
    {
        Promises::Future<T> future;
        const auto promise = Promises::Promise<T>::Create(future);
        RunActionInSeconds(seconds, Unowned([promise, toRun] { promise.CompleteSucceeded(toRun()); })).Dispose();
        return future;
    }
    /// At the end of the current frame.
    Promises::Future<> RunNextFrame(Callback<> toRun) { return RunInFrames(1, std::move(toRun)); }
    /// Within the call for 0 frames or fewer.
    Promises::Future<> RunInFrames(int frames, Callback<> toRun);

private:
    Routine Animating(float time, Callback<void(float)> parametricFunc, Promises::Promise<> promise);
    Routine Waiting(float seconds, Callback<> toRun, Promises::Promise<> promise);
    Routine Counting(int frames, Callback<> toRun, Promises::Promise<> promise);
};

} // namespace Veltrix::Platform::CrossGameSocial::Internal
