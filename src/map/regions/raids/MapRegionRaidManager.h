#pragma once

#include "di/Lifecycle.h"
#include "engine/base/OrderedMap.h"
#include "engine/object/Ref.h"
#include "map/api/regions/raids/IMapRegionRaidManager.h"
#include "protocol/map/MapObjectFwd.h"
#include "raid/api/records/MapRaidData.h"
#include "signals/ISignalListener.h"

#include <string>
#include <vector>

namespace Tavro {

class AssetAvailabilityUtility;
class SignalBus;
struct MapRegionWillUpdateSignal;

/// Keeps the raid of each region as the region updates bring it, once its enemies' bundles are on the phone, and drops
/// it when it closes. Each addition, update and removal is announced.
class MapRegionRaidManager final : public IMapRegionRaidManager,
                                   public ITickable,
                                   public ISignalListener<MapRegionWillUpdateSignal> {
public:
    static void Describe(TypeBuilder<MapRegionRaidManager>& type);

    /// True only when the region holds a raid whose bundles are there; the cached raid is written either way.
    bool TryGetRaidOnRegion(const std::string& regionID, MapRaidData& raidData) const override;
    /// An active raid, with its bundles; a pending one does not count.
    bool RegionContainsRaid(const std::string& regionID) const override;
    static MapRaidData GetRaidData(const Protos::Map::ClientMapObjectProto& mapObject);

    void OnSignalFired(const MapRegionWillUpdateSignal& signal) override;
    void Tick() override;

private:
    void AddOrUpdate(const Protos::Map::ClientMapObjectProto& mapObject);
    void AddOrUpdate(const MapRaidData& raidData);
    /// A raid that the region no longer carries.
    void Forget(const std::string& regionID);
    /// A raid whose closing time has passed.
    void Close(const std::string& regionID);
    void Remove(const std::string& regionID);

    Ref<SignalBus> m_signalBus;
    Ref<AssetAvailabilityUtility> m_assetAvailabilityUtility;
    Engine::OrderedMap<std::string, MapRaidData> m_raidCache;
    std::vector<std::string> m_raidRemovalQueue;
    /// The raid that each region's latest update carried, so that a download that ends later adds no other.
    Engine::OrderedMap<std::string, int64_t> m_announcedRaids;
};

} // namespace Tavro
