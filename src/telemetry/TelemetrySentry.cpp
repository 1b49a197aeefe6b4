/*
 * Supplies the time and build number that accompany telemetry.
 */
#include "telemetry/TelemetrySentry.h"

#include "core/api/rpc/ServerTime.h"
#include "core/options/BuildNumber.h"
#include "engine/reflect/TypeBuilder.h"
#include "protocol/telemetry/CorvaneClientTelemetry.h"

namespace Tavro {

void TelemetrySentry::Describe(TypeBuilder<TelemetrySentry>& type)
{
    type.Inject(&TelemetrySentry::m_buildNumber);
}

Protos::Telemetry::SystemTelemetry TelemetrySentry::GetSystemTelemetryData() const
{
    // Made anew on each call, with the time from the server clock rather than from the device's
    // own.
    return {.Timestamp = ServerTime::UTCNow().Ticks(), .BuildNumber = m_buildNumber->Value()};
}

} // namespace Tavro
