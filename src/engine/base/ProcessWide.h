#pragma once

#include "engine/base/Namespaces.h"

#include <atomic>
#include <mutex>

namespace Engine {

namespace Detail {
std::recursive_mutex& ProcessStateMutex();
void OnProcessReset(void (*reset)(void*), void* state);
} // namespace Detail

/// Ends every ProcessWide value, the newest first. The runtime calls it last when it shuts down.
void ResetProcessState();

/// A global that is made on first use and ended by ResetProcessState, so that each run starts afresh:
///
///     ProcessWide<Registry> s_registry;
///     s_registry->Add(entry);
template <class T>
class ProcessWide {
public:
    T* operator->() { return &**this; }

    T& operator*()
    {
        T* value = m_value.load(std::memory_order_acquire);
        return value ? *value : Create();
    }

private:
    T& Create()
    {
        const std::lock_guard lock(Detail::ProcessStateMutex());
        if (!m_value) {
            m_value = new T();
            Detail::OnProcessReset(
                [](void* self) { delete static_cast<ProcessWide*>(self)->m_value.exchange(nullptr); }, this);
        }
        return *m_value;
    }

    std::atomic<T*> m_value{nullptr};
};

} // namespace Engine
