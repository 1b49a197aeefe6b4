/*
 * Keeps a channel for each signal type a bus declares, found by the type's index, and changes its
 * lists without disturbing the fires that read them. Adding climbs to the nearest bus that
 * declares the type, while removing visits each bus up to the root. During a walk, entries may
 * only be appended or emptied; the last walk to end tidies the channel, and Tick drops dead
 * listeners periodically. A bus also records the plain objects it subscribed on buses above, so
 * that Dispose can take them off.
 */
#include "signals/SignalBus.h"

#include "engine/base/Log.h"
#include "engine/scene/Component.h"

#include <algorithm>

namespace Tavro {

namespace {

template <class Visit>
void ForEachSignalHeardBy(const Type& listenerType, const Visit& visit)
{
    for (const Type* base : listenerType.Lineage()) {
        if (const SignalType* signalType = SignalType::HeardThrough(*base))
            visit(*signalType);
    }
}

std::string TextOf(const Object& listener)
{
    const std::string& type = TypeOf(listener).FullName();
    const auto* component = dynamic_cast<const Component*>(&listener);
    return component ? fmt::format("{} ({})", component->ObjectName(), type) : type;
}

// The type and message only: a C++ exception carries no stack of where it was thrown, and a stack taken here would
// be the firer's, already unwound past the thrower, so it would point at the wrong code.
std::string CurrentExceptionText()
{
    try {
        // Rethrowing regains the type of the exception being handled. With none being handled this
        // would call std::terminate, so the function may only be used from within a catch block.
        throw;
    } catch (const std::exception& error) {
        // Through the reference, typeid gives the type that was thrown, not std::exception.
        return fmt::format("{}: {}", TypeOf(typeid(error)).FullName(), error.what());
    } catch (...) {
        return "An exception of unknown type";
    }
}

} // namespace

SignalBus::SignalBus(Ref<SignalBus> parentBus, std::span<const SignalDeclaration> signalDeclarations,
                     float staleListenerFlushPeriodSeconds)
    : m_parentBus(std::move(parentBus))
    , m_flushPeriodSeconds(staleListenerFlushPeriodSeconds)
{
    for (const SignalDeclaration& declaration : signalDeclarations)
        AddSignalDeclaration(declaration);
    m_flushTimer.Start();
}

void SignalBus::AddSignalDeclaration(const SignalDeclaration& signalDeclaration)
{
    const size_t index = signalDeclaration.SignalType->Index();
    // Slots without a declaration stay null: declaring index 7 first on a new bus makes eight
    // slots, seven of them null.
    if (index >= m_channels.size())
        m_channels.resize(index + 1);
    // An existing channel is kept, so declaring a type again changes its options but not its
    // listeners.
    if (!m_channels[index])
        m_channels[index] = std::make_unique<Channel>();
    m_channels[index]->declaration = signalDeclaration;
}

void SignalBus::AddSignalDeclaration(const SignalType& type, SignalOptions options)
{
    AddSignalDeclaration({&type, options});
}

void SignalBus::AddListener(const SignalType& signalType, ISignalListener<>& listener)
{
    SignalBus* bus = this;
    while (bus && !bus->ChannelOf(signalType))
        bus = bus->m_parentBus.Get();
    if (!bus) {
        LogError("Error adding signal listener '{0}': Signal type '{1}' not declared. The signal must first be "
                 "declared in an installer via `Container.DeclareSignal<{1}>`",
                 TextOf(listener), signalType.Name());
        return;
    }

    // Walk casts the stored void pointer straight to ISignalListener<T>, so it must be that
    // interface's own address; with virtual bases it can differ from the address of the common
    // base.
    void* typed = CastTo(listener, signalType.ListenerInterface());
    if (!typed)
        throw InvalidCastError("{} does not listen to {}", TextOf(listener), signalType.Name());
    Channel& channel = *bus->ChannelOf(signalType);
    channel.Append(typed, listener);
    // Stays set when the list empties, so Listeners() then reports the type with an empty list.
    channel.hasList = true;
    // Subscriptions on this bus need no record, as its channels go with it.
    if (bus != this && !dynamic_cast<Component*>(&listener))
        m_localListeners.push_back({&signalType, listener, bus});
}

void SignalBus::AddAllListeners(Object& listener, const Type& listenerType)
{
    // The cast is reached only for a signal found in the lineage, so a type that hears none is
    // passed over without std::bad_cast.
    ForEachSignalHeardBy(listenerType, [&](const SignalType& signalType) {
        AddListener(signalType, dynamic_cast<ISignalListener<>&>(listener));
    });
}

void SignalBus::RemoveListener(const SignalType& signalType, const ISignalListener<>& listener)
{
    for (SignalBus* bus = this; bus; bus = bus->m_parentBus.Get()) {
        // A record left behind would let Dispose take off a later subscription of the same
        // listener.
        std::erase_if(bus->m_localListeners, [&](const LocalListener& local) {
            return local.type == &signalType && local.listener == &listener;
        });
        Channel* channel = bus->ChannelOf(signalType);
        if (!channel)
            continue;
        for (size_t index = 0; index < channel->entries.size(); ++index) {
            if (channel->entries[index].lifetime.Identity() == listener.GetLifetime().Identity())
                channel->Empty(index);
        }
        // Has no effect during a walk; Empty has set needsTidying, so the last walk drops the
        // entries instead.
        channel->DropEmptyEntries();
    }
}

void SignalBus::RemoveAllListeners(const Object& listener, const Type& listenerType)
{
    ForEachSignalHeardBy(listenerType, [&](const SignalType& signalType) {
        RemoveListener(signalType, dynamic_cast<const ISignalListener<>&>(listener));
    });
}

std::unordered_map<const SignalType*, std::vector<Ref<ISignalListener<>>>> SignalBus::Listeners() const
{
    std::unordered_map<const SignalType*, std::vector<Ref<ISignalListener<>>>> snapshot;
    for (const auto& channel : m_channels) {
        if (!channel || !channel->hasList)
            continue;
        auto& listeners = snapshot[channel->declaration.SignalType];
        for (size_t index = 0; index < channel->entries.size(); ++index) {
            // The raw pointer in the parallel list may dangle, so it is used only while this
            // lifetime is alive.
            const Lifetime& lifetime = channel->entries[index].lifetime;
            if (lifetime.Identity()) // Else it was removed during a fire.
                listeners.emplace_back(lifetime.IsAlive() ? channel->listeners[index] : nullptr);
        }
    }
    return snapshot;
}

void SignalBus::Tick()
{
    if (!m_flushTimer.HasElapsed(m_flushPeriodSeconds))
        return;
    FlushStaleListeners();
    m_flushTimer.Start();
}

void SignalBus::Dispose()
{
    // One entry each: an asset that the root injected too keeps the root's subscription.
    for (const LocalListener& local : std::exchange(m_localListeners, {})) {
        // The bus above is already gone, and its lists with it.
        if (!local.bus)
            continue;
        Channel& channel = *local.bus->ChannelOf(*local.type);
        // Searches from the newest: if the root subscribed a listener at index 0 and this bus did
        // at index 1, only 1 is emptied.
        for (size_t index = channel.entries.size(); index > 0; --index) {
            if (channel.entries[index - 1].lifetime.Identity() == local.listener.TargetLifetime().Identity()) {
                channel.Empty(index - 1);
                break;
            }
        }
        channel.DropEmptyEntries();
    }
}

void SignalBus::ReportFault(const Channel& channel) noexcept
{
    LogError("Encountered exception while firing signal '<color=cyan>{}</color>': {}",
             channel.declaration.SignalType->Name(), CurrentExceptionText());
}

void SignalBus::FlushStaleListeners()
{
    std::erase_if(m_localListeners, [](const LocalListener& local) { return !local.listener; });
    for (const auto& channel : m_channels) {
        if (channel)
            channel->DropEmptyEntries();
    }
}

void SignalBus::Channel::Append(void* typed, ISignalListener<>& listener)
{
    // With spare capacity the buffer stays put, and walks under way miss the new entry because
    // they started below it.
    if (walks > 0 && entries.size() == entries.capacity()) {
        // Walks under way read the old buffer to its end: copy the entries out, and leave it to them.
        std::vector<Entry> grown;
        grown.reserve(std::max<size_t>(4, 2 * entries.size()));
        grown.assign(entries.begin(), entries.end());
        // Moving a vector hands over its buffer, so the pointers held by walks stay valid.
        walkedBuffers.push_back(std::exchange(entries, std::move(grown)));
        needsTidying = true;
    }
    entries.push_back({typed, listener.GetLifetime()});
    listeners.push_back(&listener);
}

void SignalBus::Channel::Empty(size_t index)
{
    entries[index].lifetime = {};
    for (std::vector<Entry>& buffer : walkedBuffers) {
        // A left buffer is an older prefix of the list, so an index names the same subscription in
        // both. With four entries left behind, index 5 exists only in the current list.
        if (index < buffer.size())
            buffer[index].lifetime = {};
    }
    needsTidying = true;
}

void SignalBus::Channel::Tidy()
{
    walkedBuffers.clear();
    needsTidying = false;
    DropEmptyEntries();
}

void SignalBus::Channel::DropEmptyEntries()
{
    if (walks > 0)
        return;
    // Compacts in place and keeps the order, on which firing the newest first depends: alive,
    // dead, alive becomes two entries, with the third moved to index 1.
    size_t kept = 0;
    for (size_t index = 0; index < entries.size(); ++index) {
        if (!entries[index].lifetime.IsAlive())
            continue;
        if (kept != index) {
            entries[kept] = std::move(entries[index]);
            listeners[kept] = listeners[index];
        }
        ++kept;
    }
    entries.resize(kept);
    listeners.resize(kept);
}

} // namespace Tavro
