#pragma once

#include "engine/object/Event.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Component.h"
#include "telemetry/api/ITelemetryManager.h"
#include "telemetry/api/ITelemetrySentry.h"
#include "telemetry/api/ITelemetryService.h"

namespace Tavro {

class IPlayerManager;

/// The game's recorders, as one kind of component, with what they all need.
class BaseTelemetryRecorder : public Component {
public:
    static void Describe(TypeBuilder<BaseTelemetryRecorder>& type);

protected:
    /// A new message each call.
    Corvane::SharedProtos::Telemetry::SystemTelemetry GetSystemTelemetryData() const;

    Ref<ITelemetryManager> m_telemetryManager;
    Ref<ITelemetryService> m_telemetryService;
    Ref<IPlayerManager> m_playerManager;
    Ref<ITelemetrySentry> m_telemetrySentry;
};

/// Turns the manager's records of one kind into telemetry messages. It listens from its start to its destruction.
template <class T>
class TelemetryRecorder : public BaseTelemetryRecorder {
public:
    TelemetryRecorder() { RegisterType<TelemetryRecorder>(); }

    static void Describe(TypeBuilder<TelemetryRecorder>& type) { type.NoMembers(); }

    /// The recorder's own, which nothing raises; the recorders of end events listen to the manager's instead.
    Event<int64_t> OnCorrelationIDGenerated;

    virtual void Record(const T& record) = 0;
    /// Writes the record to the log, for debugging.
    virtual void RecordTest(const T& record) = 0;
    virtual void UpdateCorrelationID(int64_t /*id*/) {}

protected:
    /// The manager's event of the record's kind.
    virtual Event<const T&>& OnTelemetryTriggered() = 0;
    virtual Event<int64_t>& CorrelationIDGenerated() { return OnCorrelationIDGenerated; }

    void OnStart() override
    {
        OnTelemetryTriggered() += {this, &TelemetryRecorder::Record};
        CorrelationIDGenerated() += {this, &TelemetryRecorder::UpdateCorrelationID};
    }

    void OnDestroy() override
    {
        if (!m_telemetryManager)
            return;
        OnTelemetryTriggered() -= {this, &TelemetryRecorder::Record};
        CorrelationIDGenerated() -= {this, &TelemetryRecorder::UpdateCorrelationID};
    }
};

} // namespace Tavro
