/*
 * Moves work between threads: jobs go to a pool of at most four threads, and steps posted from any
 * thread wait in a list until RunPostedSteps runs them on its caller. Timers have no thread of
 * their own; FireDueTimers hands their jobs to the pool when it is called. Each queued or running
 * job holds a BusyScope, so WaitUntilIdle counts it from Add until its captures are gone.
 * DrainWorkers empties the timers first, then the pool.
 */
#include "engine/runtime/Workers.h"

#include "engine/base/Log.h"
#include "engine/base/ProcessWide.h"
#include "engine/runtime/Time.h"

#include <condition_variable>
#include <deque>
#include <thread>

namespace Engine {

namespace {

constexpr size_t MAX_THREADS = 4;

/// Outlasts resets, since a scope may be held by anything that a reset ends.
struct Busy {
    std::mutex mutex;
    std::condition_variable becameIdle;
    int count = 0;
};

Busy& TheBusy()
{
    static auto* busy = new Busy;
    return *busy;
}

struct Posted {
    std::mutex mutex;
    std::vector<Callback<>> steps;
};

struct Timers {
    struct Entry {
        const WorkerTimer* timer;
        std::function<void()> job;
        Duration due;
        Duration period;
    };

    std::mutex mutex;
    std::vector<Entry> entries;
};

/// Starts threads as jobs need them.
class Pool {
public:
    ~Pool() { Drain(); }

    void Add(std::function<void()> job)
    {
        const std::lock_guard lock(m_mutex);
        m_jobs.push_back({{}, std::move(job)});
        // Idle threads may already be spoken for: with one idle and two jobs queued, 2 > 1 starts
        // another thread. At the limit the job waits in the queue.
        if (m_jobs.size() > m_idleThreads && m_threads.size() < MAX_THREADS)
            m_threads.emplace_back(&Pool::Work, this);
        m_changed.notify_one();
    }

    void Drain()
    {
        std::unique_lock lock(m_mutex);
        m_isDraining = true;
        m_changed.notify_all();
        while (!m_threads.empty()) { // A job may add jobs, and so threads.
            // Taken out and joined without the lock, which the threads need in order to take their
            // last jobs and leave.
            auto threads = std::exchange(m_threads, {});
            lock.unlock();
            threads.clear();
            lock.lock();
        }
        m_isDraining = false;
    }

private:
    struct Job {
        BusyScope busy; // First, so that it outlasts what the job captured.
        std::function<void()> run;
    };

    void Work()
    {
        while (const auto job = Take())
            Guarded(job->run);
    }

    std::optional<Job> Take()
    {
        std::unique_lock lock(m_mutex);
        ++m_idleThreads;
        m_changed.wait(lock, [this] { return m_isDraining || !m_jobs.empty(); });
        --m_idleThreads;
        // Draining ends a thread only once the queue is empty, so jobs queued before or during it
        // still run.
        if (m_jobs.empty())
            return std::nullopt;
        // BusyScope has no move, so this copies it: the count goes up before pop_front takes it
        // down, and never touches zero in between.
        Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        return job;
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::deque<Job> m_jobs;
    std::vector<std::jthread> m_threads;
    size_t m_idleThreads = 0;
    bool m_isDraining = false;
};

std::atomic<std::thread::id> s_mainThread{std::this_thread::get_id()};
ProcessWide<Posted> s_posted;
ProcessWide<Timers> s_timers;
ProcessWide<Pool> s_pool;

} // namespace

void MainThread::Post(Callback<> step)
{
    const std::lock_guard lock(s_posted->mutex);
    s_posted->steps.push_back(std::move(step));
}

bool MainThread::IsCurrent()
{
    return s_mainThread.load() == std::this_thread::get_id();
}

void Workers::Run(std::function<void()> job)
{
    s_pool->Add(std::move(job));
}

bool Workers::WaitUntilIdle(std::chrono::milliseconds timeout)
{
    Busy& busy = TheBusy();
    std::unique_lock lock(busy.mutex);
    return busy.becameIdle.wait_for(lock, timeout, [&] { return busy.count == 0; });
}

BusyScope::BusyScope()
{
    const std::lock_guard lock(TheBusy().mutex);
    ++TheBusy().count;
}

BusyScope::BusyScope(const BusyScope&)
    : BusyScope()
{
}

BusyScope::~BusyScope()
{
    const std::lock_guard lock(TheBusy().mutex);
    if (--TheBusy().count == 0)
        TheBusy().becameIdle.notify_all();
}

void WorkerTimer::Start(std::function<void()> job, Duration delay, Duration period)
{
    // Declared before the lock, so the job it replaces, swapped into it, is freed after the
    // unlock.
    Timers::Entry entry{this, std::move(job), Time::SinceStartup() + delay, period};
    const std::lock_guard lock(s_timers->mutex);
    auto& entries = s_timers->entries;
    if (const auto found = std::ranges::find(entries, this, &Timers::Entry::timer); found != entries.end())
        std::swap(*found, entry);
    else
        entries.push_back(std::move(entry));
}

void WorkerTimer::Stop()
{
    std::function<void()> job; // Freed outside the lock: what it captured may hold a timer.
    const std::lock_guard lock(s_timers->mutex);
    auto& entries = s_timers->entries;
    if (const auto found = std::ranges::find(entries, this, &Timers::Entry::timer); found != entries.end()) {
        job = std::move(found->job);
        entries.erase(found);
    }
}

void Detail::ClaimMainThread()
{
    s_mainThread = std::this_thread::get_id();
}

void Detail::RunPostedSteps()
{
    std::vector<Callback<>> steps;
    {
        const std::lock_guard lock(s_posted->mutex);
        // Swapped out so that steps run without the lock and may post; what they post waits for
        // the next call.
        steps.swap(s_posted->steps);
    }
    for (const Callback<>& step : steps)
        Guarded(step);
}

void Detail::FireDueTimers()
{
    const Duration now = Time::SinceStartup();
    const std::lock_guard lock(s_timers->mutex);
    for (Timers::Entry& entry : s_timers->entries) {
        if (entry.due > now)
            continue;
        // Counted from now, not from the old due time: a timer of 1 s fired 0.3 s late stays 0.3 s
        // late, and missed periods are not made up.
        entry.due = now + entry.period;
        // A one-shot gives its job away and is erased below, as an entry without one; a periodic
        // timer gives a copy.
        Workers::Run(entry.period > Duration::Zero() ? entry.job : std::exchange(entry.job, nullptr));
    }
    std::erase_if(s_timers->entries, [](const Timers::Entry& entry) { return !entry.job; });
}

void Detail::DrainWorkers()
{
    std::vector<Timers::Entry> dropped;
    {
        const std::lock_guard lock(s_timers->mutex);
        dropped.swap(s_timers->entries);
    }
    s_pool->Drain();
}

} // namespace Engine
