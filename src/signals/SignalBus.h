#pragma once

#include "di/Lifecycle.h"
#include "foundation/tarrow/Timer.h"
#include "signals/SignalType.h"

#include <unordered_map>

namespace Tavro {

enum class SignalOptions : int32_t {
    None = 0,
    PreventParentDispatch = 1, ///< A fire stops at the bus that declares its type so.
};
constexpr bool IsFlags(SignalOptions)
{
    return true;
}

/// Lets listeners subscribe for a type on a bus.
struct SignalDeclaration {
    const Tavro::SignalType* SignalType = nullptr;
    SignalOptions Options = SignalOptions::None;
};

/// Synchronous, typed publish and subscribe, on the main thread. Each container has a bus. A listener sits on
/// the nearest bus that declares its signal, and a fire climbs from its bus to the root's. A listener may
/// fire, subscribe, unsubscribe and destroy during its call; the bus keeps none alive.
class SignalBus final : public ITickable, public IDisposable {
public:
    SignalBus(Ref<SignalBus> parentBus, std::span<const SignalDeclaration> signalDeclarations,
              float staleListenerFlushPeriodSeconds);

    /// Replaces an earlier declaration of the type.
    void AddSignalDeclaration(const SignalDeclaration& signalDeclaration);
    void AddSignalDeclaration(const SignalType& type, SignalOptions options = SignalOptions::None);
    template <class T>
    void AddSignalDeclaration(SignalOptions options = SignalOptions::None)
    {
        AddSignalDeclaration(SignalType::Of<T>(), options);
    }

    /// Logs an error if no bus up to the root declares the type.
    void AddListener(const SignalType& signalType, ISignalListener<>& listener);
    template <class T>
    void AddListener(ISignalListener<T>& listener)
    {
        AddListener(SignalType::Of<T>(), listener);
    }
    void AddAllListeners(const Ref<Object>& listener) { AddAllListeners(*listener, TypeOf(*listener)); }
    void AddAllListeners(Object& listener, const Type& listenerType);

    /// Removes all of its subscriptions for the type, here and on the buses above.
    void RemoveListener(const SignalType& signalType, const ISignalListener<>& listener);
    template <class T>
    void RemoveListener(const ISignalListener<T>& listener)
    {
        RemoveListener(SignalType::Of<T>(), listener);
    }
    void RemoveAllListeners(const Object& listener, const Type& listenerType);

    /// Calls this bus's listeners, the newest first, then those of the buses above. What one throws is logged.
    template <class T>
    void Fire(const T& signal);
    template <class T>
    void Fire()
    {
        Fire(T{});
    }

    /// A snapshot of this bus's lists; a dead listener that has not been dropped yet is an empty slot.
    std::unordered_map<const SignalType*, std::vector<Ref<ISignalListener<>>>> Listeners() const;

    void Tick() override;
    /// Takes the plain objects that subscribed through this bus off the buses above. Components end with
    /// their objects, and some are meant to outlive the context that injected them.
    void Dispose() override;

private:
    struct Subscription {
        Ref<ISignalListener<>> listener;
        void* typed = nullptr; ///< The listener's ISignalListener<T>.
    };

    /// A declared type and its listeners, oldest first. During a walk, entries are emptied but never moved.
    struct Channel {
        SignalDeclaration declaration;
        std::vector<Subscription> subscriptions;
        int walks = 0;
        bool hasList = false;
        bool metEmptyEntry = false; ///< By a walk that is still under way.

        /// Does nothing during a walk.
        void DropEmptyEntries();
    };

    struct LocalListener {
        const SignalType* type;
        Ref<ISignalListener<>> listener;
        Ref<SignalBus> bus;
    };

    Channel* ChannelOf(const SignalType& type) const
    {
        return type.Index() < m_channels.size() ? m_channels[type.Index()].get() : nullptr;
    }

    template <class T>
    static void Walk(Channel& channel, const T& signal);
    /// Logs the exception that is being handled.
    static void ReportFault(const Channel& channel) noexcept;
    void FlushStaleListeners();

    std::vector<LocalListener> m_localListeners;
    Ref<SignalBus> m_parentBus;
    Tarrow::Timer m_flushTimer{Tarrow::TimeScale::Unscaled};
    float m_flushPeriodSeconds;
    std::vector<std::unique_ptr<Channel>> m_channels; ///< By the types' indexes.
};

template <class T>
void SignalBus::Fire(const T& signal)
{
    const SignalType& type = SignalType::Of<T>();
    for (SignalBus* bus = this; bus; bus = bus->m_parentBus.Get()) {
        if (Channel* channel = bus->ChannelOf(type)) {
            Walk(*channel, signal);
            if (int32_t(channel->declaration.Options) & int32_t(SignalOptions::PreventParentDispatch))
                return;
        }
    }
}

template <class T>
void SignalBus::Walk(Channel& channel, const T& signal)
{
    ++channel.walks;
    // One guard for the whole walk: after a listener throws, the walk goes on below it.
    for (size_t i = channel.subscriptions.size(); i > 0;) {
        try {
            do {
                const Subscription& subscription = channel.subscriptions[--i];
                if (subscription.listener) [[likely]]
                    static_cast<ISignalListener<T>*>(subscription.typed)->OnSignalFired(signal);
                else
                    channel.metEmptyEntry = true;
            } while (i > 0);
        } catch (...) {
            ReportFault(channel);
        }
    }
    if (--channel.walks == 0 && std::exchange(channel.metEmptyEntry, false))
        channel.DropEmptyEntries();
}

} // namespace Tavro
