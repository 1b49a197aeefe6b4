#pragma once

#include "engine/scene/Component.h"
#include "platform/accounts/pacewell/services/IDeviceService.h"
#include "platform/accounts/pacewell/util/Futures.h"
#include "platform/plugin/IQuarnixPlugin.h"
#include "protocol/platform/LocationAwarenessActions.h"
#include "protocol/runtime/AnyMessage.h"

namespace Veltrix::Platform::Pacewell::DebugApi {

struct EventRecord {
    std::string ToString() const { return ""; }
};

struct Geofence {};

/// The sync's developer interface, as a released client has it: never available, with empty answers and no reports.
class DebugApiServiceImpl final : public Component {
public:
    using PingReason = Platform::Internal::Protos::LocationPingProto::Types::PingReason;

    /// The one that woke last.
    static Ref<DebugApiServiceImpl> Instance();

    /// Keeps neither.
    bool Initialize(Ref<Quarnix::IQuarnixPlugin>, Ref<DeviceServices::IAwarenessDeviceService>) { return false; }
    bool IsAvailable() const { return false; }

    uint64_t EventRecordTimestampMs() const { return 0; }
    std::vector<EventRecord> GetEventRecords() const { return {}; }
    void ClearEventRecords() {}
    uint64_t GeofenceUpdateTimestampMs() const { return 0; }
    std::optional<Geofence> GetGeofenceEnclosure() const { return std::nullopt; }
    std::vector<Geofence> GetGeofences() const { return {}; }
    bool DebugNotifications() const { return false; }
    void SetDebugNotifications(bool) {}

    Future<bool> SendFitnessUpdate(int /*steps*/, double /*distanceM*/, double /*caloriesKCal*/) { return NotSent(); }
    Future<bool> SendGeofenceLocationPing(bool /*didEnter*/, const Geofence&) { return NotSent(); }
    Future<bool> SendLocationPing(PingReason) { return NotSent(); }
    Future<bool> SendSensorUpdate(int /*steps*/) { return NotSent(); }
    Future<bool> RequestGeofenceUpdate();

    template <Protocol::Message Reply>
    Future<Reply> SendRpc(int32_t methodId, Protocol::AnyMessage request)
    {
        return ToFuture(Unwrap<Reply>(Send(methodId, std::move(request), &Reply::TYPE)));
    }

private:
    void OnAwake() override;

    static Future<bool> NotSent();
    Task<Protocol::AnyMessage> Send(int32_t methodId, Protocol::AnyMessage request,
                                    const Protocol::MessageType* replyType);

    template <class Reply>
    static Task<Reply> Unwrap(Task<Protocol::AnyMessage> reply)
    {
        co_return (co_await reply).template As<Reply>();
    }

    Ref<Quarnix::IQuarnixPlugin> m_plugin;
};

} // namespace Veltrix::Platform::Pacewell::DebugApi
