/*
 * Lists the support settings for the type system so that content can fill them. A new setting
 * needs a line here, and HelpshiftService::Init must pass it on before the SDK sees it.
 */
#include "core/support/HelpshiftConfig.h"

#include "engine/reflect/TypeBuilder.h"

namespace Tavro {

void HelpshiftConfig::Describe(TypeBuilder<HelpshiftConfig>& type)
{
    type.Field<&HelpshiftConfig::apiKey>()
        .Field<&HelpshiftConfig::domainName>()
        .Field<&HelpshiftConfig::iosAppId>()
        .Field<&HelpshiftConfig::androidAppId>()
        .Field<&HelpshiftConfig::callbackNodeName>()
        .Field<&HelpshiftConfig::enableInAppNotification>()
        .Field<&HelpshiftConfig::enableDefaultFallbackLanguage>()
        .Field<&HelpshiftConfig::enableLogging>()
        .Field<&HelpshiftConfig::supportNotificationChannelId>()
        .Field<&HelpshiftConfig::customizedThemeName>();
}

} // namespace Tavro
