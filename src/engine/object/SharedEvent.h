#pragma once

#include "engine/object/Callback.h"

#include <algorithm>
#include <mutex>
#include <vector>

namespace Engine {

/// An Event that any thread may subscribe to and raise. Handlers run on the raising thread, outside the lock.
template <class... Args>
class SharedEvent {
public:
    using Handler = Callback<void(Args...)>;

    void operator+=(Handler handler)
    {
        const std::lock_guard lock(m_mutex);
        m_handlers.push_back(std::move(handler));
    }

    /// Removes the last handler equal to this one.
    void operator-=(const Handler& handler)
    {
        const std::lock_guard lock(m_mutex);
        if (const auto found = std::find(m_handlers.rbegin(), m_handlers.rend(), handler); found != m_handlers.rend())
            m_handlers.erase(std::next(found).base());
    }

    /// The handlers that a dispatch would reach now.
    std::vector<Handler> Handlers() const
    {
        const std::lock_guard lock(m_mutex);
        std::vector<Handler> living;
        std::ranges::copy_if(m_handlers, std::back_inserter(living), &Handler::operator bool);
        return living;
    }

    void operator()(Args... args) const
    {
        for (const Handler& handler : Handlers())
            handler(args...);
    }

private:
    mutable std::mutex m_mutex;
    std::vector<Handler> m_handlers;
};

} // namespace Engine
