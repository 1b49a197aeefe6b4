#pragma once

#include "assets/archives/AssetGameMasterTemplates.h"
#include "assets/availability/AssetAvailabilityUtility.h"
#include "combat/api/CombatSignals.h"
#include "core/api/config/gates/FeatureUnlocksDidUpdateSignal.h"
#include "core/config/gates/GlobalGameFeatureGateSettings.h"
#include "core/options/GameOptions.h"
#include "engine/content/Content.h"
#include "engine/scene/SceneObject.h"
#include "inventory/items/ItemGameMasterTemplates.h"
#include "map/avatar/PlayerAvatarInfo.h"
#include "map/regions/info/FortificationHealthGameMasterTemplates.h"
#include "map/scene/MapInstaller.h"
#include "map/settings/GlobalMapSettings.h"
#include "map/space/MapManager.h"
#include "map/tiles/pipeline/IMapViewManager.h"
#include "sandbox/device/DeviceLocation.h"
#include "signals/AssetSignals.h"
#include "signals/GameStateSignals.h"
#include "signals/MapSignals.h"
#include "signals/PlayerSignals.h"
#include "signals/SettingsSignals.h"
#include "signals/SignalBusInstaller.h"
#include "tests/support/MockPlayerManager.h"
#include "tests/support/OpenBundles.h"
#include "tests/support/RPCTest.h"
#include "tests/support/TestAuthenticationService.h"

namespace Tavro {

/// The map's installer on a map root, with the game's RPC manager, against the sandbox: bind the rest, then call
/// StartMap. The map starts at the phone's home.
class MapSpaceTest : public RPCTest {
public:
    /// One world unit is some 1.1 m at home.
    static constexpr float SCALE = 6000;
    static inline const LatLng HOME{Sandbox::DeviceLocation::Home().Latitude,
                                    Sandbox::DeviceLocation::Home().Longitude};

protected:
    /// `settings` are the map settings' fields as content writes them, without braces; `fields` more of the map
    /// installer's, and `children` the map object's children that they name, both without braces too.
    void InstallMap(std::string_view settings, std::string_view fields = {}, std::string_view children = {})
    {
        InstallRPC();
        Container& container = GetContainer();
        container.BindInstance(auth).WithInterfaces();
        container.BindInstance(options);
        // The region raids ask which bundles the phone holds.
        container.Bind<OpenBundles>().WithInterfaces();
        container.Bind<AssetGameMasterTemplates>().WithInterfaces();
        container.Bind<AssetAvailabilityUtility>().WithInterfaces();
        // The root declares these.
        DeclareSignals<AssetBundleDidDownloadSignal, BeaconsOccupiedRegionDidUpdateSignal>(container);
        container.Bind<Veltrix::Quarnix::IQuarnixPlugin>().From([](Container&) { return GetPlugin(); });
        container.Bind<Veltrix::Platform::Maps::IMapViewManager>().From(
            [](Container&) -> auto& { return PluginSingleton::GetPlatformMapViewManager(); });
        BindWhatTheRegionsUse(container);
        // The regions' details cache among the children needs what the installer binds.
        map = InstantiateInstalled<MapInstaller>(Content::Parse<SceneObject>(fmt::format(
            R"({{"MapInstaller": {{"m_mapTileParentTransform": "MapRoot", "m_mapSettings": {{"$type": "MapSettings",
                  "m_defaultLocation": {{"Latitude": {}, "Longitude": {}}}, {}}}{}{}}},
                "children": {{"MapRoot": {{"position": [10, 0, -4], "scale": [{}, {}, {}]}}{}{}}}}})",
            HOME.Latitude, HOME.Longitude, settings, fields.empty() ? "" : ", ", fields, SCALE, SCALE, SCALE,
            children.empty() ? "" : ", ", children)));
    }

    /// What the root gives the map's region managers, which the map's installer always binds.
    void BindWhatTheRegionsUse(Container& container)
    {
        container.Bind<PlayerAvatarInfo>().WithInterfaces();
        container.Bind<GlobalGameFeatureGateSettings>().WithInterfaces();
        container.Bind<GlobalMapSettings>().WithInterfaces();
        container.Bind<ItemGameMasterTemplates>().WithInterfaces();
        container.Bind<FortificationHealthGameMasterTemplates>().WithInterfaces();
        container.BindInstance<IPlayerManager>(players);
        DeclareSignals<PlayerMapPatrolInfoDidUpdateSignal, ReactiveMapSettingDidToggleSignal,
                       GlobalFeatureGateSettingsDidUpdateSignal, CombatDidJoinSignal, CombatDidFinishSignal,
                       CombatDidLeaveSignal, GameStateDidChangeSignal, FeatureUnlocksDidUpdateSignal>(
            container); // the root declares these
    }

    /// Starts the container and signs the plugin in; the map makes its view in the next frame.
    void StartMap()
    {
        auth->status = AuthStatus::AuthorizationPending;
        StartContainer();
        SignIn();
        manager = Resolve<MapManager>();
        auth->status = AuthStatus::Authorized;
    }

    // Tiles of the views are under way; a fetch cut off at the end would be an error line.
    void TearDown() override { RunSeconds(3); }

    Transform& MapRoot() const { return *map->GetTransform().Find("MapRoot"); }

    Ref<TestAuthenticationService> auth = GetContainer().Create<TestAuthenticationService>();
    Ref<GameOptions> options = SceneObject::Create("Options")->AddComponent<GameOptions>();
    testing::NiceMock<MockPlayerManager> players;
    Ref<SceneObject> map;
    Ref<MapManager> manager;
};

} // namespace Tavro
