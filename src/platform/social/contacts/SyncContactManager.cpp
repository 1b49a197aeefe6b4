/*
 * Decides whether a repeat contact sync is due and runs it. Initialize builds the services and
 * puts them in a locator; TryPeriodicRefreshContacts then asks for the contact permission, and its
 * answer leads through the client settings and ShouldRefresh to Refresh. Each step runs in the
 * callback of the one before, while OnUpdate keeps the native request service going. The onDestroy
 * callback is called when the permission is denied, when the feature is disabled or no sync is
 * due, and when a sync has ended.
 */
#include "platform/social/contacts/SyncContactManager.h"

#include "engine/base/Text.h"
#include "engine/ports/Preferences.h"
#include "engine/reflect/TypeBuilder.h"
#include "foundation/logging/Log.h"
#include "platform/plugin/IDeviceManager.h"
#include "platform/plugin/rpc/IRpcManager.h"
#include "platform/social/contacts/SyncContactHelperService.h"
#include "platform/social/core/AndroidRequestService.h"
#include "platform/social/core/ClientSettingsService.h"
#include "platform/social/core/CrossGameSocialConstants.h"
#include "platform/social/core/ICrossGameSocialService.h"
#include "platform/social/core/SocialServiceFactories.h"
#include "platform/social/core/SocialUtil.h"
#include "platform/social/onboarding/LocalizationManager.h"

#include <algorithm>

namespace Veltrix::Platform::CrossGameSocial::Internal {

using namespace Promises;
namespace Log = Debugging::Log;

void SyncContactManager::Describe(TypeBuilder<SyncContactManager>& type)
{
    // Optional, so the field may be empty; Initialize tests it before use.
    type.Field<&SyncContactManager::m_localizationManager>(Optional);
}

// The constructor and destructor are defined here because the header only forward-declares
// SyncContactHelperService, and a unique_ptr needs the complete type to destroy what it holds.
SyncContactManager::SyncContactManager() = default;
SyncContactManager::~SyncContactManager() = default;

void SyncContactManager::Initialize(Ref<Quarnix::IRpcManager> rpcManager, Ref<Quarnix::IDeviceManager> deviceManager,
                                    Callback<> onDestroy)
{
    m_onDestroy = std::move(onDestroy);
    m_serviceLocator = ServiceLocator();
    m_clientSettingsService = std::make_shared<ClientSettingsService>();
    m_nativeRequestService = NativeRequestServiceFactory::Create();
    m_crossGameSocialService = CrossGameSocialServiceFactory::Create(rpcManager);
    // The locator has to be filled before the localization manager is initialized from it below,
    // and before Refresh hands it to the sync service.
    m_serviceLocator.AddInstance(deviceManager);
    m_serviceLocator.AddInstance(rpcManager);
    m_serviceLocator.AddInstance(m_crossGameSocialService);
    m_serviceLocator.AddInstance(m_nativeRequestService);
    m_serviceLocator.AddInstance<ILocalizationManager>(Ref<ILocalizationManager>(m_localizationManager));
    m_serviceLocator.AddInstance<IClientSettingsService>(m_clientSettingsService);
    // Stays empty when there is no localization manager or it has no locale service.
    std::string countryCode;
    if (m_localizationManager) {
        m_localizationManager->Initialize(m_serviceLocator);
        if (const Ref<ILocaleService> locale = m_localizationManager->LocaleService())
            countryCode = locale->CountryCode();
    }
    // Comes last because it needs the country code, which is read only after the localization
    // manager has been initialized. Until this call the locator already holds the settings
    // service, but not yet initialized.
    m_clientSettingsService->Initialize(m_crossGameSocialService.get(), countryCode);
}

void SyncContactManager::OnUpdate()
{
    // Updates can arrive before Initialize has created the service.
    if (m_nativeRequestService)
        m_nativeRequestService->Update();
}

void SyncContactManager::TryPeriodicRefreshContacts()
{
    if (!m_nativeRequestService)
        return Log::Error("Contact refresh before Initialize");
    // A failed question leaves the component to its owner.
    m_nativeRequestService->HasReadContactPermission().OnSucceeded({this, &SyncContactManager::OnPermission}).Dispose();
}

void SyncContactManager::OnPermission(bool granted)
{
    if (!granted) {
        Log::Info("Do not have read contact permission. Skipping periodic contact refresh.");
        return m_onDestroy();
    }
    m_clientSettingsService->GetClientSettings()
        .OnSucceeded({this,
                      [this](const ClientSettings& settings) {
                          const bool disabled =
                              std::ranges::find(settings.DisabledFeatures, FeatureType::ADDRESS_BOOK_IMPORT)
                              != settings.DisabledFeatures.end();
                          Log::Verbose("ABI feature disabled: {0}", disabled ? "True" : "False");
                          // The feature switch is tested first, so the stored time is not read for
                          // a disabled feature. The interval comes from the server's settings, in
                          // milliseconds.
                          if (disabled || !ShouldRefresh(settings.ContactListSyncInterval))
                              return m_onDestroy();
                          Refresh();
                      }})
        .OnFailed({this,
                   [](const Failure& failure) {
                       // The settings service that was let go, or stood inactive, answered nothing: no error.
                       if (failure.As<CancelledError>())
                           return Log::Verbose("Client settings request cancelled, skipping refresh");
                       Log::Error("Failed to get client settings with error {0}, skipping refresh", failure.Message());
                   }})
        .Dispose();
}

void SyncContactManager::Refresh()
{
    m_syncContactHelperService = std::make_unique<SyncContactHelperService>();
    // The sync service takes its services from the locator that Initialize filled; without this
    // call its SyncContactList would fail.
    m_syncContactHelperService->Initialize(m_serviceLocator);
    // Only the run's effect counts: the server's matches and the stored time.
    m_syncContactHelperService->SyncContactList().OnCompleted({this, [this] { m_onDestroy(); }}).Dispose();
}

bool SyncContactManager::ShouldRefresh(int64_t intervalMs)
{
    const std::string stored = Preferences::GetString(CrossGameSocialConstants::LastSyncTimestampKey);
    // No stored time means that no full sync has been recorded, so the answer is no, however short
    // the interval.
    if (stored.empty())
        return false;
    const std::optional<int64_t> lastSyncMs = Text::Parse<int64_t>(stored);
    if (!lastSyncMs) {
        Log::Error("Failed to parse refresh time string {0}", stored);
        return false;
    }
    // If the clock has been set back to before the stored time, this is negative, and no sync is
    // due for an interval of zero or more.
    const int64_t msSinceLastRefresh = TimeUtil::GetMsSinceEpoch() - *lastSyncMs;
    Log::Verbose("MsSinceLastRefresh is {0}", msSinceLastRefresh);
    // The comparison is strict: with a stored time of 1000 and a clock at 5000, 4000 ms have
    // passed, so an interval of 3999 is due and one of 4000 is not.
    return intervalMs < msSinceLastRefresh;
}

} // namespace Veltrix::Platform::CrossGameSocial::Internal
