/*
 * Makes the global settings available piece by piece, so that a consumer can inject the one
 * section it reads instead of the whole service. The service owns most sections and exposes them
 * through getters, to which the section interfaces are bound. The feature gates go the other way:
 * they are an object of their own, which the service receives and fills.
 */
#include "startup/settings/GlobalSettingsInstaller.h"

#include "core/config/gates/GlobalGameFeatureGateSettings.h"
#include "signals/SettingsSignals.h"
#include "signals/SignalBusInstaller.h"
#include "startup/settings/VXGlobalSettingsService.h"

namespace Tavro {

void GlobalSettingsInstaller::InstallBindings(Container& container)
{
    using Service = IGlobalSettingsService;
    container.Bind<VXGlobalSettingsService>().InterfacesOnly().Eager();
    // Each of these bindings asks the service for its section, so a new section needs both a
    // getter there and a line here.
    container.Bind<IGlobalMapSettings>().FromGetter(&Service::MapSettings);
    container.Bind<IGlobalInventorySettings>().FromGetter(&Service::InventorySettings);
    container.Bind<IGlobalSocialSettings>().FromGetter(&Service::SocialSettings);
    container.Bind<IGlobalStringBundleSettings>().FromGetter(&Service::StringBundleSettings);
    container.Bind<IGlobalPrivacyPolicySettings>().FromGetter(&Service::PrivacyPolicySettings);
    container.Bind<IGlobalTermsOfUseSettings>().FromGetter(&Service::TermsOfUseSettings);
    container.Bind<IGlobalClientVersionSettings>().FromGetter(&Service::MinimumClientVersionSettings);
    container.Bind<IGlobalClientFtueVersionsSettings>().FromGetter(&Service::GlobalClientFtueVersionsSettings);
    container.Bind<IGlobalBeaconSettings>().FromGetter(&Service::GlobalBeaconSettings);
    container.Bind<IGlobalConnectivityMonitorSettings>().FromGetter(&Service::GlobalConnectivityMonitorSettings);
    // Not taken from a getter, since the service itself has this object injected and writes the
    // downloaded gates into it.
    container.Bind<GlobalGameFeatureGateSettings>().WithInterfaces();

    DeclareSignals<GlobalMapSettingsDidUpdateSignal, GlobalInventorySettingsDidUpdateSignal,
                   GlobalSocialSettingsDidUpdateSignal, GlobalTinkrelSettingsDidUpdateSignal,
                   GlobalStringBundleSettingsDidUpdateSignal, GlobalFeatureGateSettingsDidUpdateSignal>(container);
}

} // namespace Tavro
