/*
 * Maps keys to signals whose argument types may differ, by storing them behind a common base and
 * casting back at each call. AddListener creates the signal on a key's first use, while
 * RemoveListener and Dispatch do nothing for a key without one. All three go through Find, which
 * throws when the argument types differ. Entries are not erased, so a key keeps its types even
 * after its last listener is removed.
 */
#pragma once

#include "engine/base/Enum.h"
#include "engine/base/Error.h"
#include "engine/reflect/Type.h"
#include "foundation/tarrow/signals/Signal.h"

#include <unordered_map>

namespace Tarrow {

/// Signals by key. A key's first listener fixes its argument types: `AddListener<int>(key, listener)`.
template <class TKey>
class SignalManager {
public:
    // The listener's type does not let Args be deduced, so a call that names no types means a
    // signal without arguments.
    template <class... Args>
    void AddListener(const TKey& signalKey, typename Signal<Args...>::Listener listener,
                     std::source_location addedAt = std::source_location::current())
    {
        if (!m_signals.contains(signalKey))
            m_signals.emplace(signalKey, std::make_unique<Signal<Args...>>());
        // Find returns null only for an unknown key, which the insertion above rules out, so the
        // result needs no check.
        Find<Args...>(signalKey, "AddListener", "listen to", &NameOf<decltype(listener)>)
            ->AddListener(std::move(listener), addedAt);
    }

    template <class... Args>
    void RemoveListener(const TKey& signalKey, typename Signal<Args...>::Listener listener)
    {
        if (auto* signal =
                Find<Args...>(signalKey, "RemoveListener", "remove listener from", &NameOf<decltype(listener)>))
            signal->RemoveListener(listener);
    }

    // Args are deduced from the values unless named, and no conversion is tried between signals:
    // for a key set up with AddListener<float>, Dispatch(key, 1) looks for an int signal and
    // throws.
    template <class... Args>
    void Dispatch(const TKey& signalKey, const Args&... args)
    {
        if (auto* signal = Find<Args...>(signalKey, "Dispatch", "dispatch", &NameOf<Args...>))
            signal->Dispatch(args...);
    }

private:
    template <class... Types>
    static std::string NameOf()
    {
        std::string names;
        ((names += (names.empty() ? "" : ", ") + TypeOf<Types>().FullName()), ...);
        return names.empty() ? "0 arguments" : names;
    }

    /// Null if the key has no signal; throws if its signal takes other arguments.
    template <class... Args>
    Signal<Args...>* Find(const TKey& key, const char* operation, const char* attempt, std::string (*given)()) const
    {
        const auto found = m_signals.find(key);
        if (found == m_signals.end())
            return nullptr;
        if (auto* signal = dynamic_cast<Signal<Args...>*>(found->second.get()))
            return signal;
        // The given types come in as a function, so their names are put together only when this
        // error is raised.
        throw InvalidOperationError(
            "SignalManager.{}: Argument mismatch when attempting to {} signal {} ({} given, {} expected)", operation,
            attempt, key, given(), TypeOf(*found->second).FullName());
    }

    std::unordered_map<TKey, std::unique_ptr<ISignal>> m_signals;
};

} // namespace Tarrow
