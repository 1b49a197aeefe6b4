/*
 * Counts allocations in two repeated paths: a scheduler's tick over 64 tasks, and a promise's life
 * from creation to completion. Counter serves both, as a scheduled task and as the target of the
 * promise's handlers.
 */
#include "bench/support/Bounds.h"
#include "foundation/promises/Promise.h"
#include "foundation/tarrow/TaskScheduler.h"

namespace Tarrow {
namespace {

using namespace Veltrix::Platform::Promises;

struct Counter : IScheduledTask {
    void ScheduledTick() override { ++total; }
    void Add(int value) { total += value; }
    void OnFailed(const Failure&) { --total; }

    int64_t total = 0;
};

void SchedulerPass(benchmark::State& state)
{
    TaskScheduler scheduler(10);
    std::array<Counter, 64> tasks;
    for (Counter& task : tasks)
        scheduler.AddTask(task, 10);

    const Bench::AllocationCounter allocations(state);
    for (auto _ : state)
        scheduler.ScheduledTick();
}
BENCHMARK(SchedulerPass);

void WarmPromiseLife(benchmark::State& state)
{
    Counter counter;
    const auto live = [&counter] {
        // Create ties the promise to this future, and the handlers are attached before the promise
        // completes, so completion finds them in place.
        Future<int> future;
        const auto promise = Promise<int>::Create(future);
        future.OnSucceeded({&counter, &Counter::Add})
            .OnFailed({&counter, &Counter::OnFailed})
            .OnCompleted({&counter, &Counter::ScheduledTick})
            .Dispose();
        promise.CompleteSucceeded(1);
    };
    // One life runs before the counter exists, so allocations made only on first use are left out.
    live();

    const Bench::AllocationCounter allocations(state);
    for (auto _ : state)
        live();
}
BENCHMARK(WarmPromiseLife);

const Bench::Bounds BOUNDS{
    Bench::AllocatesNothing("SchedulerPass"),
    Bench::AllocatesNothing("WarmPromiseLife"),
};

} // namespace
} // namespace Tarrow
