#pragma once

#include "engine/base/DateTime.h"
#include "platform/plugin/CancellationToken.h"

#include <deque>

namespace Veltrix::Quarnix {

class IElapsedTime {
public:
    virtual ~IElapsedTime() = default;
    virtual double Milliseconds() const = 0;
};

/// The engine's monotonic clock.
class SteadyClock final : public IElapsedTime {
public:
    double Milliseconds() const override;
    Duration ElapsedTime() const;
};

/// Work that any thread hands to the main thread.
class IAsyncTaskQueue : public virtual Object {
public:
    virtual void DispatchOnMain(Callback<> action, CancellationTokenPtr token = nullptr) = 0;
    /// Runs tasks until none is left or the budget is spent, and tells how many remain. What a task throws ends
    /// the drain and reaches the caller.
    virtual int32_t ProcessOnMain(int32_t timeBudgetMs) = 0;
};

class AsyncTaskQueueImpl final : public IAsyncTaskQueue {
public:
    explicit AsyncTaskQueueImpl(std::unique_ptr<IElapsedTime> stopWatch = std::make_unique<SteadyClock>());

    void DispatchOnMain(Callback<> action, CancellationTokenPtr token = nullptr) override;
    int32_t ProcessOnMain(int32_t timeBudgetMs) override;

private:
    struct QueuedTask {
        Callback<> action;
        CancellationTokenPtr token;
    };

    std::mutex m_mutex;
    std::deque<QueuedTask> m_tasksToComplete;
    std::unique_ptr<IElapsedTime> m_stopWatch;
};

/// The process's queue, which the running plugin drains once a frame.
namespace AsyncTaskQueue {
IAsyncTaskQueue& GetInstance();
void RunOnMain(Callback<> action);
} // namespace AsyncTaskQueue

} // namespace Veltrix::Quarnix
