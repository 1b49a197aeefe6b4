#pragma once

#include "core/api/location/ILocationProvider.h"
#include "core/api/scheduling/IScheduledTickable.h"
#include "core/api/state/GameState.h"
#include "core/api/state/IGameStateManager.h"
#include "core/api/util/GeoMath.h"
#include "core/api/util/Length.h"
#include "di/Lifecycle.h"
#include "engine/base/Log.h"
#include "engine/base/OrderedMap.h"
#include "engine/reflect/TypeBuilder.h"
#include "map/api/regions/MapRegionUpdateType.h"
#include "map/api/regions/spawner/MapRegionObjectInfo.h"
#include "map/api/space/IMapManager.h"
#include "map/avatar/PlayerAvatarInfo.h"
#include "map/regions/state/RegionStateManager.h"
#include "map/settings/MapSettings.h"
#include "protocol/map/MapObject.h"
#include "signals/ISignalListener.h"
#include "signals/MapSignals.h"

#include <string>
#include <vector>

namespace Tavro {

/// Keeps, region by region, the objects of one kind that the server puts there and the scene objects spawned
/// for them, and reconciles the two every `TickFrequency` frames. A kind says how to read its infos out of a
/// region's message, how to spawn and despawn one, and which regions it considers.
/// `TInfo` is the info as stored: a small record by copy, or a `std::shared_ptr` to a shared one.
template <class TInfoValue, class TObject, class TInfo = TInfoValue>
class MapRegionObjectManagerBase : public IScheduledTickable,
                                   public IInitializable,
                                   public IDisposable,
                                   public ISignalListener<MapRegionWillUpdateSignal>,
                                   public ISignalListener<PlayerAvatarDidEnterRegionSignal>,
                                   public ISignalListener<PlayerAvatarDidExitRegionSignal> {
public:
    using Key = MapRegionObjectKey;
    using Traits = MapRegionObjectInfoTraits<TInfoValue>;
    using InfoMap = OrderedMap<Key, TInfo>;
    using ObjectMap = OrderedMap<Key, Ref<TObject>>;

    /// What the spawner holds of one region.
    class ObjectRecord {
    public:
        InfoMap ObjectInfo;
        ObjectMap SpawnedObjects; ///< An entry may hold no object: its spawn gave none.

        const TInfo* TryGetInfo(const Key& id) const { return ObjectInfo.TryGet(id); }
        const Ref<TObject>* TryGetObject(const Key& id) const { return SpawnedObjects.TryGet(id); }
        void RemoveObject(const Key& id) { SpawnedObjects.erase(id); }
    };

    static void Describe(TypeBuilder<MapRegionObjectManagerBase>& type)
    {
        type.Inject(&MapRegionObjectManagerBase::m_mapManager)
            .Inject(&MapRegionObjectManagerBase::m_mapSettings)
            .Inject(&MapRegionObjectManagerBase::m_gameStateManager)
            .Inject(&MapRegionObjectManagerBase::m_regionStateManager)
            .Inject(&MapRegionObjectManagerBase::m_locationProvider)
            .Inject(&MapRegionObjectManagerBase::m_playerAvatarInfo);
    }

    MapRegionObjectManagerBase() { RegisterType<MapRegionObjectManagerBase>(); }

    void Initialize() override
    {
        const auto& current = m_playerAvatarInfo->CurrentRegionID();
        if (current && !current->empty())
            m_currentRegion = {*current, nullptr};
    }

    void Dispose() override { DespawnAllObjects(); }

    uint32_t TickFrequency() const override { return 1; }

    void ScheduledTick() override
    {
        switch (SpawnArea()) {
        case RegionTarget::PlayerOccupiedRegion:
            if (!m_currentRegion.ID.empty()) {
                if (!m_currentRegion.Record)
                    m_currentRegion.Record = m_records.TryGet(m_currentRegion.ID);
                if (m_currentRegion.Record)
                    RefreshSpawnedObjects(m_currentRegion.ID, *m_currentRegion.Record, false);
            }
            break;
        case RegionTarget::AllRegions:
            for (auto& [id, record] : m_records)
                RefreshSpawnedObjects(id, record, false);
            break;
        case RegionTarget::AllRegionsByRange:
            UpdateRangeCheckingValues();
            for (auto& [id, record] : m_records)
                RefreshSpawnedObjects(id, record, true);
            break;
        default:
            break;
        }
        if (!ShouldProcessRegionUpdates())
            FlushEmptyRecords();
    }

    void OnSignalFired(const MapRegionWillUpdateSignal& signal) override
    {
        if (!ShouldProcessRegionUpdates() || !signal.Proto)
            return;
        const std::string& regionID = signal.Proto->Id;
        switch (signal.UpdateType) {
        case MapRegionUpdateType::Added:
        case MapRegionUpdateType::Updated: {
            ObjectRecord& record = m_records[regionID];
            GetInfo(*signal.Proto, m_tempInfoList);
            record.ObjectInfo.clear();
            for (TInfo& info : m_tempInfoList)
                record.ObjectInfo.insert_or_assign(Traits::ObjectKey(Info(info)), std::move(info));
            m_tempInfoList.clear();
            break;
        }
        case MapRegionUpdateType::Removed:
            if (ObjectRecord* record = m_records.TryGet(regionID)) {
                DespawnAll(*record);
                ForgetRecord(regionID);
            }
            break;
        default:
            break;
        }
    }

    void OnSignalFired(const PlayerAvatarDidEnterRegionSignal& signal) override
    {
        m_currentRegion = {signal.RegionID, nullptr};
    }

    void OnSignalFired(const PlayerAvatarDidExitRegionSignal&) override
    {
        if (!m_currentRegion.Record)
            return;
        if (SpawnArea() == RegionTarget::PlayerOccupiedRegion)
            DespawnAll(*m_currentRegion.Record);
        m_currentRegion = {};
    }

    /// Stores the info in its region's record, which is made when missing; an equal key is replaced.
    void AddInfo(TInfo objectInfo)
    {
        if (MapRegionObjectInfos::IsNull(objectInfo)) {
            LogError("Failed adding object info: info is null");
            return;
        }
        const std::string regionID = Traits::RegionID(Info(objectInfo));
        m_records[regionID].ObjectInfo.insert_or_assign(Traits::ObjectKey(Info(objectInfo)), std::move(objectInfo));
    }

    /// As `AddInfo`, for a region that already has a record; otherwise nothing.
    void SetObjectInfo(TInfo info)
    {
        if (MapRegionObjectInfos::IsNull(info))
            return;
        if (ObjectRecord* record = m_records.TryGet(Traits::RegionID(Info(info))))
            record->ObjectInfo.insert_or_assign(Traits::ObjectKey(Info(info)), std::move(info));
    }

    /// Forgets every info; spawned objects and records stay.
    void ClearInfo()
    {
        for (auto& entry : m_records)
            entry.second.ObjectInfo.clear();
    }

    void RemoveAllObjects()
    {
        ClearInfo();
        DespawnAllObjects();
        m_records.clear();
        m_currentRegion.Record = nullptr;
    }

    /// Within the spawn range of the player, as it stood at the last range update. The boundary is inside.
    bool ObjectIsWithinSpawnableRange(VeltrixLabs::Client::LatLng location) const
    {
        if (!m_locationProvider->Location())
            return false;
        const Vector3 offset = m_mapManager->GeoToWorldPosition(location) - m_currentPlayerPosition;
        const float distanceSquared = offset.x * offset.x + offset.y * offset.y + offset.z * offset.z;
        return m_unknownPingableDistanceSquared >= distanceSquared;
    }

    /// The spawned objects of the avatar's region; null while its record is not known.
    const ObjectMap* CurrentRegionObjects() const
    {
        return m_currentRegion.Record ? &m_currentRegion.Record->SpawnedObjects : nullptr;
    }

    Vector3 ToWorldPosition(VeltrixLabs::Client::LatLng position) const
    {
        return m_mapManager->GeoToWorldPosition(position);
    }

    /// Null without a record.
    const InfoMap* TryGetRegionObjectInfo(const std::string& regionID) const
    {
        const ObjectRecord* record = m_records.TryGet(regionID);
        return record ? &record->ObjectInfo : nullptr;
    }

    const TInfo* TryGetObjectInfo(const std::string& regionID, const Key& objectID) const
    {
        const ObjectRecord* record = m_records.TryGet(regionID);
        return record ? record->TryGetInfo(objectID) : nullptr;
    }

    /// The entry, which may hold no object; null when there is none.
    const Ref<TObject>* TryGetSpawnedObject(const std::string& regionID, const Key& objectID) const
    {
        const ObjectRecord* record = m_records.TryGet(regionID);
        return record ? record->TryGetObject(objectID) : nullptr;
    }

    const ObjectMap* TryGetSpawnedObjects(const std::string& regionID) const
    {
        const ObjectRecord* record = m_records.TryGet(regionID);
        return record ? &record->SpawnedObjects : nullptr;
    }

    /// At once; the infos stay, so the next refresh may spawn them again.
    void DespawnRegionObjects(const std::string& regionID)
    {
        if (ObjectRecord* record = m_records.TryGet(regionID))
            DespawnAll(*record);
    }

    void DespawnAllObjects()
    {
        for (auto& entry : m_records)
            DespawnAll(entry.second);
    }

    template <class F>
    void ForEachSpawnedObject(F&& callback) const
    {
        for (const auto& entry : m_records) {
            for (const auto& spawned : entry.second.SpawnedObjects) {
                if (spawned.second)
                    callback(*spawned.second);
            }
        }
    }

protected:
    struct RegionRecord {
        std::string ID;
        ObjectRecord* Record = nullptr;
    };

    virtual RegionTarget SpawnArea() const { return RegionTarget::PlayerOccupiedRegion; }
    virtual bool ShouldProcessRegionUpdates() const { return true; }
    /// Appends the infos found in one region's message.
    virtual void GetInfo(const Corvane::SharedProtos::Map::ClientMapObjectProto& proto,
                         std::vector<TInfo>& infoList) = 0;
    /// Makes, places and returns the object for one info; none is stored as well, and not tried again.
    virtual Ref<TObject> Spawn(const TInfo& objInfo) = 0;
    /// `destroyImmediately` is false only in a refresh's despawn pass.
    virtual void Despawn(TObject& objInstance, bool destroyImmediately) = 0;
    virtual void OnSpawnedObjectCountChanged(const std::string&, int, int) {}
    virtual bool CanSpawnObjectForInfoType(const TInfo&) const { return true; }

    /// Only on the map, and for a revealed or claimed region.
    virtual bool IsRegionSpawnable(const std::string& regionID) const
    {
        if (m_gameStateManager->CurrentState() != GameState::Map)
            return false;
        if (regionID == "DebugRegion")
            return true;
        RegionState state = RegionState::None;
        return m_regionStateManager->TryGetRegionState(regionID, state)
               && (state == RegionState::Revealed || state == RegionState::Claimed);
    }

    static const TInfoValue& Info(const TInfo& info) { return MapRegionObjectInfos::Of(info); }

    const OrderedMap<std::string, ObjectRecord>& Records() const { return m_records; }

    Ref<IMapManager> m_mapManager;
    Ref<MapSettings> m_mapSettings;
    Ref<IGameStateManager> m_gameStateManager;
    Ref<RegionStateManager> m_regionStateManager;
    Ref<ILocationProvider> m_locationProvider;
    Ref<IPlayerAvatarInfo> m_playerAvatarInfo;

private:
    bool IsValid(const TInfo& info, bool byRange) const
    {
        if (MapRegionObjectInfos::IsNull(info) || !Traits::IsSpawnValid(Info(info)))
            return false;
        return !byRange || ObjectIsWithinSpawnableRange(Traits::SpawnLocation(Info(info)));
    }

    void RefreshSpawnedObjects(const std::string& regionID, ObjectRecord& record, bool byRange)
    {
        const size_t previousCount = record.SpawnedObjects.size();
        TryDespawnObjects(regionID, record, byRange);
        TrySpawnObjects(regionID, record, byRange);
        if (record.SpawnedObjects.size() != previousCount)
            OnSpawnedObjectCountChanged(regionID, static_cast<int>(record.SpawnedObjects.size()),
                                        static_cast<int>(previousCount));
    }

    void TryDespawnObjects(const std::string& regionID, ObjectRecord& record, bool byRange)
    {
        if (!IsRegionSpawnable(regionID)) {
            DespawnAll(record);
            return;
        }
        for (auto& [id, object] : record.SpawnedObjects) {
            const TInfo* info = record.TryGetInfo(id);
            if (info && IsValid(*info, byRange))
                continue;
            m_tempDespawnList.push_back(id);
            if (object)
                Despawn(*object, false);
        }
        for (const Key& id : m_tempDespawnList)
            record.RemoveObject(id);
        m_tempDespawnList.clear();
    }

    void TrySpawnObjects(const std::string& regionID, ObjectRecord& record, bool byRange)
    {
        if (!IsRegionSpawnable(regionID))
            return;
        for (const auto& [id, info] : record.ObjectInfo) {
            if (IsValid(info, byRange) && CanSpawnObjectForInfoType(info) && !record.SpawnedObjects.contains(id))
                record.SpawnedObjects.insert_or_assign(id, Spawn(info));
        }
    }

    void DespawnAll(ObjectRecord& record)
    {
        // A despawn may reach back into the map, so walk a copy of the entries.
        for (const auto& entry : record.SpawnedObjects)
            m_tempDespawnObjects.push_back(entry.second);
        record.SpawnedObjects.clear();
        for (Ref<TObject>& object : m_tempDespawnObjects) {
            if (object)
                Despawn(*object, true);
        }
        m_tempDespawnObjects.clear();
    }

    void UpdateRangeCheckingValues()
    {
        const std::optional<VeltrixLabs::Client::LatLng> location = m_locationProvider->Location();
        // A move of the map's origin shifts every world position, the player's standing one too: kept from before
        // it, the range would be measured from kilometres away while the player only panned the view.
        const Vector3D mapSpaceOffset = m_mapManager->MapSpaceOffset();
        if (location
            && (!GeoMath::IsLocationEqualTo(*location, m_lastPlayerLocation)
                || mapSpaceOffset != m_lastMapSpaceOffset)) {
            m_lastPlayerLocation = *location;
            m_lastMapSpaceOffset = mapSpaceOffset;
            m_currentPlayerPosition = m_mapManager->GeoToWorldPosition(*location);
        }
        const Length range = m_mapSettings->UnknownPingableVisibleDistance();
        if (range.Meters() != m_cachedUnknownPingableDistance.Meters()) {
            m_cachedUnknownPingableDistance = range;
            const double world = range.Meters() * static_cast<double>(m_mapManager->MetersToWorldUnits());
            m_unknownPingableDistanceSquared = world * world;
        }
    }

    void FlushEmptyRecords()
    {
        for (const auto& [id, record] : m_records) {
            if (record.ObjectInfo.empty() && record.SpawnedObjects.empty())
                m_tempRecordRemovalList.push_back(id);
        }
        for (const std::string& id : m_tempRecordRemovalList)
            ForgetRecord(id);
        m_tempRecordRemovalList.clear();
    }

    void ForgetRecord(const std::string& regionID)
    {
        if (m_currentRegion.Record == m_records.TryGet(regionID))
            m_currentRegion.Record = nullptr;
        m_records.erase(regionID);
    }

    OrderedMap<std::string, ObjectRecord> m_records;
    std::vector<Key> m_tempDespawnList;
    std::vector<Ref<TObject>> m_tempDespawnObjects;
    std::vector<TInfo> m_tempInfoList;
    std::vector<std::string> m_tempRecordRemovalList;
    RegionRecord m_currentRegion;
    double m_unknownPingableDistanceSquared = 0;
    Length m_cachedUnknownPingableDistance = Length::FromMeters(0);
    Vector3 m_currentPlayerPosition{};
    VeltrixLabs::Client::LatLng m_lastPlayerLocation{};
    Vector3D m_lastMapSpaceOffset{};
};

} // namespace Tavro
