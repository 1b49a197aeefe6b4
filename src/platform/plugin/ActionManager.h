#pragma once

#include "platform/plugin/IActionManager.h"

#include <mutex>
#include <optional>
#include <unordered_map>

namespace Veltrix::Quarnix {

struct MarshallableDownstreamAction;

/// Decodes pushed actions on the native thread, and hands them to their listeners by method.
class ActionManager final : public IActionManager {
public:
    explicit ActionManager(IAsyncTaskQueue& taskQueue);

    /// Called on a native thread.
    void OnNativeDownstreamActionEvent(const void* buffer);

private:
    struct Registration {
        const Protocol::MessageType* type = nullptr;
        std::vector<AnyListener> listeners;
    };

    bool ListenToAny(int32_t method, const Protocol::MessageType& type, AnyListener listener) override;
    void NotifyDownstreamAction(std::span<const MarshallableDownstreamAction> batch);
    std::optional<Protocol::AnyMessage> Decode(const MarshallableDownstreamAction& record);
    Registration RegistrationOf(int32_t method);

    IAsyncTaskQueue& m_taskQueue;
    std::mutex m_mutex;
    std::unordered_map<int32_t, Registration> m_registrations;
};

} // namespace Veltrix::Quarnix
