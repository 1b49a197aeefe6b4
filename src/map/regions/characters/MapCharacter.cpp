/*
 * Runs one enemy's life on the map: its model is loaded, waits behind an unknown look, is
 * revealed, and finally leaves by despawn or defeat. Initialize has to run first, as it stores the
 * data and model that the later steps test for, and it ends by starting the cycle. SetVisible then
 * dismisses the unknown look, and that look's completion event activates the character. Whether
 * the enemy can be tapped follows from three shared flags: hidden, cycle active and despawned.
 * Despawn can arrive during a wait, so Initialize checks for it before it goes on.
 */
#include "map/regions/characters/MapCharacter.h"

#include "characters/api/loadout/ICharacterLoadoutManager.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/graphics/Renderer.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneObject.h"
#include "foundation/tarrow/Timer.h"
#include "map/api/regions/characters/IMapCharacterData.h"
#include "map/api/regions/spawn/IMapRegionPOIManager.h"
#include "map/api/space/IMapManager.h"
#include "map/avatar/PlayerAvatarInfo.h"
#include "map/components/MapUtilityComponents.h"
#include "robots/loadout/CharacterLoadout.h"
#include "robots/models/CharacterFactory.h"
#include "robots/models/CharacterModel.h"
#include "signals/MapSignals.h"
#include "signals/SignalBus.h"

#include <algorithm>

