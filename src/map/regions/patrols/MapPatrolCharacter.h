#pragma once

#include "map/api/regions/patrols/IMapPatrolCharacter.h"
#include "map/regions/patrols/PathHandler.h"

#include <memory>
#include <string>

namespace Tavro {

class IMapCharacterData;
class MapPatrolCharacterObject;
class SignalBus;

/// What every walking enemy does each frame: its kind decides its state, then its model is placed, turned and
/// animated along its path.
class MapPatrolCharacter : public IMapPatrolCharacter {
public:
    int PathLength() const override { return m_mapEnemyPathHandler->NodeCount(); }
    const std::shared_ptr<IMapCharacterData>& MapCharacterData() const override { return m_mapCharacterData; }
    int64_t PatrolId() const override;
    const Ref<Tavro::MapPatrolCharacterObject>& MapPatrolCharacterObject() const override
    {
        return m_mapPatrolCharacterObject;
    }
    bool PatrolHasExpired() const override { return m_mapEnemyPathHandler->PathHasExpired(); }
    bool IsInteractable() const override { return m_patrolIsInteractable; }
    std::string CurrentRegionId() const override;
    void RemovePathNode(const MapEnemyPathInfo& info) override;
    void AddPathNode(const MapEnemyPathInfo& info) override;

    virtual void Initialize(std::shared_ptr<IMapCharacterData> patrolData, Ref<SignalBus> signalBus,
                            std::unique_ptr<IPathHandler> mapEnemyPathHandler);
    /// The state first, then the walk.
    virtual void UpdateCharacter();
    void SetCharacterObject(Ref<Tavro::MapPatrolCharacterObject> characterObject);

    bool IsActive() const { return m_patrolIsActive; }
    bool IsVisible() const { return m_isVisible; }
    const IPathHandler& PathHandler() const { return *m_mapEnemyPathHandler; }
    /// The map's origin moved by `delta`: the path and the walking model go with the ground.
    void ShiftBy(Vector3 delta);

protected:
    virtual void UpdateState() = 0;

    std::unique_ptr<IPathHandler> m_mapEnemyPathHandler;
    std::shared_ptr<IMapCharacterData> m_mapCharacterData;
    Ref<Tavro::MapPatrolCharacterObject> m_mapPatrolCharacterObject;
    Ref<SignalBus> m_signalBus;
    bool m_patrolIsActive = false;
    bool m_hasValidPosition = false;
    bool m_isVisible = false;
    bool m_patrolIsInteractable = false;
    float m_maxRotationDegreesPerSecond = 180;

private:
    void UpdateWalk();
};

/// A roaming enemy patrol: active while its path runs and it has not been beaten.
class MapEnemyPatrolCharacter final : public MapPatrolCharacter {
protected:
    void UpdateState() override;
};

} // namespace Tavro
