#pragma once

#include "engine/object/Callback.h"

#include <vector>

namespace Veltrix::Platform::CrossGameSocial::Internal {

/// Actions that wait for one event, which happens once. An owner that may add after the event checks EventInvoked
/// and acts at once instead.
class OnEventActionQueue {
public:
    void Add(Callback<> action)
    {
        if (!m_eventInvoked)
            m_delegates.push_back(std::move(action));
    }

    void Remove(const Callback<>& action)
    {
        if (!m_eventInvoked)
            std::erase(m_delegates, action);
    }

    /// Runs every action in the order added, the first time only.
    void InvokeEvent()
    {
        if (m_eventInvoked)
            return;
        m_eventInvoked = true;
        for (const Callback<>& action : std::exchange(m_delegates, {}))
            action();
    }

    bool EventInvoked() const { return m_eventInvoked; }

private:
    bool m_eventInvoked = false;
    std::vector<Callback<>> m_delegates;
};

} // namespace Veltrix::Platform::CrossGameSocial::Internal
