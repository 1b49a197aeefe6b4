/*
 * Declares the manager that links geode records, their spawned objects and the server's collect
 * and open calls. The base class drives spawning through the protected overrides and reads each
 * record through the traits, while callers use the public collect and open methods. A single flag
 * pauses map input during some collects, and the signals handled here clear it in case the reply
 * does not.
 */
#pragma once

#include "engine/routine/Task.h"
#include "map/api/regions/geodes/IMapRegionGeodesManager.h"
#include "map/api/regions/geodes/MapGeodeData.h"
#include "map/regions/service/MapRegionService.h"
#include "map/regions/spawner/MapRegionObjectManagerBase.h"
#include "signals/GameStateSignals.h"
#include "signals/ISignalListener.h"
#include "signals/MapSignals.h"

namespace Tavro {

class IPostFtueCombatCharacterManager;
class MapRegionGeode;
class MapRegionGeodeFactory;

/// The spawner reads a geode's fields; it is valid by the server's clock.
template <>
struct MapRegionObjectInfoTraits<MapGeodeData> {
    // Reads the clock on each call, so the answer for the same record can change as time passes.
    static bool IsSpawnValid(const MapGeodeData& info);
    static VeltrixLabs::Client::LatLng SpawnLocation(const MapGeodeData& info) { return info.SpawnLocation; }
    static const std::string& RegionID(const MapGeodeData& info) { return info.RegionID; }
    // A record is looked up by its region and this key together, both for stored data and for
    // spawned objects.
    static MapRegionObjectKey ObjectKey(const MapGeodeData& info) { return info.Key(); }
};

/// Keeps the geodes of every region the server has sent, spawns those near the player and takes away the rest.
class MapRegionGeodesManager final : public MapRegionObjectManagerBase<MapGeodeData, MapRegionGeode>,
                                     public IMapRegionGeodesManager,
                                     public ISignalListener<TinkrelCollectionDidFinishSignal>,
                                     public ISignalListener<OpenMapLootBoxDidFinishSignal>,
                                     public ISignalListener<GameStateDidHardResetSignal> {
public:
    static void Describe(TypeBuilder<MapRegionGeodesManager>& type);

    // The callback can run before this returns, when the geode is unknown or already collected;
    // otherwise it runs on the server's reply.
    void CollectGeode(const MapGeodeData& geode, Callback<void(const CollectGeodeResult&)> callback) override;
    // Pass 0 as the attempt for a first try; higher numbers leave fewer retries.
    void OpenGeode(const MapGeodeData& geode, const Protos::Relic::RelicItemProto& relicItem,
                   Callback<void(const OpenGeodeResult&)> callback, int attempt) override;
    // The callback gets a single result, whether the chain ends at the collect or at the open.
    void CollectAndOpenGeode(const MapGeodeData& geode, Callback<void(const OpenGeodeResult&)> callback) override;
    // Stays false while ordinary relics are collected, so several can be tapped in a row.
    bool IsMapInputPaused() const override { return m_isCollectingGeode; }
    Ref<MapRegionGeode> TryGetSpawnedGeode(const MapGeodeData& geode) const override;
    bool ObjectIsWithinSpawnableRange(VeltrixLabs::Client::LatLng location) const override
    {
        // The base class name is needed here: an unqualified call would pick this override and
        // recurse without end.
        return MapRegionObjectManagerBase::ObjectIsWithinSpawnableRange(location);
    }

    /// The infos of a region's map object, in its order.
    static std::vector<MapGeodeData> GetInfo(const Protos::Map::ClientMapObjectProto* mapObject);

    uint32_t TickFrequency() const override;
    using MapRegionObjectManagerBase::OnSignalFired;
    // These overloads would hide the ones inherited from the base class, which is why the using
    // declaration above brings them back.
    void OnSignalFired(const TinkrelCollectionDidFinishSignal&) override { m_isCollectingGeode = false; }
    void OnSignalFired(const OpenMapLootBoxDidFinishSignal&) override { m_isCollectingGeode = false; }
    // A collect reply that never came must not leave the map's taps paused after the game starts over.
    void OnSignalFired(const GameStateDidHardResetSignal&) override { m_isCollectingGeode = false; }

protected:
    RegionTarget SpawnArea() const override { return RegionTarget::AllRegionsByRange; }
    void GetInfo(const Protos::Map::ClientMapObjectProto& proto, std::vector<MapGeodeData>& infoList) override;
    Ref<MapRegionGeode> Spawn(const MapGeodeData& info) override;
    // Called for geodes that leave the map; the object is still there for a while after this
    // returns.
    void Despawn(MapRegionGeode& geode, bool destroyImmediately) override;
    bool CanSpawnObjectForInfoType(const MapGeodeData& info) const override;

private:
    // Takes copies, since it is a coroutine that goes on after its caller has returned.
    Task<> RetryOpen(MapGeodeData geode, Protos::Relic::RelicItemProto relicItem,
                     Callback<void(const OpenGeodeResult&)> callback, int attempt);

    Ref<IMapRegionService> m_mapRegionService;
    Ref<MapRegionGeodeFactory> m_geodeFactory;
    // Optional, so it may be null and is checked before use.
    Ref<IPostFtueCombatCharacterManager> m_postFtueCombatManager;

    // Set when a cartridge or chest collect is sent; cleared by a collect reply or by any of the
    // three signals above.
    bool m_isCollectingGeode = false;
};

} // namespace Tavro
