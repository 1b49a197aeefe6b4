/*
 * Passes each heartbeat record straight to the telemetry service with the current system data
 * added. Nothing is queued or awaited here, unlike the start-up measurement, which waits for the
 * login.
 */
#include "telemetry/recorders/StatusHeartbeatTelemetryRecorder.h"

#include "protocol/telemetry/CorvaneClientTelemetry.h"

namespace Tavro {

void StatusHeartbeatTelemetryRecorder::Describe(TypeBuilder<StatusHeartbeatTelemetryRecorder>& type)
{
    type.NoMembers();
}

void StatusHeartbeatTelemetryRecorder::Record(const Signals::Telemetry::StatusHeartbeatTelemetryRecord& record)
{
    m_telemetryService->RecordEvent(Protos::Telemetry::StatusHeartbeatTelemetry{
        .BatteryStatus = record.BatteryStatus,
        .MemoryUsage = record.MemoryUsage,
        .System = GetSystemTelemetryData(),
    });
}

} // namespace Tavro
