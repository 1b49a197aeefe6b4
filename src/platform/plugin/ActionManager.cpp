#include "platform/plugin/ActionManager.h"

#include "engine/base/OrderedMap.h"
#include "platform/plugin/AsyncTaskQueue.h"
#include "platform/plugin/LogApi.h"
#include "platform/plugin/native/PluginUtils.h"

namespace Veltrix::Quarnix {

ActionManager::ActionManager(IAsyncTaskQueue& taskQueue)
    : m_taskQueue(taskQueue)
{
}

bool ActionManager::ListenToAny(int32_t method, const Protocol::MessageType& type, AnyListener listener)
{
    std::unique_lock lock(m_mutex);
    Registration& registration = m_registrations.try_emplace(method, Registration{&type}).first->second;
    if (registration.type != &type) {
        lock.unlock();
        LogApi::LogError("Differing types for method {0}", method);
        return false;
    }
    registration.listeners.push_back(std::move(listener));
    return true;
}

void ActionManager::OnNativeDownstreamActionEvent(const void* buffer)
{
    const auto params = PluginUtils::RecoverPluginEventParams<MarshallableDownstreamActionEventParams>(buffer);
    NotifyDownstreamAction(PluginUtils::NativeArray(params.actions, params.actionCount));
}

void ActionManager::NotifyDownstreamAction(std::span<const MarshallableDownstreamAction> batch)
{
    OrderedMap<int32_t, AnyActions> byMethod;
    for (const MarshallableDownstreamAction& record : batch) {
        if (auto action = Decode(record))
            byMethod[record.method].push_back({std::move(*action), record.id});
    }
    for (auto& [method, actions] : byMethod) {
        const auto shared = std::make_shared<const AnyActions>(std::move(actions));
        for (const AnyListener& listener : RegistrationOf(method).listeners)
            m_taskQueue.DispatchOnMain(Unowned([listener, shared] { LogApi::Guarded([&] { listener(*shared); }); }));
    }
}

std::optional<Protocol::AnyMessage> ActionManager::Decode(const MarshallableDownstreamAction& record)
{
    const Protocol::MessageType* type = RegistrationOf(record.method).type;
    if (!type) {
        LogApi::LogWarning("No listeners for method {0}", record.method);
        return std::nullopt;
    }
    try {
        return Protocol::AnyMessage::Parse(*type, PluginUtils::NativeArray(record.payload, record.payloadSize));
    } catch (const FormatError&) {
        LogApi::LogWarning("Unable to parse action for method {0}", record.method);
        return std::nullopt;
    }
}

ActionManager::Registration ActionManager::RegistrationOf(int32_t method)
{
    const std::lock_guard lock(m_mutex);
    const auto found = m_registrations.find(method);
    return found != m_registrations.end() ? found->second : Registration();
}

} // namespace Veltrix::Quarnix
