/*
 * Feeds the beacons of each inventory signal into the base manager and supplies its steps for
 * spawning, despawning and deciding which regions may hold a beacon. A new beacon is placed at its
 * region's centre and takes the type of that region's decorator, if there is one. When a region
 * gains its first spawned beacon or loses its last, a signal reports the change.
 */
#include "map/regions/beacons/BeaconMapObjectManager.h"

#include "core/api/config/gates/IGlobalGameFeatureGateSettings.h"
#include "map/objects/MapEntityManager.h"
#include "map/regions/characters/MapRegionDecoratorObjectManager.h"
#include "signals/SignalBus.h"

namespace Tavro {

void BeaconMapObjectManager::Describe(TypeBuilder<BeaconMapObjectManager>& type)
{
    type.Inject(&BeaconMapObjectManager::m_beaconFactory)
        .Inject(&BeaconMapObjectManager::m_entityManager)
        .Inject(&BeaconMapObjectManager::m_featureGateSettings)
        .Inject(&BeaconMapObjectManager::m_signalBus)
        .Inject(&BeaconMapObjectManager::m_decoratorManager, Optional);
}

uint32_t BeaconMapObjectManager::TickFrequency() const
{
    return m_mapSettings->BeaconUpdateFrequency();
}

bool BeaconMapObjectManager::IsAnyBeaconActiveInRegion(const std::string& regionID) const
{
    const InfoMap* infos = TryGetRegionObjectInfo(regionID);
    if (!infos)
        return false;
    for (const auto& [key, info] : *infos) {
        // Having an entry is not enough: infos of beacons that are no longer active can still be
        // listed, so each one is asked until an active one turns up.
        if (info.IsActive())
            return true;
    }
    return false;
}

void BeaconMapObjectManager::OnSignalFired(const BeaconsInventoryDidUpdateSignal& signal)
{
    // The signal carries the whole set, so the old infos go first; without beacons in the signal
    // the set stays empty.
    ClearInfo();
    if (!signal.Beacons)
        return;
    for (const auto& [id, beacon] : *signal.Beacons)
        AddInfo(beacon);
}

Ref<BeaconMapObject> BeaconMapObjectManager::Spawn(const BeaconInfo& info)
{
    const Ref<BeaconMapObject> beacon = m_beaconFactory->Create(info, ToWorldPosition(info.RegionCenter()));
    // The decorator manager is optional. Without it, or without a decorator in the region, the
    // beacon keeps the type None.
    if (const RegionDecoratorInfo* decorator =
            m_decoratorManager && beacon ? m_decoratorManager->TryGetRegionInfo(info.RegionID()) : nullptr)
        beacon->SetOccupiedRegionType(decorator->Type());
    return beacon;
}

void BeaconMapObjectManager::Despawn(BeaconMapObject& beacon, bool destroyImmediately)
{
    beacon.Despawn(destroyImmediately);
}

bool BeaconMapObjectManager::IsRegionSpawnable(const std::string& regionID) const
{
    return m_featureGateSettings->IsFeatureAvailable(FeatureGate::Beacons)
           && m_entityManager->TryGetActiveObject(regionID) && MapRegionObjectManagerBase::IsRegionSpawnable(regionID);
}

void BeaconMapObjectManager::OnSpawnedObjectCountChanged(const std::string& regionID, int objectCount,
                                                         int prevObjectCount)
{
    MapRegionObjectManagerBase::OnSpawnedObjectCountChanged(regionID, objectCount, prevObjectCount);
    // Only a change between none and some matters: going from 0 to 1 fires true, 1 to 0 fires
    // false, and 1 to 2 fires nothing.
    if ((objectCount > 0) != (prevObjectCount > 0))
        m_signalBus->Fire(BeaconsOccupiedRegionDidUpdateSignal{regionID, objectCount > 0});
}

} // namespace Tavro
