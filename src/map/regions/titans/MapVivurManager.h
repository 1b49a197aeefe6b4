#pragma once

#include "engine/scene/Asset.h"
#include "map/api/regions/titans/IMapVivurManager.h"
#include "map/regions/patrols/MapPatrolManager.h"

#include <unordered_set>

namespace Tavro {

/// A vivur's path: it stands at each stop's region between the stop's start and end, then walks to the next
/// region's cell until its arrival there.
class MapVivurPathHandler final : public PathHandler {
public:
    bool IsInteractable() const override;
    bool PathIsActive() const override;
    bool PathHasExpired() const override;
    bool IsTraveling() const override;
    bool TryGetEnemyPositionAndRotation(Vector3& position, Vector3& forward) override;
    const MapPathNode* FindCurrentNode() override;
};

/// A vivur walking the map. It says when its path starts and ends, and when it may be engaged.
class MapVivurCharacter final : public MapPatrolCharacter {
protected:
    void UpdateState() override;
};

/// Makes a vivur, with its path, from its record.
class MapVivurCharacterDataFactory
    : public IFactory<std::unique_ptr<MapVivurCharacter>(std::shared_ptr<IMapCharacterData>)> {};

class MapVivurCharacterDataFactoryImpl final : public MapVivurCharacterDataFactory {
public:
    static void Describe(TypeBuilder<MapVivurCharacterDataFactoryImpl>& type);

    std::unique_ptr<MapVivurCharacter> Create(std::shared_ptr<IMapCharacterData> data) override;

private:
    Ref<IVoronoiTileManager> m_tileManager;
    Ref<SignalBus> m_signalBus;
};

/// The vivurs of the map: one walking character for each vivur id that the regions' messages carry, with its model
/// loaded each time its path becomes active.
class MapVivurManager final : public MapPatrolManager<MapVivurCharacter, MapVivurCharacterDataFactory>,
                              public IMapVivurManager,
                              public ISignalListener<VivurStateDidChangeSignal> {
public:
    static void Describe(TypeBuilder<MapVivurManager>& type) { type.NoMembers(); }

    using MapPatrolManager::OnSignalFired;
    void OnSignalFired(const VivurStateDidChangeSignal& signal) override;
    Ref<IMapPatrolCharacter> TryGetPatrol(int64_t id) const override { return MapPatrolManager::TryGetPatrol(id); }

protected:
    bool ProtoIsValid(const Corvane::SharedProtos::Map::ClientMapObjectProto& proto) const override;
    int64_t GetPatrolTypeId(const Corvane::SharedProtos::Map::ClientMapObjectProto& proto) const override;
    bool TryGetPathInfo(const Corvane::SharedProtos::Map::ClientMapObjectProto& proto,
                        std::optional<MapEnemyPathInfo>& info) const override;
    Protos::Common::Character
    GetPatrolCharacter(const Corvane::SharedProtos::Map::ClientMapObjectProto& proto) const override;
    std::shared_ptr<IMapCharacterData>
    GetMapCharacterData(const Corvane::SharedProtos::Map::ClientMapObjectProto& proto) const override;
    void RemovePatrol(int64_t id) override;
};

/// The regions where vivurs appear, as authored.
class VivurLocations final : public Asset {
public:
    static void Describe(TypeBuilder<VivurLocations>& type);

    bool IsVivurLocation(const std::string& regionID) const;
    void AddLocation(std::string regionID) { m_VivurRegionIDs.push_back(std::move(regionID)); }

private:
    std::vector<std::string> m_VivurRegionIDs;
};

/// The known regions that are vivur locations, as they are added.
class MapRegionVivurManager final : public virtual Object, public ISignalListener<MapRegionWillUpdateSignal> {
public:
    static void Describe(TypeBuilder<MapRegionVivurManager>& type);

    bool RegionContainsVivur(const std::string& regionId) const { return m_vivurCache.contains(regionId); }
    void OnSignalFired(const MapRegionWillUpdateSignal& signal) override;

private:
    std::unordered_set<std::string> m_vivurCache;
    Ref<VivurLocations> m_vivurLocations;
};

/// Turns a tap on a vivur's model into the vivur's selection.
class VivurSelectionHandler final : public SelectionHandlerBase {
public:
    static void Describe(TypeBuilder<VivurSelectionHandler>& type);

    void OnSelected(Vector3 selectionPosition) override;

private:
    Ref<SignalBus> m_signalBus;
    Ref<MapPatrolCharacterObject> m_vivur;
};

} // namespace Tavro
