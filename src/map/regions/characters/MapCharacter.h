#pragma once

#include "core/audio/AnimationAudioEventListener.h"
#include "core/state/GameStateObjectToggler.h"
#include "di/Factory.h"
#include "engine/math/Curve.h"
#include "engine/routine/Task.h"
#include "map/api/regions/characters/IMapCharacter.h"
#include "map/pings/MapPingables.h"
#include "map/regions/spawner/MapRegionObjectBase.h"
#include "protocol/Protos.h"
#include "protocol/common/Character.h"
#include "robots/selection/SelectableObject.h"

namespace Engine {
class Animator;
class Collider;
class Renderer;
} // namespace Engine

namespace Tavro {

class CharacterFactory;
class CharacterModel;
class ICharacterLoadoutManager;
class IMapCharacterData;
class IMapManager;
class IMapRegionPOIManager;
class IPlayerAvatarInfo;
class MapRegionCharacterManager;
class RigidbodyObserver;
class SignalBus;

/// One enemy standing in a region of the map. It shows the unknown look until a ping reveals it, then its robot,
/// which a tap selects; after a won fight it plays the defeat effect towards the region's point of interest.
class MapCharacter final : public MapRegionObjectBase<RegionObjectState>,
                           public IMapCharacter,
                           public IHiddenMapObject,
                           public IToggledRenderers {
public:
    static void Describe(TypeBuilder<MapCharacter>& type);

    /// Loads its model; the result is empty when the character went while loading.
    Task<Ref<CharacterModel>> Initialize(std::shared_ptr<IMapCharacterData> characterData);

    std::shared_ptr<IMapCharacterData> CharacterData() const override { return m_characterData; }
    const Ref<CharacterModel>& Model() const { return m_characterModel; }
    bool IsInitialized() const override { return bool(m_characterModel); }
    bool CycleActive() const { return m_cycleActive; }
    bool IsHidden() const { return m_isHidden; }

    void StartCycle();
    void SetProxyModelActive(bool active);
    /// The reveal, when a ping reaches it; a false argument does nothing.
    void SetVisible(bool isVisible) override;
    void OrientTowardPlayerAvatar();
    void SetSelectableColliderActive(bool active) override;
    void SetRenderersActive(bool active) override;
    SceneNodeToggleType ToggleType() const override { return SceneNodeToggleType::Character; }
    void ShowCharacter();
    void HideCharacter();
    void ActivateCharacter();
    void PlaySpawnAnimation();
    void PlayDespawnAnimation();

    void Despawn(bool shouldPlayAnimation) override;
    void SetDefeated() override;
    void PlayDefeatDespawnAnimation(Callback<void()> onFinished) override;
    void OnSelected(Vector3 selectionPosition);
    void OnMapUnknownDespawnComplete();

private:
    void OnAwake() override;
    Routine ShowDefeatEffectRoutine(Vector3 target, Callback<void()> onFinished);

    Ref<CharacterFactory> m_characterFactory;
    Ref<IPlayerAvatarInfo> m_avatarInfo;
    Ref<SignalBus> m_signalBus;
    Ref<IMapRegionPOIManager> m_poiManager;
    Ref<IMapManager> m_mapManager;
    std::string m_spawnTriggerAnimName = "ShouldSpawn";
    std::string m_despawnTriggerAnimName = "ShouldDespawn";
    float m_despawnAnimSeconds = 5;
    Ref<Engine::Collider> m_selectableCollider;
    Ref<Engine::Animator> m_debrisAnimator;
    std::string m_difficultyAnimHandle = "BotDifficulty";
    std::string m_defeatTriggerHandle = "WasDefeated";
    float m_defeatDespawnDelaySeconds = 5;
    Ref<SceneObject> m_defeatTrailEffectPrefab;
    Ref<SceneObject> m_defeatEndEffectPrefab;
    float m_defeatEffectLerpTimeSeconds = 2;
    Curve m_defeatEffectHeightCurve;
    Ref<RigidbodyObserver> m_rigidbodyObserver;

    std::shared_ptr<IMapCharacterData> m_characterData;
    Ref<CharacterModel> m_characterModel;
    bool m_isHidden = true;
    bool m_cycleActive = false;
    bool m_isDespawned = false;
    std::vector<Ref<Engine::Renderer>> m_renderers;
};

/// Makes the character of an enemy at a world position; its model loads afterwards.
class MapCharacterFactory : public IFactory<Ref<MapCharacter>(std::shared_ptr<IMapCharacterData>, Vector3)> {};

class MapCharacterFactoryImpl final : public MapCharacterFactory {
public:
    static void Describe(TypeBuilder<MapCharacterFactoryImpl>& type);

    Ref<MapCharacter> Create(std::shared_ptr<IMapCharacterData> data, Vector3 position) override;

private:
    static Task<> InitializeLoggingFaults(Ref<MapCharacter> character, std::shared_ptr<IMapCharacterData> data);

    Ref<Container> m_container;
    Ref<Transform> m_parentTransform;
    Ref<MapCharacter> m_prefab;
};

/// Turns a tap on its enemy's object into the enemy's selection.
class MapCharacterSelectionHandler final : public SelectionHandlerBase {
public:
    static void Describe(TypeBuilder<MapCharacterSelectionHandler>& type);

    void OnSelected(Vector3 selectionPosition) override;

private:
    Ref<SignalBus> m_signalBus;
    Ref<MapCharacter> m_character;
};

/// Gives the sounds of a map robot's animations the health of the player's own robot of that kind.
class MapCharacterAnimationAudioEventListener final : public AnimationAudioEventListener {
public:
    static void Describe(TypeBuilder<MapCharacterAnimationAudioEventListener>& type);

    void TriggerAudioEvent(SonvelAnimationAudioEventData eventData) override;

private:
    static constexpr std::string_view m_healthID = "Health";
    Protos::Common::Character m_character{};
    Ref<ICharacterLoadoutManager> m_characterLoadoutManager;
};

} // namespace Tavro
