/*
 * Runs a function on the workers and lets its handle poll or block for the end. The handle and the
 * worker's lambda share one State, so the handle may be dropped while the job still runs; the
 * mutex in it guards both the flag and the error.
 */
#include "engine/runtime/Jobs.h"

#include "engine/runtime/Workers.h"

#include <condition_variable>
#include <mutex>

namespace Engine {

struct JobHandle::State {
    std::mutex mutex;
    std::condition_variable ended;
    bool isCompleted = false;
    std::exception_ptr error;
};

JobHandle JobHandle::Schedule(std::function<void()> job)
{
    JobHandle handle;
    handle.m_state = std::make_shared<State>();
    Workers::Run([state = handle.m_state, job = std::move(job)] {
        std::exception_ptr error;
        try {
            job();
        } catch (...) {
            error = std::current_exception();
        }
        const std::lock_guard lock(state->mutex);
        state->error = error;
        state->isCompleted = true;
        state->ended.notify_all();
    });
    return handle;
}

bool JobHandle::IsCompleted() const
{
    if (!m_state)
        return true;
    const std::lock_guard lock(m_state->mutex);
    return m_state->isCompleted;
}

void JobHandle::Complete()
{
    if (!m_state)
        return;
    std::unique_lock lock(m_state->mutex);
    m_state->ended.wait(lock, [this] { return m_state->isCompleted; });
    // Takes the error out, so that only the first Complete throws it and a later one returns
    // quietly.
    if (const std::exception_ptr error = std::exchange(m_state->error, nullptr))
        std::rethrow_exception(error);
}

} // namespace Engine
