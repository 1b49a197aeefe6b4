#include "core/support/HelpshiftConfig.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void HelpshiftConfig::Describe(TypeBuilder<HelpshiftConfig>& type)
{
    type.Field("apiKey", &HelpshiftConfig::apiKey)
        .Field("domainName", &HelpshiftConfig::domainName)
        .Field("iosAppId", &HelpshiftConfig::iosAppId)
        .Field("androidAppId", &HelpshiftConfig::androidAppId)
        .Field("callbackNodeName", &HelpshiftConfig::callbackNodeName)
        .Field("enableInAppNotification", &HelpshiftConfig::enableInAppNotification)
        .Field("enableDefaultFallbackLanguage", &HelpshiftConfig::enableDefaultFallbackLanguage)
        .Field("enableLogging", &HelpshiftConfig::enableLogging)
        .Field("supportNotificationChannelId", &HelpshiftConfig::supportNotificationChannelId)
        .Field("customizedThemeName", &HelpshiftConfig::customizedThemeName);
}

} // namespace Tavro
