#pragma once

#include "ar/api/CombinerSignals.h"
#include "combat/api/CombatSignals.h"
#include "combat/api/session/ICombatContext.h"
#include "engine/base/Log.h"
#include "engine/base/OrderedMap.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "map/api/regions/IVoronoiTileManager.h"
#include "map/api/regions/MapRegionUpdateType.h"
#include "map/api/regions/characters/IMapCharacterData.h"
#include "map/api/space/IMapManager.h"
#include "map/api/space/MapInjectID.h"
#include "map/regions/patrols/MapPatrolCharacter.h"
#include "map/regions/patrols/MapPatrolCharacterObject.h"
#include "protocol/combatv2/CombatV2Fwd.h"
#include "protocol/map/MapObject.h"
#include "signals/ISignalListener.h"
#include "signals/MapSignals.h"
#include "signals/SignalBus.h"

#include <memory>
#include <optional>

namespace Tavro {

class IMapManager;

namespace MapPatrols {

/// Whether a finished fight was a won fight against a roaming patrol.
bool IsWonPatrolFight(const CombatDidFinishSignal& signal);

/// A walking character of one kind, on a new path of its kind over the map's cells.
template <class TCharacter, class THandler>
std::unique_ptr<TCharacter> Make(std::shared_ptr<IMapCharacterData> data, Ref<IVoronoiTileManager> tileManager,
                                 Ref<SignalBus> signalBus)
{
    auto character = std::make_unique<TCharacter>();
    auto handler = std::make_unique<THandler>();
    handler->Initialize(std::move(tileManager));
    character->Initialize(std::move(data), std::move(signalBus), std::move(handler));
    return character;
}

} // namespace MapPatrols

/// Collects walking enemies of one kind from the regions' messages, one path stop per region, walks them every
/// frame, and takes them away when their path has expired, they were beaten, or their last stop went.
/// `T` is the walking character, `U` the factory that makes one from an enemy's record.
template <class T, class U>
class MapPatrolManager : public Component,
                         public ISignalListener<MapRegionDidUpdateSignal>,
                         public ISignalListener<CombatDidFinishSignal>,
                         public ISignalListener<VivurCombatPlayersDidWinSignal>,
                         public ISignalListener<VivurCombatPlayersDidLoseSignal>,
                         public ISignalListener<WorldOffsetDidUpdateSignal> {
public:
    static void Describe(TypeBuilder<MapPatrolManager>& type)
    {
        type.template Field<&MapPatrolManager::m_despawnAnimTime>(Optional)
            .Inject(&MapPatrolManager::m_signalBus)
            .Inject(&MapPatrolManager::m_tileManager)
            .Inject(&MapPatrolManager::m_mapManager)
            .Inject(&MapPatrolManager::m_mapPatrolCharacterObjectFactory)
            .Inject(&MapPatrolManager::m_characterDataFactory)
            .Inject(&MapPatrolManager::m_viewID, InjectId{MapInjectIds::MapViewID}, Optional);
    }

    MapPatrolManager() { RegisterType<MapPatrolManager>(); }

    void OnSignalFired(const MapRegionDidUpdateSignal& signal) override
    {
        if (!signal.Proto || !ProtoIsValid(*signal.Proto))
            return;
        const int64_t id = GetPatrolTypeId(*signal.Proto);
        std::optional<MapEnemyPathInfo> info;
        switch (signal.UpdateType) {
        case MapRegionUpdateType::Added:
        case MapRegionUpdateType::Updated: {
            if (!TryGetPathInfo(*signal.Proto, info) || !info) {
                LogWarning("Proto does not have valid path info");
                return;
            }
            std::unique_ptr<T>* patrol = m_patrollables.TryGet(id);
            if (!patrol)
                patrol = &m_patrollables
                              .insert_or_assign(id, m_characterDataFactory->Create(GetMapCharacterData(*signal.Proto)))
                              .first->second;
            (*patrol)->AddPathNode(*info);
            break;
        }
        case MapRegionUpdateType::Removed:
            if (std::unique_ptr<T>* patrol = m_patrollables.TryGet(id)) {
                if (TryGetPathInfo(*signal.Proto, info) && info)
                    (*patrol)->RemovePathNode(*info);
                if ((*patrol)->PathLength() == 0)
                    RemovePatrol(id);
            }
            break;
        default:
            break;
        }
    }

    void OnSignalFired(const CombatDidFinishSignal& signal) override
    {
        if (!MapPatrols::IsWonPatrolFight(signal) || !signal.CombatContext)
            return;
        const std::shared_ptr<const IMapCharacterData> enemy = signal.CombatContext->EnemyMapCharacterData();
        if (!enemy)
            return;
        if (std::unique_ptr<T>* patrol = m_patrollables.TryGet(enemy->SpawnpointID()))
            (*patrol)->MapCharacterData()->FinishEncounter();
    }

    void OnSignalFired(const VivurCombatPlayersDidWinSignal& signal) override { RemovePatrol(signal.VivurID); }
    void OnSignalFired(const VivurCombatPlayersDidLoseSignal& signal) override { RemovePatrol(signal.VivurID); }

    void OnSignalFired(const WorldOffsetDidUpdateSignal& signal) override
    {
        const std::optional<Vector3> delta = signal.DeltaOffset();
        if (signal.ViewID != m_viewID || !delta)
            return;
        // The stops hold world positions from when they were heard; left alone, a patrol would walk from where its
        // region was before the move.
        for (const auto& [id, patrol] : m_patrollables)
            patrol->ShiftBy(*delta);
    }

    /// Null when the manager holds no patrol of that id.
    Ref<IMapPatrolCharacter> TryGetPatrol(int64_t id) const
    {
        const std::unique_ptr<T>* patrol = m_patrollables.TryGet(id);
        return patrol ? Ref<IMapPatrolCharacter>(patrol->get()) : nullptr;
    }

    int PatrolCount() const { return static_cast<int>(m_patrollables.size()); }

    /// The frame's step: walks every patrol, then takes away those that expired or were beaten.
    virtual void UpdatePatrols()
    {
        for (const auto& [id, patrol] : m_patrollables) {
            if (patrol->PatrolHasExpired() || patrol->MapCharacterData()->IsEncounterFinished())
                m_patrolIdsToRemove.push_back(id);
            else
                patrol->UpdateCharacter();
        }
        for (const int64_t id : m_patrolIdsToRemove)
            RemovePatrol(id);
        m_patrolIdsToRemove.clear();
    }

    template <class F>
    void ForEachPatrol(F&& callback) const
    {
        for (const auto& [id, patrol] : m_patrollables)
            callback(*patrol);
    }

protected:
    virtual bool ProtoIsValid(const Corvane::SharedProtos::Map::ClientMapObjectProto& proto) const = 0;
    virtual int64_t GetPatrolTypeId(const Corvane::SharedProtos::Map::ClientMapObjectProto& proto) const = 0;
    virtual bool TryGetPathInfo(const Corvane::SharedProtos::Map::ClientMapObjectProto& proto,
                                std::optional<MapEnemyPathInfo>& info) const = 0;
    virtual Protos::Common::Character
    GetPatrolCharacter(const Corvane::SharedProtos::Map::ClientMapObjectProto& proto) const = 0;
    virtual std::shared_ptr<IMapCharacterData>
    GetMapCharacterData(const Corvane::SharedProtos::Map::ClientMapObjectProto& proto) const = 0;

    /// Hands the loaded walking model to the patrol, unless it has gone or expired meanwhile.
    Task<> CreateNewCharacterObjectAsync(Protos::Common::Character character, int64_t id)
    {
        const Ref<MapPatrolCharacterObject> object = co_await m_mapPatrolCharacterObjectFactory->Create(character, id);
        if (!object)
            co_return;
        std::unique_ptr<T>* patrol = m_patrollables.TryGet(id);
        if (!patrol || (*patrol)->PatrolHasExpired()) {
            Destroy(Ref<Object>(&object->GetSceneObject()));
            co_return;
        }
        (*patrol)->SetCharacterObject(object);
    }

    /// Its walking model goes after the despawn time; does nothing for an id it does not hold.
    virtual void RemovePatrol(int64_t id)
    {
        std::unique_ptr<T>* patrol = m_patrollables.TryGet(id);
        if (!patrol)
            return;
        if (const Ref<MapPatrolCharacterObject>& object = (*patrol)->MapPatrolCharacterObject())
            Destroy(Ref<Object>(&object->GetSceneObject()), m_despawnAnimTime);
        Retire(std::move(*patrol));
        m_patrollables.erase(id);
    }

    void OnUpdate() override { UpdatePatrols(); }

    Ref<SignalBus> m_signalBus;
    Ref<IVoronoiTileManager> m_tileManager;
    Ref<IMapManager> m_mapManager;
    Ref<MapPatrolCharacterObjectFactory> m_mapPatrolCharacterObjectFactory;
    Ref<U> m_characterDataFactory;
    OrderedMap<int64_t, std::unique_ptr<T>> m_patrollables;
    float m_despawnAnimTime = 2;

private:
    int32_t m_viewID = 0;
    std::vector<int64_t> m_patrolIdsToRemove;
};

} // namespace Tavro
