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

std::string CurrentExceptionText()
{
    try {
        throw;
    } catch (const std::exception& error) {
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
    if (index >= m_channels.size())
        m_channels.resize(index + 1);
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

    void* typed = CastTo(listener, signalType.ListenerInterface());
    if (!typed)
        throw InvalidCastError("{} does not listen to {}", TextOf(listener), signalType.Name());
    Channel& channel = *bus->ChannelOf(signalType);
    channel.subscriptions.push_back({listener, typed});
    channel.hasList = true;
    if (bus != this && !dynamic_cast<Component*>(&listener))
        m_localListeners.push_back({&signalType, listener, bus});
}

void SignalBus::AddAllListeners(Object& listener, const Type& listenerType)
{
    ForEachSignalHeardBy(listenerType, [&](const SignalType& signalType) {
        AddListener(signalType, dynamic_cast<ISignalListener<>&>(listener));
    });
}

void SignalBus::RemoveListener(const SignalType& signalType, const ISignalListener<>& listener)
{
    for (SignalBus* bus = this; bus; bus = bus->m_parentBus.Get()) {
        std::erase_if(bus->m_localListeners, [&](const LocalListener& local) {
            return local.type == &signalType && local.listener == &listener;
        });
        Channel* channel = bus->ChannelOf(signalType);
        if (!channel)
            continue;
        for (Subscription& subscription : channel->subscriptions) {
            if (subscription.listener == &listener)
                subscription = {};
        }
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
        for (const Subscription& subscription : channel->subscriptions) {
            if (subscription.typed) // Else it was removed during a fire.
                listeners.emplace_back(subscription.listener.Get());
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
        if (!local.bus)
            continue;
        Channel& channel = *local.bus->ChannelOf(*local.type);
        const auto newest = std::find_if(channel.subscriptions.rbegin(), channel.subscriptions.rend(),
                                         [&](const Subscription& each) { return each.listener == local.listener; });
        if (newest != channel.subscriptions.rend())
            *newest = {};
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

void SignalBus::Channel::DropEmptyEntries()
{
    if (walks == 0)
        std::erase_if(subscriptions, [](const Subscription& subscription) { return !subscription.listener; });
}

} // namespace Tavro
