/*
 * Runs posted jobs one at a time, in the order of posting.
 */
#include "sandbox/plugin/JobThread.h"

#include "engine/base/Log.h"

namespace Sandbox::Plugin {

JobThread::~JobThread()
{
    // The flag is set by a job of its own, so jobs queued earlier still run.
    Post([this] { m_isEnding = true; });
    m_thread.join();
}

void JobThread::Post(std::function<void()> job)
{
    const std::lock_guard lock(m_mutex);
    m_jobs.push_back({{}, std::move(job)});
    m_changed.notify_one();
}

void JobThread::Run()
{
    while (!m_isEnding) {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [this] { return !m_jobs.empty(); });
        const Job job = std::move(m_jobs.front());
        m_jobs.pop_front();
        // Unlocked before the job runs, so that a job may itself post.
        lock.unlock();
        Guarded(job.run);
    }
}

} // namespace Sandbox::Plugin
