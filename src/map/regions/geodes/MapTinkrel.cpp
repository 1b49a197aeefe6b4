/*
 * Shows a companion model inside a geode and drives its visibility, animation and facing.
 * InitializeAsync loads the model through the factory and ConfigureModel leaves it hidden.
 * Revealing the geode, or the proxy's despawn event, leads to ActivateCharacter, which shows the
 * model and tries the spawn animation. Until the load ends m_characterModel is empty, so the
 * methods that use it test it first.
 */
#include "map/regions/geodes/MapTinkrel.h"

#include "core/api/rpc/ServerTime.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Renderer.h"
#include "engine/scene/SceneObject.h"
#include "map/avatar/PlayerAvatarInfo.h"
#include "map/regions/geodes/MapTinkrelFactory.h"
#include "robots/models/CharacterModel.h"
#include "robots/selection/SelectableObject.h"

namespace Tavro {

void MapTinkrel::Describe(TypeBuilder<MapTinkrel>& type)
{
    type.Field<&MapTinkrel::m_spawnTriggerAnimName>()
        .Field<&MapTinkrel::m_despawnTriggerAnimName>()
        .Field<&MapTinkrel::m_isFollowerBoolName>()
        .Field<&MapTinkrel::m_isFollower>()
        .Field<&MapTinkrel::m_tinkrelContainer>()
        .Field<&MapTinkrel::m_localScaleMultiplier>()
        .Inject(&MapTinkrel::m_mapTinkrelFactory)
        .Inject(&MapTinkrel::m_avatarInfo);
}

void MapTinkrel::OnAwake()
{
    GeodeVisualsBase::OnAwake();
    OnProxyDespawnEvent() += {this, &MapTinkrel::ActivateCharacter};
}

void MapTinkrel::OnDestroy()
{
    OnProxyDespawnEvent().RemoveAllOf(*this);
}

Task<Ref<CharacterModel>> MapTinkrel::InitializeAsync(Protos::Tinkrel::Tinkrel tinkrel)
{
    // Stored before the load starts, so Tinkrel() answers at once while IsInitialized() stays
    // false until ConfigureModel has run.
    m_tinkrel = tinkrel;
    return Load(this, tinkrel);
}

// Static, with the object passed as a Ref, so that the coroutine holds its own reference across
// the wait instead of a bare this.
Task<Ref<CharacterModel>> MapTinkrel::Load(Ref<MapTinkrel> self, Protos::Tinkrel::Tinkrel tinkrel)
{
    const Ref<Tavro::CharacterModel> model =
        co_await self->m_mapTinkrelFactory->Create(tinkrel, self->m_tinkrelContainer);
    // Tested again after the wait, since this object may have gone while the model was loading.
    // The model is still returned to the caller.
    if (model && self)
        self->ConfigureModel(model);
    co_return model;
}

void MapTinkrel::ConfigureModel(const Ref<Tavro::CharacterModel>& model)
{
    m_characterModel = model;
    if (const Ref<Engine::Animator>& animator = model->Animator())
        animator->SetBool(AnimatorName(m_isFollowerBoolName), m_isFollower);
    // Multiplies the model's own scale rather than replacing it: a model at 1.5 with a multiplier
    // of 2 ends at 3. A second call on the same model would scale it again.
    Transform& transform = model->GetTransform();
    transform.SetLocalScale(transform.LocalScale() * m_localScaleMultiplier);
    if (model->Selectable()) {
        m_selectable = model->Selectable();
        m_selectable->SetIsSelectable(false);
    }
    // Gathered after the load, because the model's renderers do not exist before it.
    m_renderers = GetSceneObject().GetComponentsInChildren<Renderer>(true);
    SetRenderersActive(true);
    // Must come last: SetRenderersActive(true) also shows the character, and this puts it back out
    // of sight until ActivateCharacter.
    HideCharacter();
}

void MapTinkrel::SetRevealedModelActive(bool isActive)
{
    GeodeVisualsBase::SetRevealedModelActive(isActive);
    // Hiding only sets the despawn trigger here; HideCharacter is not called, which would cut the
    // animation short.
    if (isActive)
        ActivateCharacter();
    else
        PlayDespawnAnimation();
}

void MapTinkrel::SetRenderersActive(bool isActive)
{
    GeodeVisualsBase::SetRenderersActive(isActive);
    if (isActive)
        ShowCharacter();
    else
        HideCharacter();
}

Ref<Engine::Animator> MapTinkrel::GetAnimator()
{
    return m_characterModel ? m_characterModel->Animator() : nullptr;
}

void MapTinkrel::ActivateCharacter()
{
    ShowCharacter();
    SetRenderersActive(true);
    PlaySpawnAnimation();
}

void MapTinkrel::PlayDespawnAnimation()
{
    if (const Ref<Engine::Animator> animator = GetAnimator())
        animator->SetTrigger(AnimatorName(m_despawnTriggerAnimName));
}

void MapTinkrel::ShowCharacter()
{
    if (m_characterModel)
        m_characterModel->SetVisible(true);
}

void MapTinkrel::HideCharacter()
{
    if (m_characterModel)
        m_characterModel->SetVisible(false);
}

void MapTinkrel::PlaySpawnAnimation()
{
    // A spawn that is no longer valid by the server's clock skips the animation, the turn and the
    // sound, though ActivateCharacter has already made the character visible.
    if (!m_characterModel || !m_mapGeodeData.IsSpawnValid(ServerTime::UTCNow()))
        return;
    if (const Ref<Engine::Animator> animator = GetAnimator())
        animator->SetTrigger(AnimatorName(m_spawnTriggerAnimName));
    Transform& transform = GetTransform();
    Vector3 target = m_avatarInfo->AvatarPosition();
    // Takes this object's own height so that it turns without tilting: from (0, 2, 0) with the
    // avatar at (3, 0, 4), it looks at (3, 2, 4).
    target.y = transform.Position().y;
    transform.LookAt(target);
    m_characterModel->TriggerSpawnAudioEvents();
}

} // namespace Tavro
