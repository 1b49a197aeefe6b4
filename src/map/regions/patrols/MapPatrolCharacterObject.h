#pragma once

#include "di/Factory.h"
#include "engine/routine/Task.h"
#include "map/api/regions/patrols/MapPathNode.h"
#include "protocol/Protos.h"
#include "protocol/common/Character.h"
#include "robots/selection/SelectableObject.h"

#include <span>

namespace Engine {
class Animator;
class Collider;
class LineRenderer;
} // namespace Engine

namespace Tavro {

class CharacterModel;
class MapCharacterPrefabArchive;
class SignalBus;

/// Draws the rest of a patrol's path: a line through the centres of the regions whose stay has not ended.
class MapPatrolPathRenderer final : public Component {
public:
    static void Describe(TypeBuilder<MapPatrolPathRenderer>& type);

    /// In the order of the stops' start times, each point lifted by the offset.
    void UpdatePositions(std::span<const MapPathNode> nodes);
    /// Moves the line's first point to where the patrol walks now.
    void SetStartPosition(Vector3 position);

private:
    Ref<Engine::LineRenderer> m_lineRenderer;
    float m_lineRendererOffset = 0;
    std::vector<const MapPathNode*> m_sorted;
};

/// The walking model of a patrol or a vivur: shown while its path runs, walking between regions.
class MapPatrolCharacterObject final : public Component {
public:
    static void Describe(TypeBuilder<MapPatrolCharacterObject>& type);

    int64_t PatrolId() const { return m_patrolId; }
    const Ref<MapPatrolPathRenderer>& PathRenderer() const { return m_pathRenderer; }
    const Ref<Tavro::CharacterModel>& CharacterModel() const { return m_model; }
    Engine::Transform& Transform() const { return GetTransform(); }
    bool IsWalking() const { return m_isWalking; }

    void Initialize(int64_t id);
    void SetActiveState(bool isActive);
    void SetWalkingState(bool isWalking);

private:
    Ref<Tavro::CharacterModel> m_model;
    std::string m_isWalkingAnimName = "IsWalking";
    std::string m_isSpawnedAnimName = "IsSpawned";
    Ref<Engine::Collider> m_selectionCollider;
    Ref<SceneObject> m_characterModel;
    Ref<Engine::Animator> m_animator;
    Ref<MapPatrolPathRenderer> m_pathRenderer;
    bool m_isWalking = false;
    int64_t m_patrolId = 0;
};

/// Turns a tap on a patrol's model into the patrol's selection.
class MapPatrolSelectionHandler final : public SelectionHandlerBase {
public:
    static void Describe(TypeBuilder<MapPatrolSelectionHandler>& type);

    void OnSelected(Vector3 selectionPosition) override;

private:
    Ref<SignalBus> m_signalBus;
    Ref<MapPatrolCharacterObject> m_patrol;
};

/// Which walking model, for which patrol.
struct MapPatrolData {
    Protos::Common::Character Character{};
    int64_t PatrolId = 0;
};

/// Loads the walking model of a character for a patrol; empty when the character has none.
class MapPatrolCharacterObjectFactory
    : public IFactory<Task<Ref<MapPatrolCharacterObject>>(Protos::Common::Character, int64_t)> {};

class MapPatrolCharacterObjectFactoryImpl final : public MapPatrolCharacterObjectFactory {
public:
    static void Describe(TypeBuilder<MapPatrolCharacterObjectFactoryImpl>& type);

    Task<Ref<MapPatrolCharacterObject>> Create(Protos::Common::Character character, int64_t id) override;

private:
    Ref<Container> m_container;
    Ref<Engine::Transform> m_parentTransform;
    Ref<MapCharacterPrefabArchive> m_mapCharacterPrefabArchive;
    Ref<SignalBus> m_signalBus;
};

} // namespace Tavro
