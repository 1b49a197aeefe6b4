#pragma once

#include "engine/base/Error.h"
#include "engine/routine/Task.h"
#include "engine/runtime/Workers.h"
#include "platform/plugin/CancellationToken.h"

namespace Tavro::TaskExtensions {

/// A routine that lasts as long as the task. A fault is raised in it; a cancellation just ends it.
template <class T>
Routine AsIEnumerator(Task<T> task)
{
    co_await WaitUntil([&] { return !task.IsRunning(); });
    if (task.IsFaulted())
        task.Result();
}

/// Gives `source` the task's outcome, unless the token is cancelled first.
template <class T>
Task<> Forward(Task<T> task, TaskSource<T> source, Veltrix::Quarnix::CancellationTokenPtr token)
{
    const Callback<> cancel = Unowned([source] { source.Cancel(); });
    const Callback<> cancelFromAnyThread =
        Unowned([cancel] { MainThread::IsCurrent() ? cancel() : MainThread::Post(cancel); });
    token->OnCancelling += cancelFromAnyThread;
    if (token->IsCancelled())
        cancel();

    try {
        if constexpr (std::is_void_v<T>) {
            co_await task;
            source.SetResult();
        } else {
            source.SetResult(co_await task);
        }
    } catch (const CancelledError&) {
        cancel();
    } catch (...) {
        source.SetError(std::current_exception());
    }
    token->OnCancelling -= cancelFromAnyThread;
}

/// A task that ends as the given one does, or as cancelled once the token is. The given one is not stopped.
template <class T>
Task<T> WithCancellation(Task<T> task, Veltrix::Quarnix::CancellationTokenPtr cancellationToken)
{
    if (!task.IsRunning() || !cancellationToken)
        return task;
    const TaskSource<T> source;
    Forward(std::move(task), source, std::move(cancellationToken));
    return source.ToTask();
}

} // namespace Tavro::TaskExtensions
