#pragma once

#include "engine/object/Callback.h"
#include "platform/plugin/Quarnix.h"

namespace Tavro {

class IGlobalBeaconSettings;
class IGlobalClientFtueVersionsSettings;
class IGlobalClientVersionSettings;
class IGlobalConnectivityMonitorSettings;
class IGlobalGameFeatureGateSettings;
class IGlobalInventorySettings;
class IGlobalMapSettings;
class IGlobalPrivacyPolicySettings;
class IGlobalSocialSettings;
class IGlobalStringBundleSettings;
class IGlobalTermsOfUseSettings;
class IGlobalTinkrelSettings;
class IGlobalTollakSettings;

/// The server's remote settings, one holder to a section. Most users inject the one holder that they need.
class IGlobalSettingsService : public virtual Object {
public:
    virtual Ref<IGlobalMapSettings> MapSettings() = 0;
    virtual Ref<IGlobalInventorySettings> InventorySettings() = 0;
    virtual Ref<IGlobalSocialSettings> SocialSettings() = 0;
    virtual Ref<IGlobalTinkrelSettings> TinkrelSettings() = 0;
    virtual Ref<IGlobalStringBundleSettings> StringBundleSettings() = 0;
    virtual Ref<IGlobalGameFeatureGateSettings> GameFeatureGateSettings() = 0;
    virtual Ref<IGlobalPrivacyPolicySettings> PrivacyPolicySettings() = 0;
    virtual Ref<IGlobalTermsOfUseSettings> TermsOfUseSettings() = 0;
    virtual Ref<IGlobalClientVersionSettings> MinimumClientVersionSettings() = 0;
    virtual Ref<IGlobalClientFtueVersionsSettings> GlobalClientFtueVersionsSettings() = 0;
    virtual Ref<IGlobalTollakSettings> GlobalTollakSettings() = 0;
    virtual Ref<IGlobalBeaconSettings> GlobalBeaconSettings() = 0;
    virtual Ref<IGlobalConnectivityMonitorSettings> GlobalConnectivityMonitorSettings() = 0;

    /// Asks now, and calls back after any reply, also one that changes nothing or reports an error.
    virtual void RequestGlobalSettingsUpdate(Callback<> onComplete) = 0;
    /// Builds the request without sending it.
    virtual std::shared_ptr<Quarnix::IActionRequest> MakeDownloadSettingsRequest() = 0;
};

} // namespace Tavro
