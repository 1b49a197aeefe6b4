#pragma once

#include "core/api/location/ILocationProvider.h"
#include "core/config/gates/GlobalGameFeatureGateSettings.h"
#include "inventory/items/ItemGameMasterTemplates.h"
#include "map/avatar/PlayerAvatarInfo.h"
#include "map/objects/MapEntityManager.h"
#include "map/regions/info/FortificationHealthGameMasterTemplates.h"
#include "map/regions/service/MapRegionService.h"
#include "map/regions/state/RegionStateManager.h"
#include "map/settings/GlobalMapSettings.h"
#include "protocol/settings/ClientGameMasterTemplates.h"
#include "sandbox/server/features/core/ServedSettings.h"
#include "sandbox/server/features/map/MapObjects.h"
#include "signals/MapSignals.h"
#include "tests/map/space/MapSpaceTest.h"

namespace Tavro {

/// A phone that stays at home.
struct HomePhone final : ILocationProvider {
    std::optional<LatLng> Location() const override { return MapSpaceTest::HOME; }
    DateTime LocationTimestamp() const override { return {}; }
};

/// The map with its regions, against the sandbox's server: the cells around home, each covered at first.
class RegionsTest : public MapSpaceTest {
protected:
    /// The region that the phone stands in at home.
    static std::string HomeRegion() { return Sandbox::MapObjects::RegionAt(HOME.Latitude, HOME.Longitude).Id; }

    /// `beacons` switches the feature on the server and in the client's gates alike. Record signals after this.
    /// `fields` are more of the map installer's fields as content writes them, and `children` the map object's
    /// children that they name, both without braces.
    void InstallRegions(bool beacons, std::string_view fields = {}, std::string_view children = {})
    {
        m_beacons = beacons;
        GetServer().State<Sandbox::ServedSettings>()->values.GlobalFeatureGateSettings.Mutable().EnableBeacons =
            beacons;
        // The regions' details, cached on an object of the map's.
        std::string allFields = R"("m_mapRegionDetailsManager": "RegionDetails")";
        std::string allChildren = R"("RegionDetails": {"MapRegionDetailsManager": {}})";
        if (!fields.empty())
            allFields = fmt::format("{}, {}", allFields, fields);
        if (!children.empty())
            allChildren = fmt::format("{}, {}", allChildren, children);
        InstallMap(R"("m_mapAreaRadius": 500, "m_gameAreaRadius": 2000, "m_gameAreaCacheRadius": 4000)", allFields,
                   allChildren);
    }

    void StartRegions()
    {
        StartMap();
        Resolve<GlobalGameFeatureGateSettings>()->SetFeatureDisabled(FeatureGate::Beacons, !m_beacons);
        store = Resolve<MapEntityManager>();
        service = Resolve<IMapRegionService>();
        states = Resolve<RegionStateManager>();
    }

    /// Until the regions around home are active on the map.
    void WaitForRegions()
    {
        RunFrames(1);
        Settle();
        Bus().Fire(MapViewDidUpdateSignal{store->ViewID,
                                          Veltrix::Platform::Maps::ViewPoint({HOME.Latitude, HOME.Longitude}, 500, 0)});
        RunFrames(1);
        Settle();
    }

    /// The sandbox's cartridge item, as the template service reads it.
    void AddGeodeDetector()
    {
        namespace Settings = Corvane::SharedProtos::Settings;
        Settings::ClientItemTemplateProto proto{
            .ItemType = Corvane::SharedProtos::Item::ItemType::ITEM_GEODE_DETECTOR_1,
            .ItemDisplay = Settings::ItemDisplayTemplateProto{.Name = "ID_ITEM_GEODE_DETECTOR_1_NAME"},
            .ItemCategoryType = Corvane::SharedProtos::Item::ItemCategoryType::ITEM_CATEGORY_TYPE_DEPLOYABLE,
        };
        Settings::DeployableObjectTemplateProto deployable;
        deployable.Display.Mutable().VisualEffectType =
            Corvane::SharedProtos::Deployable::DeployableVisualEffectType::DEPLOYABLE_VISUAL_EFFECT_TYPE_GEODE_DETECTOR;
        proto.SetDeployable({.DeployableObject = deployable});
        Resolve<IItemGameMasterTemplates>().As<ItemGameMasterTemplates>()->SetItem(proto.ItemType, ItemData(proto));
    }

    Ref<MapEntityManager> store;
    Ref<IMapRegionService> service;
    Ref<RegionStateManager> states;

private:
    bool m_beacons = false;
};

} // namespace Tavro
