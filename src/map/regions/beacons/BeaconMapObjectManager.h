#pragma once

#include "map/api/regions/beacons/BeaconInfo.h"
#include "map/api/regions/beacons/IBeaconMapObjectManager.h"
#include "map/regions/beacons/BeaconMapObject.h"
#include "map/regions/spawner/MapRegionObjectManagerBase.h"

namespace Tavro {

class IGlobalGameFeatureGateSettings;
class MapEntityManager;
class MapRegionDecoratorObjectManager;
class SignalBus;

/// Stands every active beacon of the player at the centre of its region, from the inventory's beacons, and tells
/// the map which regions they occupy. An expired beacon plays its expiry at the next refresh.
class BeaconMapObjectManager final : public MapRegionObjectManagerBase<BeaconInfo, BeaconMapObject>,
                                     public IBeaconMapObjectManager,
                                     public ISignalListener<BeaconsInventoryDidUpdateSignal> {
public:
    static void Describe(TypeBuilder<BeaconMapObjectManager>& type);

    uint32_t TickFrequency() const override;
    bool IsAnyBeaconActiveInRegion(const std::string& regionID) const override;

    using MapRegionObjectManagerBase::OnSignalFired;
    void OnSignalFired(const BeaconsInventoryDidUpdateSignal& signal) override;

protected:
    RegionTarget SpawnArea() const override { return RegionTarget::AllRegions; }
    /// Region updates carry no beacons; the inventory does.
    bool ShouldProcessRegionUpdates() const override { return false; }
    void GetInfo(const Corvane::SharedProtos::Map::ClientMapObjectProto&, std::vector<BeaconInfo>&) override {}
    Ref<BeaconMapObject> Spawn(const BeaconInfo& info) override;
    void Despawn(BeaconMapObject& beacon, bool destroyImmediately) override;
    bool IsRegionSpawnable(const std::string& regionID) const override;
    void OnSpawnedObjectCountChanged(const std::string& regionID, int objectCount, int prevObjectCount) override;

private:
    Ref<BeaconMapObjectFactory> m_beaconFactory;
    Ref<MapEntityManager> m_entityManager;
    Ref<IGlobalGameFeatureGateSettings> m_featureGateSettings;
    Ref<SignalBus> m_signalBus;
    Ref<MapRegionDecoratorObjectManager> m_decoratorManager; ///< Gives a beacon the look of its region's kind.
};

} // namespace Tavro
