/*
 * Holds the global settings in memory as one object per section and gives callers each section
 * through its interface. The feature gates are the exception: they come in through a Ref, while
 * the other sections are members held by value. A request for the settings can be made with a
 * completion callback or as a plain action request. The reply goes to HandleSettingsResponse, and
 * Apply takes the settings message itself. The hash kept beside the sections identifies the
 * settings now in force.
 */
#pragma once

#include "account/player/GlobalPrivacyPolicySettings.h"
#include "account/player/GlobalTermsOfUseSettings.h"
#include "companions/GlobalTinkrelSettings.h"
#include "core/api/config/settings/IGlobalSettingsService.h"
#include "core/config/settings/GlobalClientVersionSettings.h"
#include "core/localization/GlobalStringBundleSettings.h"
#include "core/rpc/GlobalConnectivityMonitorSettings.h"
#include "flows/ftue/GlobalClientFtueVersionsSettings.h"
#include "inventory/GlobalInventorySettings.h"
#include "map/regions/beacons/GlobalBeaconSettings.h"
#include "map/settings/GlobalMapSettings.h"
#include "social/settings/GlobalSocialSettings.h"
#include "social/settings/GlobalTollakSettings.h"

namespace Veltrix::Platform::Protos {
// Only references to this type appear below, so a declaration is enough and the header does not
// need the full message.
struct DownloadSettingsResponseProto;
}

namespace Tavro {

class IRPCManager;
class SignalBus;

/// Downloads the global settings and applies the sections that a reply carries.
class VXGlobalSettingsService final : public IGlobalSettingsService {
public:
    static void Describe(TypeBuilder<VXGlobalSettingsService>& type);

    // The getters work as soon as the service exists, because the sections are built together with
    // it. Before the first download a caller gets a section in its default state.
    Ref<IGlobalMapSettings> MapSettings() override { return m_mapSettings; }
    Ref<IGlobalInventorySettings> InventorySettings() override { return m_inventorySettings; }
    Ref<IGlobalSocialSettings> SocialSettings() override { return m_socialSettings; }
    Ref<IGlobalTinkrelSettings> TinkrelSettings() override { return m_tinkrelSettings; }
    Ref<IGlobalStringBundleSettings> StringBundleSettings() override { return m_stringBundleSettings; }
    // This one passes on the Ref held by the service; there is no feature gate object among its
    // own members.
    Ref<IGlobalGameFeatureGateSettings> GameFeatureGateSettings() override { return m_gameFeatureGateSettings; }
    Ref<IGlobalPrivacyPolicySettings> PrivacyPolicySettings() override { return m_privacyPolicySettings; }
    Ref<IGlobalTermsOfUseSettings> TermsOfUseSettings() override { return m_termsOfUseSettings; }
    Ref<IGlobalClientVersionSettings> MinimumClientVersionSettings() override { return m_minimumClientVersion; }
    Ref<IGlobalClientFtueVersionsSettings> GlobalClientFtueVersionsSettings() override { return m_ftueVersionSettings; }
    Ref<IGlobalTollakSettings> GlobalTollakSettings() override { return m_tollakSettings; }
    Ref<IGlobalBeaconSettings> GlobalBeaconSettings() override { return m_beaconSettings; }
    Ref<IGlobalConnectivityMonitorSettings> GlobalConnectivityMonitorSettings() override
    {
        return m_connectivityMonitorSettings;
    }

    void RequestGlobalSettingsUpdate(Callback<> onComplete) override;
    std::shared_ptr<Quarnix::IActionRequest> MakeDownloadSettingsRequest() override;

private:
    using Response = Veltrix::Platform::Protos::DownloadSettingsResponseProto;

    std::shared_ptr<Quarnix::IActionRequest> MakeRequest(Callback<> onComplete);
    void HandleSettingsResponse(const Response& response);
    void Apply(const Protos::Settings::GlobalSettingsProto& settings);

    Ref<IRPCManager> m_rpcManager;
    Ref<SignalBus> m_signalBus;
    Ref<IGlobalGameFeatureGateSettings> m_gameFeatureGateSettings;
    // Must change together with the sections: a new hash beside old sections would describe
    // settings that are not in force.
    std::string m_curSettingsHash; ///< The server's, of the last settings that were applied.

    // Held by value, so the sections live exactly as long as the service does.
    GlobalMapSettings m_mapSettings;
    GlobalInventorySettings m_inventorySettings;
    GlobalSocialSettings m_socialSettings;
    GlobalTinkrelSettings m_tinkrelSettings;
    GlobalStringBundleSettings m_stringBundleSettings;
    GlobalPrivacyPolicySettings m_privacyPolicySettings;
    GlobalTermsOfUseSettings m_termsOfUseSettings;
    GlobalClientVersionSettings m_minimumClientVersion;
    // The qualifier is needed here and on the next three members. The class has a method with the
    // same name as each of these types, and inside the class that method hides the type.
    Tavro::GlobalClientFtueVersionsSettings m_ftueVersionSettings;
    Tavro::GlobalTollakSettings m_tollakSettings;
    Tavro::GlobalBeaconSettings m_beaconSettings;
    Tavro::GlobalConnectivityMonitorSettings m_connectivityMonitorSettings;
};

} // namespace Tavro
