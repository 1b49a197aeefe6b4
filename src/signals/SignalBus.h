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
    /// What a walk reads of a subscription: the listener as its ISignalListener<T>, and its lifetime, which is
    /// empty once the subscription is removed. Sixteen bytes, four to a cache line.
    struct Entry {
        void* typed = nullptr;
        Lifetime lifetime;
    };

    /// A declared type and its listeners, oldest first. While walks are under way entries are emptied but never
    /// moved: a list that grows then leaves its old buffer to the walks, and a removal empties it there too.
    struct Channel {
        SignalDeclaration declaration;
        std::vector<Entry> entries;
        std::vector<ISignalListener<>*> listeners; ///< One for each entry, for snapshots.
        std::vector<std::vector<Entry>> walkedBuffers;
        int walks = 0;
        bool hasList = false;
        bool needsTidying = false; ///< An entry was emptied, or met empty, or a buffer was left to the walks.

        void Append(void* typed, ISignalListener<>& listener);
        void Empty(size_t index);
        /// After the last walk: frees the buffers that walks read, and drops empty entries.
        void Tidy();
        /// Does nothing during a walk.
        void DropEmptyEntries();
    };

    struct LocalListener {
        const SignalType* type;
        Ref<ISignalListener<>> listener;
        Ref<SignalBus> bus;
    };

    Channel* ChannelAt(size_t index) const { return index < m_channels.size() ? m_channels[index].get() : nullptr; }
    Channel* ChannelOf(const SignalType& type) const { return ChannelAt(type.Index()); }

    /// Inlined into its one caller, so that a fire makes no call but the listeners'.
    template <class T>
    [[gnu::always_inline]] static void Walk(Channel& channel, const T& signal);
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
    const size_t index = SignalType::IndexOf<T>();
    for (SignalBus* bus = this; bus; bus = bus->m_parentBus.Get()) {
        if (Channel* channel = bus->ChannelAt(index)) {
            Walk(*channel, signal);
            if (int32_t(channel->declaration.Options) & int32_t(SignalOptions::PreventParentDispatch))
                return;
        }
    }
}

template <class T>
inline void SignalBus::Walk(Channel& channel, const T& signal)
{
    ++channel.walks;
    const Entry* const first = channel.entries.data();
    // Aligned, so that the loop does not straddle a fetch block: that alone costs a fifth of a fire.
    [[clang::code_align(64)]] for (const Entry* entry = first + channel.entries.size(); entry != first;) {
        --entry;
        if (entry->lifetime.IsAlive()) [[likely]] {
            try {
                static_cast<ISignalListener<T>*>(entry->typed)->OnSignalFired(signal);
            } catch (...) {
                ReportFault(channel);
            }
        } else {
            channel.needsTidying = true;
        }
    }
    if (--channel.walks == 0 && channel.needsTidying)
        channel.Tidy();
}

} // namespace Tavro
