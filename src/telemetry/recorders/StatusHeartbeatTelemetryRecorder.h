/*
 * Declares the recorder that the base class connects to the manager's heartbeat event when the
 * component starts.
 */
#pragma once

#include "telemetry/recorders/TelemetryRecorder.h"

namespace Tavro {

/// Sends the status heartbeat. Before the login the service drops it.
class StatusHeartbeatTelemetryRecorder final
    : public TelemetryRecorder<Signals::Telemetry::StatusHeartbeatTelemetryRecord> {
public:
    static void Describe(TypeBuilder<StatusHeartbeatTelemetryRecorder>& type);

    void Record(const Signals::Telemetry::StatusHeartbeatTelemetryRecord& record) override;
    // Writes nothing to the log for this kind of record.
    void RecordTest(const Signals::Telemetry::StatusHeartbeatTelemetryRecord&) override {}

private:
    // The base calls this both to subscribe and to unsubscribe, so it must return the same event
    // each time.
    Event<const Signals::Telemetry::StatusHeartbeatTelemetryRecord&>& OnTelemetryTriggered() override
    {
        return m_telemetryManager->OnStatusHeartbeatTriggered;
    }
};

} // namespace Tavro
