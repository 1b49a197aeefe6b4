#pragma once

#include "core/api/audio/TavroAudioEventName.h"
#include "engine/object/Event.h"
#include "engine/routine/Task.h"
#include "engine/scene/Component.h"

#include <vector>

namespace Engine {
class Animator;
class Renderer;
} // namespace Engine

namespace Tavro {

class AnimationEventListener;
class AudioAssetManager;
class GameOptions;
class HalvornCameraController;
class MapCharacterHeadLookController;
class PlayableAnimationBase;
class SelectableObject;

/// A bone that features find by its kind.
struct CharacterBone {
    enum class BoneType { None, Chest, Head, Pelvis, Root };

    static void Describe(TypeBuilder<CharacterBone>& type);

    BoneType Type = BoneType::None;
    Ref<Transform> Transform;
};

/// In the order in which it is searched.
using BoneList = std::vector<CharacterBone>;

/// The root of a robot's 3-D model, wherever it is shown: its animator, bones, sounds and tap target.
class CharacterModel final : public Component {
public:
    static void Describe(TypeBuilder<CharacterModel>& type);

    const Ref<Engine::Animator>& Animator() const { return m_animator; }
    const std::vector<Ref<Engine::Renderer>>& Renderers() const { return m_renderers; }
    const Ref<Transform>& CameraLookatTargetTransform() const { return m_cameraLookatTargetTransform; }
    const Ref<PlayableAnimationBase>& PrimaryAnimation() const { return m_primaryAnimation; }
    const Ref<MapCharacterHeadLookController>& HeadLookController() const { return m_headLookController; }
    const Ref<SelectableObject>& Selectable() const { return m_selectable; }
    const Ref<Tavro::HalvornCameraController>& HalvornCameraController() const { return m_halvornCamera; }
    void SetHalvornCameraController(Ref<Tavro::HalvornCameraController> camera) { m_halvornCamera = std::move(camera); }

    /// The assigned bone, else the first of that kind in the list; null if neither is alive.
    Ref<Transform> HeadBoneTransform() const;
    Ref<Transform> PelvisBoneTransform() const;
    bool TryGetBoneTransform(CharacterBone::BoneType type, Ref<Transform>& transform) const;

    /// Does nothing on an inactive model or one without an animator. The callback comes after that many seconds
    /// of real time, whatever the animation does.
    void TriggerAnimation(const std::string& trigger, float timeToComplete = 0, Callback<void()> onComplete = {});
    void TriggerSpawnAudioEvents();
    void TriggerDespawnAudioEvents();
    void SetVisible(bool isVisible);
    void Despawn();

    /// Each UI event of the model's clips.
    Event<const std::string&> AnimationEventDidTrigger;

private:
    static constexpr float DEFAULT_BIG_HEAD_SCALE = 3.5f;

    void OnAwake() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnAnimationUIEvent(const std::string& name);
    Task<> CompleteAfter(float seconds, Callback<void()> onComplete);

    Ref<Engine::Animator> m_animator;
    Ref<Transform> m_headBoneTransform;
    Ref<Transform> m_pelvisBoneTransform;
    Ref<Transform> m_cameraLookatTargetTransform;
    Ref<PlayableAnimationBase> m_primaryAnimation;
    Ref<MapCharacterHeadLookController> m_headLookController;
    BoneList m_bones;
    float m_bigHeadScale = DEFAULT_BIG_HEAD_SCALE;
    Ref<SelectableObject> m_selectable;
    Ref<Tavro::HalvornCameraController> m_halvornCamera;
    TavroAudioEventName m_spawnAudioEventName = TavroAudioEventName::MapCharacterSpawn;
    Ref<AnimationEventListener> m_animationEventListener;
    TavroAudioEventName m_despawnEventName = TavroAudioEventName::MapCharacterDespawn;
    Ref<GameOptions> m_options;
    Ref<AudioAssetManager> m_audioAssetManager;
    std::vector<Ref<Engine::Renderer>> m_renderers;
};

} // namespace Tavro