namespace Tavro {

namespace {

/// Characters face the camera's side of the map when they appear.
const Quaternion SPAWN_ROTATION = Quaternion::Euler(0, 180, 0);

/// The model that the factory makes for the character. This wait outlives the character's own, which ends with the
/// character: a model that arrives once the character has gone is destroyed rather than left on the map.
Task<Ref<CharacterModel>> ClaimModel(Task<Ref<CharacterModel>> loading, Ref<MapCharacter> character)
{
    // The character reference is tested only after the wait, since it can turn null while the
    // model loads.
    const Ref<CharacterModel> model = co_await loading;
    if (model && !character) {
        Destroy(Ref<Object>(&model->GetSceneObject()));
        co_return nullptr;
    }
    co_return model;
}

} // namespace

void MapCharacter::Describe(TypeBuilder<MapCharacter>& type)
{
    // Members marked Optional may be left unset. The avatar info, signal bus and map manager are
    // not optional, and the code calls them without a null test.
    type.Field<&MapCharacter::m_spawnTriggerAnimName>(Optional)
        .Field<&MapCharacter::m_despawnTriggerAnimName>(Optional)
        .Field<&MapCharacter::m_despawnAnimSeconds>(Optional)
        .Field<&MapCharacter::m_selectableCollider>(Optional)
        .Field<&MapCharacter::m_debrisAnimator>()
        .Field<&MapCharacter::m_difficultyAnimHandle>(Optional)
        .Field<&MapCharacter::m_defeatTriggerHandle>(Optional)
        .Field<&MapCharacter::m_defeatDespawnDelaySeconds>(Optional)
        .Field<&MapCharacter::m_defeatTrailEffectPrefab>(Optional)
        .Field<&MapCharacter::m_defeatEndEffectPrefab>(Optional)
        .Field<&MapCharacter::m_defeatEffectLerpTimeSeconds>(Optional)
        .Field<&MapCharacter::m_defeatEffectHeightCurve>(Optional)
        .Field<&MapCharacter::m_rigidbodyObserver>(Optional)
        .Inject(&MapCharacter::m_characterFactory)
        .Inject(&MapCharacter::m_avatarInfo)
        .Inject(&MapCharacter::m_signalBus)
        .Inject(&MapCharacter::m_poiManager, Optional)
        .Inject(&MapCharacter::m_mapManager)
        .Method<&MapCharacter::OnMapUnknownDespawnComplete>();
}

void MapCharacter::OnAwake()
{
    StateMachine::OnAwake();
    if (m_mapUnknownProxyAnimController)
        m_mapUnknownProxyAnimController->OnDespawnCompleteHandler += {this, &MapCharacter::OnMapUnknownDespawnComplete};
    // Nothing may be tapped until the reveal turns this on.
    SetSelectableColliderActive(false);
}

Task<Ref<CharacterModel>> MapCharacter::Initialize(std::shared_ptr<IMapCharacterData> characterData)
{
    // The region id is read before the data pointer is moved from on the next statement; swapping
    // the two would dereference an empty pointer.
    OnSpawned(characterData->RegionID());
    m_characterData = std::move(characterData);
    // Checks once a frame until the observer reports that it has settled; without an observer the
    // load starts at once.
    while (m_rigidbodyObserver && !m_rigidbodyObserver->IsSettled())
        co_await NextFrame();
    // Despawned during the wait: no model has been requested yet, so there is nothing to destroy.
    if (m_isDespawned)
        co_return nullptr;
    const Ref<CharacterModel> model =
        co_await ClaimModel(m_characterFactory->Create(m_characterData->Character(), &GetTransform()), this);
    if (!model)
        co_return nullptr;
    // Covers a character that is leaving but still exists, because an animated despawn destroys
    // the object only after a delay. ClaimModel sees a living character in that case and returns
    // the model, so it is destroyed here.
    if (m_isDespawned || GetSceneObject().IsBeingDestroyed()) {
        Destroy(Ref<Object>(&model->GetSceneObject()));
        co_return nullptr;
    }
    m_characterModel = model;
    m_isHidden = true;
    m_cycleActive = false;
    SetSelectableColliderActive(false);
    // The search through the children can also return the model's own renderers. They are left out
    // because the model is shown and hidden as a whole through its SetVisible, while m_renderers
    // is switched one by one.
    const std::vector<Ref<Engine::Renderer>>& own = model->Renderers();
    for (const Ref<Engine::Renderer>& renderer : GetComponentsInChildren<Engine::Renderer>()) {
        if (std::find(own.begin(), own.end(), renderer) == own.end())
            m_renderers.push_back(renderer);
    }
    HideCharacter();
    SetRenderersActive(false);
    StartCycle();
    // Without a difficulty the animator keeps the value it already has.
    if (model->Animator() && m_characterData->Difficulty())
        model->Animator()->SetInteger(AnimatorName(m_difficultyAnimHandle), *m_characterData->Difficulty());
    // Despawn removes this handler again.
    if (model->Selectable())
        model->Selectable()->OnObjectSelected += {this, &MapCharacter::OnSelected};
    OrientTowardPlayerAvatar();
    co_return model;
}

void MapCharacter::StartCycle()
{
    m_isHidden = true;
    // Must be set before SetProxyModelActive, which refuses to show the unknown look while no
    // cycle is active.
    m_cycleActive = true;
    if (m_mapUnknownProxyAnimController)
        m_mapUnknownProxyAnimController->SetRendererActive(true);
    SetProxyModelActive(true);
}

// Shows or dismisses the unknown look. Showing needs an active cycle, character data and a region
// whose state allows pinging; when one of these is missing, the controller is told false, just as
// for a request to hide.
void MapCharacter::SetProxyModelActive(bool active)
{
    bool enable = false;
    if (active && m_cycleActive && m_characterData && IsRegionStateValidForPinging(m_characterData->RegionID())) {
        if (m_mapUnknownProxyAnimController)
            m_mapUnknownProxyAnimController->SetEnabled(true);
        // While the character is still hidden, this leaves it untappable: SetRenderersActive
        // computes the collider's state from m_isHidden.
        SetRenderersActive(true);
        enable = true;
    }
    if (m_mapUnknownProxyAnimController)
        m_mapUnknownProxyAnimController->EnableAnimation(enable, true);
}

// Works as a one-time reveal. A request to hide is ignored, and so is a second request to show,
// because m_isHidden is already false by then.
void MapCharacter::SetVisible(bool isVisible)
{
    if (!isVisible || !m_isHidden || !m_cycleActive)
        return;
    // The avatar may have moved since the model was loaded, so the model is turned again just
    // before it is revealed.
    OrientTowardPlayerAvatar();
    m_isHidden = false;
    SetProxyModelActive(false);
}

void MapCharacter::OnMapUnknownDespawnComplete()
{
    // A character already despawned plays out its unknown look only: it must not become tappable on its way out.
    if (m_isDespawned)
        return;
    ActivateCharacter();
}

void MapCharacter::ActivateCharacter()
{
    // Cleared before SetRenderersActive reads it; otherwise the character would appear but stay
    // untappable.
    m_isHidden = false;
    ShowCharacter();
    SetRenderersActive(true);
    PlaySpawnAnimation();
}

// An enemy whose spawn is no longer valid gets neither the spawn animation nor its sound.
void MapCharacter::PlaySpawnAnimation()
{
    if (!m_characterModel || !m_characterData || !m_characterData->IsSpawnValid())
        return;
    m_characterModel->TriggerAnimation(m_spawnTriggerAnimName, 0);
    SetSelectableColliderActive(true);
    m_characterModel->TriggerSpawnAudioEvents();
}

void MapCharacter::SetRenderersActive(bool active)
{
    // Switching on is refused before the cycle starts; switching off always goes through, and
    // Initialize uses that to begin with everything dark.
    if (active && !m_cycleActive)
        return;
    for (const Ref<Engine::Renderer>& renderer : m_renderers) {
        // A renderer gathered at load time may have been destroyed since.
        if (renderer)
            renderer->SetEnabled(active);
    }
    if (active) {
        // Tappable only when revealed, in a cycle and not despawned. For example, hidden true with
        // an active cycle gives false, even though the renderers come on.
        SetSelectableColliderActive(!m_isHidden && m_cycleActive && !m_isDespawned);
        ShowCharacter();
    } else {
        SetSelectableColliderActive(false);
        HideCharacter();
    }
}

void MapCharacter::ShowCharacter()
{
    if (m_characterModel)
        m_characterModel->SetVisible(true);
}

void MapCharacter::HideCharacter()
{
    if (m_characterModel)
        m_characterModel->SetVisible(false);
}

// Taps are gated in two places, the character's own collider and the model's selectable, and both
// are switched together. Before the model exists only the collider is affected.
void MapCharacter::SetSelectableColliderActive(bool active)
{
    if (m_selectableCollider)
        m_selectableCollider->SetEnabled(active);
    if (m_characterModel && m_characterModel->Selectable())
        m_characterModel->Selectable()->SetIsSelectable(active);
}

void MapCharacter::OrientTowardPlayerAvatar()
{
    if (!m_characterModel)
        return;
    Vector3 target = m_avatarInfo->AvatarPosition();
    // The avatar's height is replaced by the character's so that the model turns without tilting
    // up or down. With the avatar at (3, 5, 4) and the character at (0, 1, 0), the target becomes
    // (3, 1, 4).
    target.y = GetTransform().Position().y;
    Transform& model = m_characterModel->GetTransform();
    // A target at the model's own position gives no direction to look in, so the model keeps its
    // rotation.
    if ((target - model.Position()).Length() > 0)
        model.LookAt(target);
}

void MapCharacter::OnSelected(Vector3 /*selectionPosition*/)
{
    m_signalBus->Fire(DidSelectMapCharacterSignal{m_characterData});
}

// Ends the character, either at once or after its animation. In the animated case the object lives
// on for m_despawnAnimSeconds, and m_isDespawned is what stops a pending Initialize or a finished
// unknown look from bringing it back to life meanwhile.
void MapCharacter::Despawn(bool shouldPlayAnimation)
{
    OnDespawned();
    m_isDespawned = true;
    if (shouldPlayAnimation && m_cycleActive) {
        // The debris plays for a hidden and a revealed character alike.
        if (m_debrisAnimator)
            m_debrisAnimator->SetTrigger(AnimatorName(m_despawnTriggerAnimName));
        if (m_isHidden) {
            // The unknown look plays out alone: the model under it was never revealed, and would otherwise stand
            // bare where the look was until the object goes.
            SetProxyModelActive(false);
            HideCharacter();
        } else
            PlayDespawnAnimation();
    }
    // Comes after the animations are started, so that the enemy cannot be tapped while they play
    // out.
    SetSelectableColliderActive(false);
    if (m_characterModel && m_characterModel->Selectable())
        m_characterModel->Selectable()->OnObjectSelected -= {this, &MapCharacter::OnSelected};
    // With the animation the delay is m_despawnAnimSeconds, otherwise 0.
    Destroy(Ref<Object>(&GetSceneObject()), shouldPlayAnimation ? m_despawnAnimSeconds : 0);
}

void MapCharacter::PlayDespawnAnimation()
{
    if (!m_characterModel)
        return;
    // The model is hidden by the callback rather than here, so that it stays visible while the
    // animation plays.
    m_characterModel->TriggerAnimation(m_despawnTriggerAnimName, m_despawnAnimSeconds,
                                       {this, &MapCharacter::HideCharacter});
    m_characterModel->TriggerDespawnAudioEvents();
}

// Only triggers the defeat animation; the character stays on the map until
// PlayDefeatDespawnAnimation removes it.
void MapCharacter::SetDefeated()
{
    if (m_characterModel && m_characterModel->Animator())
        m_characterModel->Animator()->SetTrigger(AnimatorName(m_defeatTriggerHandle));
}

void MapCharacter::PlayDefeatDespawnAnimation(Callback<void()> onFinished)
{
    if (m_characterModel && m_characterModel->Animator())
        m_characterModel->Animator()->SetTrigger(AnimatorName(m_despawnTriggerAnimName));
    // The effect flies to the region's point of interest. Without a manager, character data or a
    // known point, the target stays the character's own position and the trail moves only in
    // height.
    Vector3 target = GetTransform().Position();
    if (m_poiManager && m_characterData) {
        if (const std::optional<MapPOIInfo> poi = m_poiManager->TryGetPOIInfo(m_characterData->RegionID()))
            target = m_mapManager->GeoToWorldPosition(poi->Coordinates);
    }
    StartRoutine(ShowDefeatEffectRoutine(target, std::move(onFinished)));
}

// Runs in a fixed order: the trail's flight, the callback, the end effect, a delay, then the
// despawn. Without a trail prefab the callback comes at once.
Routine MapCharacter::ShowDefeatEffectRoutine(Vector3 target, Callback<void()> onFinished)
{
    Tarrow::Timer timer(Tarrow::TimeScale::Scaled);
    if (m_defeatTrailEffectPrefab) {
        const Ref<SceneObject> trail =
            Instantiate(m_defeatTrailEffectPrefab, Placement{.parent = &GetTransform(), .keepWorldPose = true});
        timer.Start();
        // Taken once, so that each frame's position is computed from the same start instead of
        // adding up steps.
        const Vector3 start = GetTransform().Position();
        while (!timer.HasElapsed(m_defeatEffectLerpTimeSeconds)) {
            const float t = timer.Elapsed() / m_defeatEffectLerpTimeSeconds;
            const float clamped = std::clamp(t, 0.0f, 1.0f);
            // x and z move in a straight line, while the height is the curve's value itself, not
            // an offset from the start. With start.x 2, target.x 10 and 0.5 of 2 seconds elapsed,
            // t is 0.25 and x is 4. The trail is tested each frame because it can be destroyed
            // during the flight.
            if (trail)
                trail->GetTransform().SetPosition({start.x + (target.x - start.x) * clamped,
                                                   m_defeatEffectHeightCurve.Evaluate(t),
                                                   start.z + (target.z - start.z) * clamped});
            co_await NextFrame();
        }
        // The loop ends without placing the trail at the full time, so this puts it exactly on the
        // target, including the target's own height, which the curve need not reach.
        if (trail)
            trail->GetTransform().SetPosition(target);
    }
    // Called while the character still exists; the end effect and the delay follow.
    if (onFinished)
        onFinished();
    if (m_defeatEndEffectPrefab)
        Instantiate(m_defeatEndEffectPrefab, Placement{.parent = &GetTransform(),
                                                       .position = target,
                                                       .rotation = Quaternion::Identity(),
                                                       .keepWorldPose = true});
    // Restarted, so the delay counts from the end effect and not from the start of the flight.
    timer.Start();
    while (!timer.HasElapsed(m_defeatDespawnDelaySeconds))
        co_await NextFrame();
    // Without animation, since the despawn trigger was already set before this routine started.
    // This destroys the object that runs the routine, so it has to be the last step.
    Despawn(false);
}

void MapCharacterFactoryImpl::Describe(TypeBuilder<MapCharacterFactoryImpl>& type)
{
    type.Inject(&MapCharacterFactoryImpl::m_container)
        .Inject(&MapCharacterFactoryImpl::m_parentTransform, Optional)
        .Inject(&MapCharacterFactoryImpl::m_prefab);
}

// Returns the character without waiting for its model, so a caller may hold one that has nothing
// to show yet.
Ref<MapCharacter> MapCharacterFactoryImpl::Create(std::shared_ptr<IMapCharacterData> data, Vector3 position)
{
    const Ref<MapCharacter> character = m_container->Instantiate(
        m_prefab, Placement{.parent = m_parentTransform, .position = position, .rotation = SPAWN_ROTATION});
    InitializeLoggingFaults(character, std::move(data));
    return character;
}

// Nobody awaits this task, so errors have to be caught and logged here or they would go unnoticed.
// Both arguments are taken by value because the coroutine outlives the call that started it.
Task<> MapCharacterFactoryImpl::InitializeLoggingFaults(Ref<MapCharacter> character,
                                                        std::shared_ptr<IMapCharacterData> data)
{
    try {
        co_await character->Initialize(std::move(data));
    } catch (const CancelledError&) {
        co_return; // The character went while its model loaded: nothing failed.
    } catch (const std::exception& error) {
        LogError("{}", error.what());
    }
}

void MapCharacterSelectionHandler::Describe(TypeBuilder<MapCharacterSelectionHandler>& type)
{
    type.Field<&MapCharacterSelectionHandler::m_character>().Inject(&MapCharacterSelectionHandler::m_signalBus);
}

void MapCharacterSelectionHandler::OnSelected(Vector3 /*selectionPosition*/)
{
    // Fires the same signal as a tap on the model's selectable, so listeners need not tell the two
    // apart.
    if (m_character)
        m_signalBus->Fire(DidSelectMapCharacterSignal{m_character->CharacterData()});
}

void MapCharacterAnimationAudioEventListener::Describe(TypeBuilder<MapCharacterAnimationAudioEventListener>& type)
{
    type.Field<&MapCharacterAnimationAudioEventListener::m_character>(Optional).Inject(
        &MapCharacterAnimationAudioEventListener::m_characterLoadoutManager, Optional);
}

// Replaces the event's dynamic parameter with the character's normalized health when it names the
// health parameter and a loadout is found. Otherwise the event is passed on as it came.
void MapCharacterAnimationAudioEventListener::TriggerAudioEvent(SonvelAnimationAudioEventData eventData)
{
    ICharacterLoadoutManager::LoadoutPtr loadout;
    // The order matters: the lookup fills loadout, which is tested only after the lookup succeeds.
    // An event without a parameter is ruled out first, so it can never count as a match.
    if (!eventData.DynamicParameter().empty() && eventData.DynamicParameter() == m_healthID && m_characterLoadoutManager
        && m_characterLoadoutManager->TryGetCharacterLoadout(m_character, loadout) && loadout)
        eventData.SetDynamicParameterValue({std::string(m_healthID), loadout->NormalizedHealth()});
    AnimationAudioEventListener::TriggerAudioEvent(std::move(eventData));
}

} // namespace Tavro
