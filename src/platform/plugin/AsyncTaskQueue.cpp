#include "platform/plugin/AsyncTaskQueue.h"

#include "engine/base/ProcessWide.h"
#include "engine/runtime/Time.h"

namespace Veltrix::Quarnix {

namespace {
ProcessWide<AsyncTaskQueueImpl> s_thisInstance;
}

double SteadyClock::Milliseconds() const
{
    return ElapsedTime().TotalMilliseconds();
}

Duration SteadyClock::ElapsedTime() const
{
    return Time::SinceStartup();
}

AsyncTaskQueueImpl::AsyncTaskQueueImpl(std::unique_ptr<IElapsedTime> stopWatch)
    : m_stopWatch(std::move(stopWatch))
{
}

void AsyncTaskQueueImpl::DispatchOnMain(Callback<> action, CancellationTokenPtr token)
{
    const std::lock_guard lock(m_mutex);
    m_tasksToComplete.push_back({std::move(action), std::move(token)});
}

int32_t AsyncTaskQueueImpl::ProcessOnMain(int32_t timeBudgetMs)
{
    const double deadline = m_stopWatch->Milliseconds() + timeBudgetMs;
    while (true) {
        const bool isSpent = deadline <= m_stopWatch->Milliseconds();
        std::unique_lock lock(m_mutex);
        if (isSpent || m_tasksToComplete.empty())
            return static_cast<int32_t>(m_tasksToComplete.size());
        const QueuedTask task = std::move(m_tasksToComplete.front());
        m_tasksToComplete.pop_front();
        lock.unlock();

        if (!task.token || !task.token->IsCancelled())
            task.action();
    }
}

IAsyncTaskQueue& AsyncTaskQueue::GetInstance()
{
    return *s_thisInstance;
}

void AsyncTaskQueue::RunOnMain(Callback<> action)
{
    s_thisInstance->DispatchOnMain(std::move(action));
}

} // namespace Veltrix::Quarnix
