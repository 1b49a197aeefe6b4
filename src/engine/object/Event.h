#pragma once

#include "engine/base/Log.h"
#include "engine/object/Callback.h"

#include <memory>
#include <vector>

namespace Engine {

/// A list of handlers, called in the order of their adding: `Clicked += {this, &Menu::OnClicked}`.
/// A dispatch reaches the handlers there were when it began, less those whose owner is gone, and survives
/// any change to the event, even its destruction. Handlers need not be removed before their owner dies.
template <class... Args>
class Event {
public:
    using Handler = Callback<void(Args...)>;

    void operator+=(Handler handler)
    {
        if (!handler)
            return;
        std::vector<Handler>& handlers = Writable();
        if (handlers.size() == handlers.capacity())
            std::erase_if(handlers, [](const Handler& old) { return !old; });
        handlers.push_back(std::move(handler));
    }

    /// Removes the last handler equal to this one.
    void operator-=(const Handler& handler)
    {
        for (size_t i = m_handlers ? m_handlers->size() : 0; i-- > 0;) {
            if ((*m_handlers)[i] == handler) {
                std::vector<Handler>& handlers = Writable();
                handlers.erase(handlers.begin() + static_cast<ptrdiff_t>(i));
                return;
            }
        }
    }

    void RemoveAllOf(const Object& owner)
    {
        std::erase_if(Writable(), [&](const Handler& handler) { return handler.BelongsTo(owner); });
    }

    void Clear() { m_handlers.reset(); }

    /// The handlers that a dispatch would reach.
    size_t Count() const
    {
        size_t count = 0;
        for (size_t i = 0; m_handlers && i < m_handlers->size(); ++i)
            count += static_cast<bool>((*m_handlers)[i]);
        return count;
    }

    /// What a handler throws ends the dispatch and reaches the caller.
    void operator()(Args... args) const
    {
        if (const auto handlers = m_handlers) {
            for (const Handler& handler : *handlers)
                handler(args...);
        }
    }

    /// What a handler throws is logged, and the dispatch goes on.
    void RaiseGuarded(Args... args) const
    {
        if (const auto handlers = m_handlers) {
            for (const Handler& handler : *handlers)
                Guarded([&] { handler(args...); });
        }
    }

private:
    /// A running dispatch shares the list, so a change then works on a copy.
    std::vector<Handler>& Writable()
    {
        if (m_handlers.use_count() != 1)
            m_handlers = std::make_shared<std::vector<Handler>>(m_handlers ? *m_handlers : std::vector<Handler>());
        return *m_handlers;
    }

    std::shared_ptr<std::vector<Handler>> m_handlers;
};

} // namespace Engine
