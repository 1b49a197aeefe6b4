/*
 * Passes support calls on to an SDK held in one process-wide pointer, which Init fills. The
 * service objects have no state of their own, so they all share that SDK. Before Init the calls
 * throw InvalidOperationError, except OnApplicationQuit, which then does nothing.
 */
#include "core/support/HelpshiftService.h"

#include "core/api/support/IHelpshiftSdk.h"
#include "core/support/HelpshiftConfig.h"
#include "engine/base/Error.h"
#include "engine/base/ProcessWide.h"
#include "engine/ports/Ports.h"

namespace Tavro {

namespace {

// Nothing here clears the pointer, not even quitting, so a new service object finds it still set.
ProcessWide<IHelpshiftSdk*> s_sdk;

IHelpshiftSdk& Sdk()
{
    if (!*s_sdk)
        throw InvalidOperationError("Player support has not been initialised");
    return **s_sdk;
}

// The SDK's configuration takes its switches as words, not as booleans.
const char* YesOrNo(bool value)
{
    return value ? "yes" : "no";
}

} // namespace

void HelpshiftService::Init(const HelpshiftConfig& config)
{
    // A second Init returns here, even on another service object, and the first configuration
    // stays in force.
    if (*s_sdk)
        return;
    *s_sdk = &Ports::Get<IHelpshiftSdk>();

    const Json::Members configuration{
        {"disableHelpshiftBranding", "yes"},
        {IHelpshiftSdk::CALLBACK_OBJECT_KEY, config.callbackNodeName},
        {"enableDefaultFallbackLanguage", YesOrNo(config.enableDefaultFallbackLanguage)},
        {"enableInAppNotification", YesOrNo(config.enableInAppNotification)},
        {"enableLogging", YesOrNo(config.enableLogging)},
        {"supportNotificationChannelId", config.supportNotificationChannelId},
    };
    Sdk().Install(config.apiKey, config.domainName, config.androidAppId, configuration);
    Sdk().RegisterDelegates();
    // An empty name is passed as no theme at all.
    Sdk().SetTheme(config.customizedThemeName.empty() ? std::nullopt : std::optional(config.customizedThemeName));
}

void HelpshiftService::RegisterDeviceToken(std::string_view token)
{
    Sdk().RegisterDeviceToken(token);
}

void HelpshiftService::ShowFaqs(bool enableContactUs, const Json& customIssueFields)
{
    Json::Members configuration;
    configuration.emplace_back("enableContactUs", enableContactUs ? "always" : "never");
    // With contact off and null fields, the configuration is just enableContactUs set to never.
    if (!customIssueFields.IsNull())
        configuration.emplace_back("hs-custom-issue-field", customIssueFields);
    Sdk().ShowFaqs(configuration);
}

void HelpshiftService::Login(std::string userId, std::string email)
{
    Sdk().Login({.identifier = std::move(userId), .email = std::move(email)});
}

void HelpshiftService::OnApplicationQuit()
{
    // Checked first because Sdk() would throw if the game quits before Init.
    if (*s_sdk)
        Sdk().OnApplicationQuit();
}

} // namespace Tavro
