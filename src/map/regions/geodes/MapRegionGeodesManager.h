#pragma once

#include "di/Lifecycle.h"
#include "engine/base/OrderedMap.h"
#include "engine/routine/Task.h"
#include "map/regions/service/MapRegionService.h"
#include "signals/GameStateSignals.h"
#include "signals/ISignalListener.h"
#include "signals/MapSignals.h"

#include <unordered_map>

namespace Tavro {

class FTUEManager;
class IGameStateManager;
class ILocationProvider;
class IMapManager;
class MapRegionGeode;
class MapRegionGeodeFactory;
class MapSettings;
class RegionStateManager;

/// The geodes of the map: what each known region holds, the two server calls that collect and open one, and
/// whether the map's taps wait for a collection.
class IMapRegionGeodesManager : public virtual Object {
public:
    virtual void CollectGeode(const MapGeodeData& geode, Callback<void(const CollectGeodeResult&)> callback) = 0;
    virtual void OpenGeode(const MapGeodeData& geode, const Protos::Relic::RelicItemProto& relicItem,
                           Callback<void(const OpenGeodeResult&)> callback, int attempt) = 0;
    virtual void CollectAndOpenGeode(const MapGeodeData& geode, Callback<void(const OpenGeodeResult&)> callback) = 0;
    /// While a cartridge or chest is being collected.
    virtual bool IsMapInputPaused() const = 0;
    virtual Ref<MapRegionGeode> TryGetSpawnedGeode(const MapGeodeData& geode) const = 0;
    virtual bool ObjectIsWithinSpawnableRange(VeltrixLabs::Client::LatLng location) const = 0;
};

/// Keeps the geodes of every region the server has sent, spawns those near the player and takes away the rest.
class MapRegionGeodesManager final : public IMapRegionGeodesManager,
                                     public ITickable,
                                     public ISignalListener<MapRegionWillUpdateSignal>,
                                     public ISignalListener<TinkrelCollectionDidFinishSignal>,
                                     public ISignalListener<OpenMapLootBoxDidFinishSignal>,
                                     public ISignalListener<GameStateDidHardResetSignal> {
public:
    static void Describe(TypeBuilder<MapRegionGeodesManager>& type);

    void CollectGeode(const MapGeodeData& geode, Callback<void(const CollectGeodeResult&)> callback) override;
    void OpenGeode(const MapGeodeData& geode, const Protos::Relic::RelicItemProto& relicItem,
                   Callback<void(const OpenGeodeResult&)> callback, int attempt) override;
    void CollectAndOpenGeode(const MapGeodeData& geode, Callback<void(const OpenGeodeResult&)> callback) override;
    bool IsMapInputPaused() const override { return m_isCollectingGeode; }
    Ref<MapRegionGeode> TryGetSpawnedGeode(const MapGeodeData& geode) const override;
    bool ObjectIsWithinSpawnableRange(VeltrixLabs::Client::LatLng location) const override;

    /// The stored geode, by its region and spawn point.
    const MapGeodeData* TryGetObjectInfo(const std::string& regionID, const MapGeodeKey& key) const;
    /// The infos of a region's map object, in its order.
    static std::vector<MapGeodeData> GetInfo(const Protos::Map::ClientMapObjectProto* mapObject);

    void Tick() override;
    void OnSignalFired(const MapRegionWillUpdateSignal& signal) override;
    void OnSignalFired(const TinkrelCollectionDidFinishSignal&) override { m_isCollectingGeode = false; }
    void OnSignalFired(const OpenMapLootBoxDidFinishSignal&) override { m_isCollectingGeode = false; }
    // A collect reply that never came must not leave the map's taps paused after the game starts over.
    void OnSignalFired(const GameStateDidHardResetSignal&) override { m_isCollectingGeode = false; }

private:
    struct Region {
        OrderedMap<MapGeodeKey, MapGeodeData> infos;
        std::unordered_map<MapGeodeKey, Ref<MapRegionGeode>> spawned;
    };

    void SetObjectInfo(const MapGeodeData& info);
    void UpdateSpawns();
    void Spawn(Region& region, const MapGeodeData& info);
    bool IsRegionSpawnable(const std::string& regionID) const;
    bool CanSpawnObjectForInfoType(const MapGeodeData& info) const;
    static void DespawnAll(Region& region);
    Task<> RetryOpen(MapGeodeData geode, Protos::Relic::RelicItemProto relicItem,
                     Callback<void(const OpenGeodeResult&)> callback, int attempt);

    Ref<IGameStateManager> m_gameStateManager;
    Ref<IMapRegionService> m_mapRegionService;
    Ref<MapRegionGeodeFactory> m_geodeFactory;
    Ref<IMapManager> m_mapManager;
    Ref<MapSettings> m_mapSettings;
    Ref<ILocationProvider> m_locationProvider;
    Ref<FTUEManager> m_ftueManager;
    Ref<RegionStateManager> m_regionStateManager;

    OrderedMap<std::string, Region> m_regions;
    bool m_isCollectingGeode = false;
    int m_framesUntilUpdate = 0;
};

} // namespace Tavro
