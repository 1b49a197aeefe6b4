/*
 * Turns a raid's data and the server's clock into animator parameters and a boss model.
 * SetRaidData stores the data, starts the coroutines that load the hat and the preview, and ends
 * in UpdateState, which OnUpdate repeats at intervals. A new state passes through ApplyVisualState
 * to the point's own animator, and through TryBossPreview to the controller on the preview model.
 * Distance updates set the range and story flags that TryBossPreview reads. OnDespawned empties
 * the stored data, and a preview load that ends while it is empty discards its model.
 */
#include "map/regions/raids/MapRegionRaidPOI.h"

#include "core/api/rpc/ServerTime.h"
#include "di/Container.h"
#include "engine/animation/Animator.h"
#include "engine/base/Enum.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "map/api/settings/IGlobalMapSettings.h"
#include "map/api/space/IMapManager.h"
#include "map/settings/MapSettings.h"
#include "robots/models/CharacterFactory.h"
#include "robots/models/CharacterModel.h"
#include "widgets/raid/RaidPOIInfoView.h"

namespace Tavro {

namespace {

AnimationOption Parameter(AnimatorParameterType type, std::string name)
{
    return {.ParameterType = type, .Name = std::move(name), .Value = {}};
}

} // namespace

void RaidPOICharacterAnimationMetadata::Describe(TypeBuilder<RaidPOICharacterAnimationMetadata>& type)
{
    type.Field<&RaidPOICharacterAnimationMetadata::m_id>().Field<&RaidPOICharacterAnimationMetadata::m_option>();
}

void RaidPOICharacterAnimationController::Describe(TypeBuilder<RaidPOICharacterAnimationController>& type)
{
    type.Field<&RaidPOICharacterAnimationController::m_raidDifficultyAnimParameterName>(Optional);
}

// Spawn and Despawn are the ids that SetBossSpawnAnimation asks for. A trigger fires once, while
// the Pending bool holds until it is set again.
RaidPOICharacterAnimationController::RaidPOICharacterAnimationController()
{
    using ID = RaidPOICharacterAnimationID;
    SerializedAnimations() = {
        {.m_id = ID::Spawn, .m_option = Parameter(AnimatorParameterType::Trigger, "ShouldSpawn")},
        {.m_id = ID::Despawn, .m_option = Parameter(AnimatorParameterType::Trigger, "ShouldDespawn")},
        {.m_id = ID::Emote, .m_option = Parameter(AnimatorParameterType::Trigger, "ShouldEmote")},
        {.m_id = ID::Pending, .m_option = Parameter(AnimatorParameterType::Bool, "IsPending")},
    };
}

void RaidPOICharacterAnimationController::OnAwake()
{
    AnimationControllerBase::OnAwake();
    // Hashed here and not in the constructor, because the name is a described field that loaded
    // data may replace after construction. Until then the hash is 0.
    m_raidDifficultyAnimParameterHash = Engine::Animator::Hash(m_raidDifficultyAnimParameterName);
}

void RaidPOICharacterAnimationController::SetRaidDifficulty(int32_t difficulty)
{
    if (m_animator)
        m_animator->SetInteger(m_raidDifficultyAnimParameterHash, difficulty);
}

void RaidPOICharacterAnimationController::SetPending(bool active)
{
    if (m_animator)
        m_animator->SetBool(m_pendingParameterName, active);
}

void RaidPOICharacterAnimationController::SetComplete(bool active)
{
    if (m_animator)
        m_animator->SetBool(m_completeParameterName, active);
}

void RaidHat::Describe(TypeBuilder<RaidHat>& type)
{
    type.Field<&RaidHat::m_animator>(Optional);
}

// The hat archive is optional, so LoadHat has to test it before use; the other injected members
// are used without a test.
void MapRegionRaidPOI::Describe(TypeBuilder<MapRegionRaidPOI>& type)
{
    using Self = MapRegionRaidPOI;
    type.Field<&Self::m_animator>()
        .Field<&Self::m_isPreviewActiveAnimParamName>(Optional)
        .Field<&Self::m_isInteractableAnimParamName>(Optional)
        .Field<&Self::m_raidDifficultyAnimParamName>(Optional)
        .Field<&Self::m_isPendingAnimParamName>(Optional)
        .Field<&Self::m_isActiveAnimParamName>(Optional)
        .Field<&Self::m_isCompleteAnimParamName>(Optional)
        .Field<&Self::m_previewCharacterParentTransform>(Optional)
        .Field<&Self::m_hatTransform>(Optional)
        .Field<&Self::m_raidInfoView>(Optional)
        .Inject(&Self::m_globalMapSettings)
        .Inject(&Self::m_mapSettings)
        .Inject(&Self::m_characterFactory)
        .Inject(&Self::m_raidHatAssetArchive, Optional)
        .Inject(&Self::m_container);
}

Length MapRegionRaidPOI::MaxInteractionDistance() const
{
    return m_globalMapSettings->MaxRaidInteractionDistance();
}

void MapRegionRaidPOI::SetRaidData(const MapRaidData& raidData)
{
    m_raidData = raidData;
    // m_raidStatus is not cleared with these flags, so UpdateState below compares the new data's
    // state with the last one seen.
    m_raidStatusChanged = false;
    m_inRangePrevious = false;
    m_bossAssetActive = false;
    // One hat and one preview, however many updates come while they load.
    if (raidData.HasLocalStory && raidData.RaidHatType == RaidHatType::Dropship1 && !m_instantiatedHat
        && !m_isLoadingHat)
        LoadHat(this, raidData.RaidHatType);
    // The enemy shown is the last in the list, and back() needs a list that is not empty. The
    // loading flag covers the time in which m_previewCharacter is still null.
    if (!m_previewCharacter && !m_isLoadingPreview && !raidData.RaidEnemies.empty())
        LoadPreview(this, raidData.RaidEnemies.back().Character);
    if (m_animator)
        m_animator->SetInteger(m_raidDifficultyAnimParamName, static_cast<int32_t>(raidData.RaidDifficulty));
    if (m_raidInfoView)
        m_raidInfoView->Configure(raidData);
    UpdateState(raidData);
}

// Runs on past its caller, so poi is tested again after the wait: the point may have been
// destroyed meanwhile.
Task<> MapRegionRaidPOI::LoadHat(Ref<MapRegionRaidPOI> poi, RaidHatType hatType)
{
    if (!poi->m_raidHatAssetArchive)
        co_return;
    poi->m_isLoadingHat = true;
    const Ref<Container> container = poi->m_container;
    const Ref<RaidHat> prefab = co_await poi->m_raidHatAssetArchive->GetAsync(hatType);
    if (!poi)
        co_return;
    // Cleared before the failure checks, so that a missing prefab does not block the attempt of a
    // later SetRaidData.
    poi->m_isLoadingHat = false;
    if (!prefab) {
        LogError("Unable to find hat type {0}", Engine::EnumName(hatType));
        co_return;
    }
    // A point that was switched off during the load gets no hat. Only the prefab has been fetched
    // so far, so there is nothing to destroy.
    if (!poi->GetSceneObject().IsActiveInHierarchy() || !container)
        co_return;
    poi->m_instantiatedHat = container->Instantiate(prefab, poi->m_hatTransform);
}

Task<> MapRegionRaidPOI::LoadPreview(Ref<MapRegionRaidPOI> poi, Protos::Common::Character character)
{
    poi->m_isLoadingPreview = true;
    const Ref<CharacterModel> model =
        co_await poi->m_characterFactory->Create(character, poi->m_previewCharacterParentTransform);
    // Cleared even when no model came, or a failed load would keep SetRaidData from ever trying
    // again.
    if (poi)
        poi->m_isLoadingPreview = false;
    if (!model)
        co_return;
    // Unlike the hat, the model already stands in the scene here. With the point gone or its raid
    // data reset nothing would hold it, so it is destroyed at once.
    if (!poi || !poi->m_raidData) {
        Destroy(Ref<Object>(&model->GetSceneObject()));
        co_return;
    }
    poi->m_previewCharacter = model;
    poi->m_previewCharacterAnimController = model->GetComponent<RaidPOICharacterAnimationController>();
    // The state may have been applied while the model was still loading, and ApplyVisualState
    // skips a state that has not changed. Forcing it brings the new model up to date.
    if (poi->m_previewCharacterAnimController) {
        poi->m_previewCharacterAnimController->SetRaidDifficulty(static_cast<int32_t>(poi->m_raidData->RaidDifficulty));
        poi->ApplyVisualState(true);
    }
}

void MapRegionRaidPOI::OnUpdate()
{
    if (!m_raidData)
        return;
    // The counter is raised before the test, so with TickFrequency at 30 the updates 1 to 30
    // return here and the 31st reads the clock and starts again from 0.
    if (++m_tick <= TickFrequency)
        return;
    UpdateState(*m_raidData);
    m_tick = 0;
}

// The state follows from the time as well as from the data, so it can change with no new data, as
// when a pending raid becomes active. Only a difference from m_raidStatus raises the flag that
// lets ApplyVisualState go on.
void MapRegionRaidPOI::UpdateState(const MapRaidData& raidData)
{
    const MapRaidState state = raidData.State(ServerTime::UTCNow());
    if (state != m_raidStatus) {
        m_raidStatus = state;
        m_raidStatusChanged = true;
    }
    ApplyVisualState(false);
}

// Writes the whole row of bools for the current state, so none is left over from the state before.
// The flag is lowered only at the end, after the preview has been handled.
void MapRegionRaidPOI::ApplyVisualState(bool force)
{
    if (!m_raidStatusChanged && !force)
        return;
    struct Row {
        MapRaidState state;
        bool isPending, isActive, isInteractable, isComplete;
    };
    static constexpr Row ROWS[] = {{MapRaidState::Inactive, false, false, false, false},
                                   {MapRaidState::Pending, true, false, false, false},
                                   {MapRaidState::Active, false, true, false, false},
                                   {MapRaidState::Complete, false, false, false, true}};
    const Row* row = nullptr;
    for (const Row& candidate : ROWS) {
        if (candidate.state == m_raidStatus)
            row = &candidate;
    }
    // A state without a row, such as None, leaves the animator as it was and the changed flag
    // raised.
    if (!row)
        return;
    SetAnimatorBool(m_isPendingAnimParamName, row->isPending);
    SetAnimatorBool(m_isActiveAnimParamName, row->isActive);
    SetAnimatorBool(m_isInteractableAnimParamName, row->isInteractable);
    SetAnimatorBool(m_isCompleteAnimParamName, row->isComplete);
    TryBossPreview();
    m_raidStatusChanged = false;
}

void MapRegionRaidPOI::OnPlayerAvatarDistanceUpdated(float sqDistToAvatar)
{
    // The distance arrives squared and in world units, so the limits are scaled and squared too,
    // which spares a square root. With 2 units to the metre, a 40 m limit becomes 80 and is
    // compared as 6400; a player exactly on the limit counts as inside.
    const double k = m_mapManager->MetersToWorldUnits();
    const double preview = m_mapSettings->RaidPreviewActivationDistance().Meters() * k;
    const double reach = MaxInteractionDistance().Meters() * k;
    m_inRangeCurrent = sqDistToAvatar <= preview * preview;
    // Out of range the spawn latch is released, so the next request to spawn fires the trigger
    // again.
    if (!m_inRangeCurrent)
        m_bossAssetActive = false;
    m_hasLocalStory = m_raidData && m_raidData->HasLocalStory;
    // The reach for interaction is separate from the preview range, and an inactive raid refuses
    // interaction at any distance.
    SetInteractable(sqDistToAvatar <= reach * reach && m_raidStatus != MapRaidState::Inactive);
}

void MapRegionRaidPOI::OnInteractabilityChanged(bool isInteractable)
{
    SetAnimatorBool(m_isInteractableAnimParamName, isInteractable);
}

// Runs while the player is in range and once more after leaving: with previous true and current
// false it passes false on, and after that both are false and it returns. A raid with a local
// story shows no boss preview.
void MapRegionRaidPOI::TryBossPreview()
{
    if ((!m_inRangeCurrent && !m_inRangePrevious) || m_hasLocalStory)
        return;
    m_inRangePrevious = m_inRangeCurrent;
    SetBossPreview(m_inRangeCurrent);
}

// Sets both of the boss's bools for each state it handles, so that pending and complete are never
// on together. The preview flag on the point's own animator comes last.
void MapRegionRaidPOI::SetBossPreview(bool active)
{
    if (!m_previewCharacterAnimController)
        return;
    switch (m_raidStatus) {
    case MapRaidState::Inactive:
        m_previewCharacterAnimController->SetPending(false);
        m_previewCharacterAnimController->SetComplete(false);
        break;
    case MapRaidState::Pending:
        m_previewCharacterAnimController->SetPending(true);
        m_previewCharacterAnimController->SetComplete(false);
        SetBossSpawnAnimation(true);
        break;
    case MapRaidState::Active:
        m_previewCharacterAnimController->SetPending(false);
        m_previewCharacterAnimController->SetComplete(false);
        SetBossSpawnAnimation(true);
        break;
    case MapRaidState::Complete:
        m_previewCharacterAnimController->SetPending(false);
        m_previewCharacterAnimController->SetComplete(true);
        SetBossSpawnAnimation(false);
        break;
    default:
        break;
    }
    SetAnimatorBool(m_isPreviewActiveAnimParamName, active);
}

// Latches the last request so that a trigger fires only on a change. Pending fires Spawn, and
// Active after it asks for the same and returns; a raid first seen as Complete fires no Despawn,
// since nothing had spawned.
void MapRegionRaidPOI::SetBossSpawnAnimation(bool on)
{
    if (on == m_bossAssetActive)
        return;
    m_bossAssetActive = on;
    if (m_previewCharacterAnimController)
        m_previewCharacterAnimController->TryTriggerAnimation(on ? RaidPOICharacterAnimationID::Spawn
                                                                 : RaidPOICharacterAnimationID::Despawn);
}

void MapRegionRaidPOI::SetAnimatorBool(const std::string& name, bool value)
{
    if (m_animator)
        m_animator->SetBool(name, value);
}

void MapRegionRaidPOI::OnDespawned()
{
    // Emptied first: OnUpdate stops on it, and LoadPreview tests it when its model arrives.
    m_raidData.reset();
    if (m_instantiatedHat)
        Destroy(Ref<Object>(&m_instantiatedHat->GetSceneObject()));
    if (m_previewCharacter)
        Destroy(Ref<Object>(&m_previewCharacter->GetSceneObject()));
    // Cleared so that the next SetRaidData finds no hat or preview and loads new ones.
    m_instantiatedHat = nullptr;
    m_previewCharacter = nullptr;
    m_previewCharacterAnimController = nullptr;
    MapRegionPOIBase::OnDespawned();
}

} // namespace Tavro
