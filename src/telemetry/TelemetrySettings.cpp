/*
 * Registers the fields of the telemetry and attribution assets with the engine's reflection, so
 * that authored data can fill them.
 */
#include "telemetry/TelemetrySettings.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void TelemetrySettings::Describe(TypeBuilder<TelemetrySettings>& type)
{
    // Optional fields may be left out of the data; the initializers in the header then apply, such
    // as a flush interval of 1.
    type.Field<&TelemetrySettings::EnabledInEditor>(Optional).Field<&TelemetrySettings::FlushInterval>(Optional);
}

void UAConfiguration::AppsFlyerSymols::Describe(TypeBuilder<AppsFlyerSymols>& type)
{
    type.Field<&AppsFlyerSymols::Environment>(Optional)
        .Field<&AppsFlyerSymols::AndroidDevKey>(Optional)
        .Field<&AppsFlyerSymols::IosDevKey>(Optional)
        .Field<&AppsFlyerSymols::AppId>(Optional);
}

void UAConfiguration::Describe(TypeBuilder<UAConfiguration>& type)
{
    type.Field<&UAConfiguration::AppFlyersConfig>(Optional);
}

} // namespace Tavro
