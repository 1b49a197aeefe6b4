#include "telemetry/TelemetrySettings.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void TelemetrySettings::Describe(TypeBuilder<TelemetrySettings>& type)
{
    type.Field("EnabledInEditor", &TelemetrySettings::EnabledInEditor, Optional)
        .Field("FlushInterval", &TelemetrySettings::FlushInterval, Optional);
}

void UAConfiguration::AppsFlyerSymols::Describe(TypeBuilder<AppsFlyerSymols>& type)
{
    type.Field("Environment", &AppsFlyerSymols::Environment, Optional)
        .Field("AndroidDevKey", &AppsFlyerSymols::AndroidDevKey, Optional)
        .Field("IosDevKey", &AppsFlyerSymols::IosDevKey, Optional)
        .Field("AppId", &AppsFlyerSymols::AppId, Optional);
}

void UAConfiguration::Describe(TypeBuilder<UAConfiguration>& type)
{
    type.Field("AppFlyersConfig", &UAConfiguration::AppFlyersConfig, Optional);
}

} // namespace Tavro
