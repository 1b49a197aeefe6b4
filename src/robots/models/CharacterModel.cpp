/*
 * Runs a robot's model in the scene, from waking to despawning. OnAwake gathers the renderers that
 * SetVisible switches, OnEnable and OnDisable tie the clip listener to the model's own event, and
 * OnStart applies the big head option. Animations, sounds and bone lookups are then requested from
 * outside. Parts marked Optional in Describe may be absent, so they are tested before use.
 */
#include "robots/models/CharacterModel.h"

#include "core/animation/PlayableAnimationBase.h"
#include "core/audio/AudioAssetManager.h"
#include "core/options/GameOptions.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Renderer.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "robots/models/AnimationEventListener.h"
#include "robots/models/MapCharacterHeadLookController.h"
#include "robots/selection/SelectableObject.h"
#include "ui/halvorn/HalvornCameraController.h"

namespace Tavro {

void CharacterBone::Describe(TypeBuilder<CharacterBone>& type)
{
    type.Field<&CharacterBone::Type>().Field<&CharacterBone::Transform>();
}

void CharacterModel::Describe(TypeBuilder<CharacterModel>& type)
{
    type.Field<&CharacterModel::m_animator>(Optional)
        .Field<&CharacterModel::m_headBoneTransform>(Optional)
        .Field<&CharacterModel::m_pelvisBoneTransform>(Optional)
        .Field<&CharacterModel::m_cameraLookatTargetTransform>(Optional)
        .Field<&CharacterModel::m_primaryAnimation>(Optional)
        .Field<&CharacterModel::m_headLookController>(Optional)
        .Field<&CharacterModel::m_bones>()
        .Field<&CharacterModel::m_bigHeadScale>()
        .Field<&CharacterModel::m_selectable>(Optional)
        .Field<&CharacterModel::m_halvornCamera>(Optional)
        .Field<&CharacterModel::m_spawnAudioEventName>()
        .Field<&CharacterModel::m_animationEventListener>(Optional)
        .Field<&CharacterModel::m_despawnEventName>()
        .Inject(&CharacterModel::m_options, Optional)
        .Inject(&CharacterModel::m_audioAssetManager, Optional);
}

Ref<Transform> CharacterModel::HeadBoneTransform() const
{
    Ref<Transform> bone;
    return m_headBoneTransform ? m_headBoneTransform
                               : (TryGetBoneTransform(CharacterBone::BoneType::Head, bone) ? bone : nullptr);
}

Ref<Transform> CharacterModel::PelvisBoneTransform() const
{
    Ref<Transform> bone;
    return m_pelvisBoneTransform ? m_pelvisBoneTransform
                                 : (TryGetBoneTransform(CharacterBone::BoneType::Pelvis, bone) ? bone : nullptr);
}

// An assigned head or pelvis bone wins over the list. In the list only the first entry of the kind
// counts: if its transform is gone, a later entry of the same kind is not tried.
bool CharacterModel::TryGetBoneTransform(CharacterBone::BoneType type, Ref<Transform>& transform) const
{
    // Cleared first, so a failed search never leaves the caller's old bone in place.
    transform = nullptr;
    if (type == CharacterBone::BoneType::Head && m_headBoneTransform)
        transform = m_headBoneTransform;
    else if (type == CharacterBone::BoneType::Pelvis && m_pelvisBoneTransform)
        transform = m_pelvisBoneTransform;
    else if (const auto found = std::ranges::find(m_bones, type, &CharacterBone::Type); found != m_bones.end())
        transform = found->Transform;
    return static_cast<bool>(transform);
}

void CharacterModel::TriggerAnimation(const std::string& trigger, float timeToComplete, Callback<void()> onComplete)
{
    // Leaving here also skips onComplete, so a caller must not rely on the callback to go on.
    if (!m_animator || !GetSceneObject().IsActiveInHierarchy())
        return;
    m_animator->SetTrigger(trigger);
    if (onComplete)
        CompleteAfter(timeToComplete, std::move(onComplete));
    // The camera gets the same trigger, but only once the model's own animator has received it.
    if (m_halvornCamera)
        m_halvornCamera->TriggerAnimation(trigger);
}

// Both parameters are taken by value because the coroutine outlives the call that started it;
// references could dangle during the wait. The callback is called unchecked, so it must not be
// empty.
Task<> CharacterModel::CompleteAfter(float seconds, Callback<void()> onComplete)
{
    co_await WaitRealSeconds(seconds);
    onComplete();
}

void CharacterModel::TriggerSpawnAudioEvents()
{
    if (m_audioAssetManager)
        m_audioAssetManager->PlayOneTimeEvent(m_spawnAudioEventName, &GetSceneObject());
}

void CharacterModel::TriggerDespawnAudioEvents()
{
    if (m_audioAssetManager)
        m_audioAssetManager->PlayOneTimeEvent(m_despawnEventName, &GetSceneObject());
}

// Switches the renderers only. The object stays active, so a hidden model can still be animated
// and heard.
void CharacterModel::SetVisible(bool isVisible)
{
    for (const Ref<Engine::Renderer>& renderer : m_renderers) {
        // A renderer may have been destroyed since OnAwake collected it.
        if (renderer)
            renderer->SetEnabled(isVisible);
    }
}

// Removes the whole scene object, not just this component, and plays no sound.
// TriggerDespawnAudioEvents uses the same object, so call it before this.
void CharacterModel::Despawn()
{
    Engine::Destroy(&GetSceneObject());
}

void CharacterModel::OnAwake()
{
    m_renderers = GetComponentsInChildren<Engine::Renderer>();
}

void CharacterModel::OnEnable()
{
    if (m_animationEventListener)
        m_animationEventListener->AnimationUIEventDidTrigger += {this, &CharacterModel::OnAnimationUIEvent};
}

// Must undo exactly what OnEnable added; otherwise enabling the model again would forward each UI
// event twice.
void CharacterModel::OnDisable()
{
    if (m_animationEventListener)
        m_animationEventListener->AnimationUIEventDidTrigger -= {this, &CharacterModel::OnAnimationUIEvent};
}

void CharacterModel::OnStart()
{
    const Ref<Transform> head = HeadBoneTransform();
    // Sets the scale rather than multiplying it: with the default of 3.5 the head ends at 3.5 on
    // each axis, whatever it had before. The option is read only here, so changing it later leaves
    // a started model as it is.
    if (m_options && m_options->CurrentOptions().BigHeadMode && head)
        head->SetLocalScale(Vector3(m_bigHeadScale, m_bigHeadScale, m_bigHeadScale));
}

void CharacterModel::OnAnimationUIEvent(const std::string& name)
{
    AnimationEventDidTrigger(name);
}

} // namespace Tavro
