/*
 * Keeps the process's one Pace Well provider and puts its services and breadcrumb sessions behind
 * PluginSingleton. InitializePacewell builds the provider and stores it in s_provider, and the
 * other methods reach it through GetPacewell. ConfigurePacewell and the two fitness queries accept
 * that there is none yet, while the two breadcrumb methods need InitializePacewell to have run
 * first. Requests to the platform report back through handlers, so a return value here tells the
 * state at that moment and the log tells the outcome.
 */
#include "core/api/plugin/PluginSingleton.h"

#include "engine/base/Log.h"
#include "engine/base/ProcessWide.h"
#include "platform/accounts/pacewell/PacewellProvider.h"
#include "platform/accounts/pacewell/configuration/AutomaticConfigurationManager.h"
#include "platform/accounts/pacewell/services/BreadcrumbDeviceService.h"

namespace Tavro {

using namespace Veltrix::Platform::Pacewell;

namespace {

// Empty until InitializePacewell has stored a provider; the code here never replaces it after
// that.
ProcessWide<std::unique_ptr<PacewellProvider>> s_provider;

const Configuration::AutomaticConfigurationParameters DIALOGS{
    .WillProvideCustomDisableDialog = true,
    .InitialDialogTitle = "Enable Pace Well",
    .InitialDialogMessage = "Receive in game rewards as you go about your day. Get credit for your fitness and learn "
                            "about interesting things all around you.",
    .DisableDialogTitle = "Disable Pace Well?",
    .DisableDialogMessage = "If you disable Pace Well you will no longer receive credit for your actions while the app "
                            "is closed.",
};

// Sends the request and logs how it ends. Nothing is returned, so callers read the session's
// Enabled() themselves.
void SwitchSession(DeviceServices::IDeviceService& session, const std::string& context, bool enable)
{
    // The success message adds a "d" to this word, so it has to end in "e": "enable" becomes
    // "enabled".
    const std::string verb = enable ? "enable" : "disable";
    // Captures copies of the verb and the context, because a handler may run after this function
    // has returned and its reference parameters are gone.
    const auto logFailure = [=](const std::string& reason) {
        LogError("Failed to {} breadcrumb session {}: {}", verb, context, reason);
    };
    session.Enable(enable)
        .OnSucceeded(Unowned([=](bool worked) {
            // A request can complete and still carry false, which is logged as a failure too.
            if (worked)
                LogInfo("Breadcrumb session {} {}d.", context, verb);
            else
                logFailure("The request was refused");
        }))
        .OnFailed(Unowned([=](const Failure& failure) {
            if (!failure.As<CancelledError>()) // A request that was let go is no refusal.
                logFailure(failure.Message());
        }))
        .Dispose();
}

} // namespace

Ref<IPacewellProvider> PluginSingleton::GetPacewell()
{
    // Null before InitializePacewell, which is what the null tests further down check for.
    return s_provider->get();
}

Ref<IPacewellProvider> PluginSingleton::InitializePacewell(const std::string& url)
{
    // A repeated call returns the provider that exists and ignores the url it was given.
    if (*s_provider)
        return GetPacewell();
    // A missing plugin is logged but doesn't stop the setup; the provider then receives whatever
    // GetIfStarted returns below.
    if (!GetIfStarted())
        LogError("Attempting to initialize Pace Well with no Plugin");

    // Built in a local and stored last, so a step that throws leaves s_provider empty and a later
    // call can start afresh.
    auto provider = std::make_unique<PacewellProvider>();
    provider->Initialize({.ServerHostPort = url,
                          .IntVersion = 1,
                          .ProductName = PRODUCT_NAME,
                          .Version = PRODUCT_VERSION,
                          .TokenIdentifier = PRODUCT_TOKEN_IDENTIFIER,
                          .Plugin = GetIfStarted()});
    provider->ApiService()->GetAndUpdateBackgroundToken();
    *s_provider = std::move(provider);
    return GetPacewell();
}

void PluginSingleton::ConfigurePacewell(bool enableFitness, bool enableBreadcrumbsIfFitnessEnabled,
                                        bool enableAwareness, Callback<void(bool)> successCallback,
                                        Callback<void(const Failure&)> failureCallback)
{
    const Ref<IPacewellProvider> provider = GetPacewell();
    // Without a provider neither callback is called.
    if (!provider)
        return;
    const auto manager = provider->AutomaticConfigurationManager();
    manager->Configure(DIALOGS);

    // Breadcrumbs are asked for only together with fitness: with fitness off, breadcrumbs on and
    // awareness on and available, awareness is the one service added. If nothing is wanted or
    // available, Enable still runs, with Unset.
    BgService services = BgService::Unset;
    if (enableFitness && FitnessIsAvailable())
        services = enableBreadcrumbsIfFitnessEnabled ? BgService::Fitness | BgService::Breadcrumb : BgService::Fitness;
    if (enableAwareness && provider->AwarenessDeviceService()->Available())
        services |= BgService::Awareness;
    manager->Enable(services)
        .OnSucceeded(Unowned([successCallback](bool result) { successCallback(result); }))
        .OnFailed(std::move(failureCallback))
        .Dispose();
}

bool PluginSingleton::TryEnableBreadcrumbSession(const std::string& sessionContext, int64_t sessionDurationSeconds,
                                                 int32_t minUpdateIntervalSeconds,
                                                 const std::string& notificationMessage)
{
    const auto session = GetPacewell()->BreadcrumbServiceFactory()->CreateSession(
        sessionContext, sessionDurationSeconds, minUpdateIntervalSeconds, notificationMessage);
    if (!session) // One of this context is still running.
        return false;
    if (!IsPermitted(*session)) {
        LogWarning("Failed to enable breadcrumb session {}: Insufficient permissions", session->ToString());
        return false;
    }
    SwitchSession(*session, sessionContext, true);
    // Read right after the request was sent; an outcome that arrives later reaches the log but not
    // this result.
    return session->Enabled();
}

bool PluginSingleton::TryDisableBreadcrumbSession(const std::string& sessionContext)
{
    const auto session = GetPacewell()->BreadcrumbServiceFactory()->GetSession(sessionContext);
    if (!session) {
        LogInfo("Failed to disable breadcrumb session: no session exists for context '{}'", sessionContext);
        return false;
    }
    // A session that is already off gives false, since this call switched nothing off.
    if (!session->Enabled())
        return false;
    SwitchSession(*session, sessionContext, false);
    return !session->Enabled();
}

bool PluginSingleton::FitnessIsAvailable()
{
    // The null test has to come first, as it guards the dereference after it.
    return GetPacewell() && GetPacewell()->FitnessDeviceService()->Available();
}

bool PluginSingleton::FitnessIsEnabled()
{
    return GetPacewell() && IsUsable(*GetPacewell()->FitnessDeviceService());
}

} // namespace Tavro
