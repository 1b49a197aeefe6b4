#pragma once

#include "engine/object/Callback.h"
#include "platform/accounts/pacewell/Pacewell.h"

#include <deque>
#include <mutex>

// What the library's callbacks need: they come on any thread, and carry no context.

namespace Veltrix::Platform::Pacewell {

/// Takes actions from any thread; its component runs one each frame.
class ActionQueue {
public:
    void Enqueue(Callback<> action)
    {
        const std::lock_guard lock(m_mutex);
        m_actions.push_back(std::move(action));
    }

    void RunOne()
    {
        std::unique_lock lock(m_mutex);
        if (m_actions.empty())
            return;
        const Callback<> action = std::move(m_actions.front());
        m_actions.pop_front();
        lock.unlock();
        action();
    }

private:
    std::mutex m_mutex;
    std::deque<Callback<>> m_actions;
};

/// The one live component of a class. It can't be withdrawn, and so not freed, while a callback uses it.
template <class T>
class LiveInstance {
public:
    void Set(T* instance)
    {
        const std::lock_guard lock(m_mutex);
        m_instance = instance;
    }

    void Withdraw(const T* instance)
    {
        const std::lock_guard lock(m_mutex);
        if (m_instance == instance)
            m_instance = nullptr;
    }

    /// False if there is none.
    template <class Step>
    bool Use(Step&& step)
    {
        const std::lock_guard lock(m_mutex);
        if (m_instance)
            step(*m_instance);
        return m_instance != nullptr;
    }

    bool Exists()
    {
        return Use([](T&) {});
    }

private:
    std::mutex m_mutex;
    T* m_instance = nullptr;
};

/// A request to the library of which only one may be under way. Any thread may ask for its state.
template <class T>
class PendingRequest {
public:
    bool IsInProgress() const { return m_isInProgress; }
    /// For the log.
    const char* PromiseState() const { return m_wasEverMade ? "NOT NULL" : "NULL"; }

    Future<T> Begin()
    {
        Future<T> future;
        m_promise = Promise<T>::Create(future);
        m_wasEverMade = m_isInProgress = true;
        return future;
    }

    /// Gives the promise to complete; its handlers may begin the next request.
    Promise<T> End()
    {
        m_isInProgress = false;
        return m_promise;
    }

private:
    Promise<T> m_promise;
    std::atomic<bool> m_wasEverMade{false};
    std::atomic<bool> m_isInProgress{false};
};

} // namespace Veltrix::Platform::Pacewell
