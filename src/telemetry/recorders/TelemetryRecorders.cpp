/*
 * Registers what the recorders need injected and the list that holds them. The four references
 * live in the base class, so a concrete recorder can declare no members of its own and still use
 * them.
 */
#include "telemetry/recorders/TelemetryRecorders.h"

#include "account/api/player/IPlayerManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "protocol/telemetry/CorvaneClientTelemetry.h"
#include "telemetry/recorders/TelemetryRecorder.h"

namespace Tavro {

void BaseTelemetryRecorder::Describe(TypeBuilder<BaseTelemetryRecorder>& type)
{
    type.Inject(&BaseTelemetryRecorder::m_telemetryManager)
        .Inject(&BaseTelemetryRecorder::m_telemetryService)
        .Inject(&BaseTelemetryRecorder::m_playerManager)
        .Inject(&BaseTelemetryRecorder::m_telemetrySentry);
}

Protos::Telemetry::SystemTelemetry BaseTelemetryRecorder::GetSystemTelemetryData() const
{
    // Needs the sentry to be injected already.
    return m_telemetrySentry->GetSystemTelemetryData();
}

void TelemetryRecorders::Describe(TypeBuilder<TelemetryRecorders>& type)
{
    type.Field<&TelemetryRecorders::m_recorders>(Optional);
}

} // namespace Tavro
