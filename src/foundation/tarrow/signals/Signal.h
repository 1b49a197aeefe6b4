#pragma once

#include "engine/object/Callback.h"

#include <source_location>
#include <vector>

namespace Tarrow {

/// Lets signals with different arguments share a map.
class ISignal : public virtual Object {
protected:
    void LogEmptyEntry(const char* kind) const;
    static void LogCommandFault(const char* error, const std::type_info& command);
    static void LogListenerFault(const char* error, const std::source_location& addedAt);
};

/// An object that a signal runs at every dispatch.
template <class... Args>
class ICommand {
public:
    virtual ~ICommand() = default;
    virtual void Execute(const Args&... args) = 0;
};

/// The commands and listeners of a signal. They are walked in place: what is added during a dispatch is
/// reached by it, and a removal at or before the running entry makes it pass over the next.
template <class TCommandBase, class TAction>
class SignalBase : public ISignal {
public:
    /// A callback has no name, so the log names it by the place that added it.
    void AddListener(TAction listener, std::source_location addedAt = std::source_location::current())
    {
        if (m_dispatchDepth == 0)
            std::erase_if(m_listeners, [](const Entry& entry) { return !entry.listener && !entry.IsEmpty(); });
        m_listeners.push_back({std::move(listener), addedAt});
    }

    void RemoveListener(const TAction& listener)
    {
        const auto found = std::ranges::find(m_listeners, listener, &Entry::listener);
        if (found != m_listeners.end())
            m_listeners.erase(found);
    }

    void AddCommand(std::shared_ptr<TCommandBase> command) { m_commands.push_back(std::move(command)); }

    template <std::derived_from<TCommandBase> TCommand>
    void AddCommand()
    {
        AddCommand(std::make_shared<TCommand>());
    }

    /// Also removes commands of derived classes.
    template <std::derived_from<TCommandBase> TCommand>
    void RemoveCommand()
    {
        std::erase_if(m_commands, [](const auto& command) { return dynamic_cast<TCommand*>(command.get()); });
    }

protected:
    /// Commands first, then listeners. What one throws is logged, and the dispatch goes on.
    template <class... Args>
    void DispatchToAll(const Args&... args)
    {
        ++m_dispatchDepth;
        for (size_t i = 0; i < m_commands.size(); ++i)
            Execute<Args...>(m_commands[i], args...);
        for (size_t i = 0; i < m_listeners.size(); ++i)
            Invoke<Args...>(m_listeners[i], args...);
        --m_dispatchDepth;
    }

private:
    struct Entry {
        TAction listener;
        std::source_location addedAt;

        /// Unlike one whose owner is gone, which is passed over in silence.
        bool IsEmpty() const { return listener == TAction(); }
    };

    // Both take a copy, because the call may remove the entry.

    template <class... Args>
    void Execute(std::shared_ptr<TCommandBase> command, const Args&... args) const
    {
        if (!command)
            return LogEmptyEntry("command");
        TCommandBase& target = *command;
        try {
            target.Execute(args...);
        } catch (const std::exception& error) {
            LogCommandFault(error.what(), typeid(target));
        } catch (...) {
            LogCommandFault("An exception of unknown type", typeid(target));
        }
    }

    template <class... Args>
    void Invoke(Entry entry, const Args&... args) const
    {
        if (entry.IsEmpty())
            return LogEmptyEntry("action");
        try {
            entry.listener(args...);
        } catch (const std::exception& error) {
            LogListenerFault(error.what(), entry.addedAt);
        } catch (...) {
            LogListenerFault("An exception of unknown type", entry.addedAt);
        }
    }

    std::vector<std::shared_ptr<TCommandBase>> m_commands;
    std::vector<Entry> m_listeners;
    int m_dispatchDepth = 0;
};

/// A plain object that calls its commands, then its listeners; it has nothing to do with the signal bus.
template <class... Args>
class Signal : public SignalBase<ICommand<Args...>, Callback<void(const Args&...)>> {
public:
    using Command = ICommand<Args...>;
    using Listener = Callback<void(const Args&...)>;

    void Dispatch(const Args&... args) { this->template DispatchToAll<Args...>(args...); }
};

} // namespace Tarrow
