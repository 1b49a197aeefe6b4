#pragma once

#include "engine/base/DateTime.h"
#include "engine/object/Callback.h"

#include <chrono>
#include <functional>

namespace Engine {

namespace MainThread {

/// From any thread: runs the step at the start of the next frame, in the order of posting.
void Post(Callback<> step);
bool IsCurrent();

} // namespace MainThread

/// The pool of worker threads. Jobs share data by shared_ptr and hand results to MainThread::Post.
namespace Workers {

/// From any thread. What the job throws is logged.
void Run(std::function<void()> job);
/// Waits until no job is left and no BusyScope exists; false if the time ran out first.
bool WaitUntilIdle(std::chrono::milliseconds timeout = std::chrono::seconds(30));

} // namespace Workers

/// Marks real work that is under way off the main thread, such as a transfer or a query. A simulated run
/// holds its clock while one exists. End it after the result has been posted.
class BusyScope {
public:
    BusyScope();
    BusyScope(const BusyScope&);
    BusyScope& operator=(const BusyScope&) = default;
    ~BusyScope();
};

/// Hands a job to the workers after a delay on the real-time clock, then every period if one is given.
/// Usable from any thread. A job that has been handed over still runs after Stop.
class WorkerTimer {
public:
    WorkerTimer() = default;
    WorkerTimer(const WorkerTimer&) = delete;
    ~WorkerTimer() { Stop(); }

    /// Replaces what the timer was set to.
    void Start(std::function<void()> job, Duration delay, Duration period = {});
    void Stop();
};

namespace Detail {
void ClaimMainThread();
void RunPostedSteps();
void FireDueTimers();
/// Drops the timers, lets all jobs finish and joins the threads.
void DrainWorkers();
} // namespace Detail

} // namespace Engine
