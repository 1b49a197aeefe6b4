/*
 * Declares the map's cell keeper, which hears of regions through signals and offers their cells to
 * others through the read-only side of its interface. Regions coming and going change which cells
 * exist, while the other signals only change a cell already there.
 */
#pragma once

#include "map/api/regions/IVoronoiTileManager.h"
#include "signals/ISignalListener.h"

#include <map>
#include <vector>

namespace Corvane::SharedProtos::Map {
struct ClientMapObjectProto;
}

namespace Tavro {

// Declarations are enough here, as these types are only held through Ref, named as template
// arguments or taken by reference; the source file includes what it calls into.
class AudioAssetManager;
class BeaconMapObjectManager;
class MapRegionCharacterManager;
class MapRegionRaidManager;
class MapRegionThreatManager;
class RegionStateManager;
class VoronoiTile;
class VoronoiTilePool;
struct BeaconsOccupiedRegionDidUpdateSignal;
struct MapRegionBlockedStatusDidChangeSignal;
struct MapRegionStateDidChangeSignal;
struct MapRegionThreatDidUpdateSignal;
struct MapRegionWillUpdateSignal;
struct RaidDidAddSignal;
struct RaidDidRemoveSignal;

/// Keeps a cell for every region that the map shows, in the order the regions came, and keeps each cell's look in
/// step with its region's state, threat and beacons.
class VoronoiTileManager final : public IVoronoiTileManager,
                                 public ISignalListener<MapRegionWillUpdateSignal>,
                                 public ISignalListener<MapRegionStateDidChangeSignal>,
                                 public ISignalListener<MapRegionBlockedStatusDidChangeSignal>,
                                 public ISignalListener<RaidDidAddSignal>,
                                 public ISignalListener<RaidDidRemoveSignal>,
                                 public ISignalListener<MapRegionThreatDidUpdateSignal>,
                                 public ISignalListener<BeaconsOccupiedRegionDidUpdateSignal> {
public:
    static void Describe(TypeBuilder<VoronoiTileManager>& type);

    int TileCount() const override { return static_cast<int>(m_tiles.size()); }
    // Refers to the live list, so adding, removing or clearing cells while a caller iterates over
    // it invalidates its iterators.
    const std::vector<Ref<IVoronoiTile>>& Tiles() const override { return m_tiles; }
    // Null when the region has no cell.
    Ref<IVoronoiTile> TryGetTile(const std::string& regionId) const override;
    // Hands every cell back to the pool; a region gets a cell again only through a new Added
    // signal.
    void ClearTiles() override;

    /// An update keeps the outline the cell was built with.
    void OnSignalFired(const MapRegionWillUpdateSignal& signal) override;
    // Also plays the visit sound when a Covered region becomes Visited.
    void OnSignalFired(const MapRegionStateDidChangeSignal& signal) override;
    void OnSignalFired(const MapRegionBlockedStatusDidChangeSignal& signal) override;
    void OnSignalFired(const RaidDidAddSignal& signal) override;
    void OnSignalFired(const RaidDidRemoveSignal& signal) override;
    void OnSignalFired(const MapRegionThreatDidUpdateSignal& signal) override;
    void OnSignalFired(const BeaconsOccupiedRegionDidUpdateSignal& signal) override;

private:
    // Does nothing for a region that already has a cell, so a repeated Added signal is harmless to
    // the two containers.
    void AddVoronoiTile(const Corvane::SharedProtos::Map::ClientMapObjectProto& proto);
    // Does nothing for an unknown id.
    void RemoveVoronoiTile(const std::string& regionId);
    Ref<VoronoiTile> Find(const std::string& regionId) const;

    Ref<VoronoiTilePool> m_voronoiTilePool;
    // This and the managers below are optional and may be null; each supplies a starting value for
    // a new cell, except the audio manager, which plays the visit sound.
    Ref<RegionStateManager> m_stateManager;
    Ref<MapRegionCharacterManager> m_mapCharacterManager;
    Ref<MapRegionRaidManager> m_regionRaidManager;
    Ref<MapRegionThreatManager> m_threatManager;
    Ref<AudioAssetManager> m_audioAssetManager;
    Ref<BeaconMapObjectManager> m_beaconObjectManager;
    // Sorted by region id, for lookup; it holds the concrete type because the setters used here
    // are not all on the interface.
    std::map<std::string, Ref<VoronoiTile>> m_tileByRegion;
    // The same cells in order of arrival, typed as the interface so that Tiles can return the list
    // without building a new one.
    std::vector<Ref<IVoronoiTile>> m_tiles;
};

} // namespace Tavro
