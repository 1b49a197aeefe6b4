#pragma once

#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "platform/plugin/Quarnix.h"
#include "platform/telemetry/TelemetryLog.h"
#include "protocol/runtime/AnyMessage.h"

#include <set>

namespace Veltrix::Platform::Auth {
class IAuthService;
}

namespace Veltrix::Platform::Analytics::Telemetry {

class TelemetryUploader;
enum class ClientTelemetryBatchProto_TelemetryScopeId : int32_t;
using TelemetryScopeId = ClientTelemetryBatchProto_TelemetryScopeId;

/// Turns events into telemetry records of one scope: samples each, wraps it in the scope's event union, and hands
/// the record to the uploader. Main thread.
class BaseTelemetryRecorder : public Object {
public:
    /// `wrapperType` is the event union; no two of its fields may hold the same class.
    BaseTelemetryRecorder(const Protocol::MessageType& wrapperType, Ref<Quarnix::IRpcManager> rpcManager,
                          Ref<Auth::IAuthService> authService, InternalLogHandler logger,
                          Ref<TelemetryUploader> uploader, TelemetryScopeId scopeId);

    /// Takes any class that the union holds.
    virtual void RecordEvent(Protocol::MessageView value);
    virtual void Flush();
    void Pause();
    void Resume();

    bool IsEnabled() const;
    TelemetryScopeId ScopeId() const { return m_scopeId; }
    const Protocol::MessageType& WrapperType() const { return *m_wrapperType; }
    bool CanRecord(const Protocol::MessageType& eventType) const
    {
        return m_telemetryEventSetters.contains(&eventType);
    }

protected:
    const InternalLogHandler& Logger() const { return m_logger; }
    const Ref<Auth::IAuthService>& AuthService() const { return m_authService; }
    const Ref<TelemetryUploader>& Uploader() const { return m_uploader; }

private:
    const Protocol::MessageType* m_wrapperType;
    Ref<Quarnix::IRpcManager> m_rpcManager;
    Ref<Auth::IAuthService> m_authService;
    InternalLogHandler m_logger;
    Ref<TelemetryUploader> m_uploader;
    TelemetryScopeId m_scopeId;
    std::set<const Protocol::MessageType*> m_telemetryEventSetters; ///< The classes the union can hold.
};

/// Records the platform's common events under the scope COMMON.
class CommonClientTelemetryRecorder final : public BaseTelemetryRecorder {
public:
    CommonClientTelemetryRecorder(Ref<Quarnix::IRpcManager> rpcManager, Ref<Auth::IAuthService> authService,
                                  InternalLogHandler logger, Ref<TelemetryUploader> uploader);
};

/// Records the steps of nominating a point of interest, also under COMMON.
class QuilletTelemetryRecorder final : public BaseTelemetryRecorder {
public:
    QuilletTelemetryRecorder(Ref<Quarnix::IRpcManager> rpcManager, Ref<Auth::IAuthService> authService,
                             Ref<TelemetryUploader> uploader);
};

} // namespace Veltrix::Platform::Analytics::Telemetry
