/*
 * Drives the animator and head look of map followers through a small state machine per follower
 * kind. Callers ask for idling, walking or a threat; these requests change the state, and the
 * enter and exit hooks write the matching animator parameters. The shared base reaches the
 * animator through the loaded model on every access, keeps the last requested speed and triggers
 * the map intro when a scene signal calls for it. The parameter hashes are computed on waking and
 * must exist before the first animator write.
 */
#include "map/followers/MapFollowerAnimationController.h"

#include "characters/api/buddy/IBuddyBotModel.h"
#include "core/api/scenes/ISceneStateManager.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "map/regions/poi/MapRegionPOI.h"
#include "map/regions/poi/POISelectionHandler.h"
#include "robots/models/CharacterModel.h"
#include "robots/models/MapCharacterHeadLookController.h"

namespace Tavro {

template <class TState>
void MapFollowerAnimationControllerBase<TState>::Describe(TypeBuilder<MapFollowerAnimationControllerBase>& type)
{
    type.Inject(&MapFollowerAnimationControllerBase::m_buddyBotCharacterModel)
        .Inject(&MapFollowerAnimationControllerBase::m_sceneStateManager)
        .template Field<&MapFollowerAnimationControllerBase::m_animationEnemySightedName>(Optional)
        .template Field<&MapFollowerAnimationControllerBase::m_animationSpeedName>(Optional)
        .template Field<&MapFollowerAnimationControllerBase::m_animationTransformedName>(Optional)
        .template Field<&MapFollowerAnimationControllerBase::m_mapRangedPOIs>(Optional)
        .template Field<&MapFollowerAnimationControllerBase::m_examineFrequency>(Optional)
        .template Field<&MapFollowerAnimationControllerBase::m_mapIntroAnimTriggerHandle>(Optional)
        .template Field<&MapFollowerAnimationControllerBase::m_alternateMapIntroTriggerHandle>(Optional);
}

template <class TState>
void MapFollowerAnimationControllerBase<TState>::OnAwake()
{
    StateMachine<TState>::OnAwake();
    UpdateAnimationHashes();
}

template <class TState>
void MapFollowerAnimationControllerBase<TState>::UpdateAnimationHashes()
{
    // The speed, sighting and pose parameters are accessed by hash, so call this again after
    // changing one of the names, or the old parameter keeps being used.
    m_animationEnemySightedHash = AnimatorName(m_animationEnemySightedName).hash;
    m_animationSpeedHash = AnimatorName(m_animationSpeedName).hash;
    m_animationTransformedHash = AnimatorName(m_animationTransformedName).hash;
}

template <class TState>
Ref<CharacterModel> MapFollowerAnimationControllerBase<TState>::Model() const
{
    return m_buddyBotCharacterModel ? m_buddyBotCharacterModel->GetCharacterModel() : nullptr;
}

template <class TState>
Ref<Animator> MapFollowerAnimationControllerBase<TState>::ModelAnimator() const
{
    const Ref<CharacterModel> model = Model();
    return model ? model->Animator() : nullptr;
}

template <class TState>
void MapFollowerAnimationControllerBase<TState>::UpdateAnimatorSpeed()
{
    if (const Ref<Animator> animator = ModelAnimator())
        animator->SetFloat(m_animationSpeedHash, m_currentAnimSpeed);
}

template <class TState>
float MapFollowerAnimationControllerBase<TState>::GetAnimatorSpeed() const
{
    const Ref<Animator> animator = ModelAnimator();
    return animator ? animator->GetFloat(m_animationSpeedHash) : 0;
}

template <class TState>
void MapFollowerAnimationControllerBase<TState>::SetEnemySighted(bool isSighted)
{
    if (const Ref<Animator> animator = ModelAnimator())
        animator->SetBool(m_animationEnemySightedHash, isSighted);
}

template <class TState>
void MapFollowerAnimationControllerBase<TState>::SetTransformedAnimation(bool isTransformed)
{
    if (const Ref<Animator> animator = ModelAnimator())
        animator->SetBool(m_animationTransformedHash, isTransformed);
}

template <class TState>
void MapFollowerAnimationControllerBase<TState>::OnSignalFired(const SceneStateDidChangeSignal& signal)
{
    if (signal.SceneID != SceneID::Map || signal.CurrentSceneState != SceneState::Intro)
        return;
    bool isAlternate = false;
    if (!m_sceneStateManager->ShouldShowIntro(SceneID::Map, isAlternate))
        return;
    if (const Ref<Animator> animator = ModelAnimator())
        animator->SetTrigger(isAlternate ? m_alternateMapIntroTriggerHandle : m_mapIntroAnimTriggerHandle);
}

template <class TState>
Ref<MapRegionPOI> MapFollowerAnimationControllerBase<TState>::GetClosestPOI(Vector3 position) const
{
    if (!m_mapRangedPOIs)
        return nullptr;
    Ref<MapRegionPOI> closest;
    float closestDistance = 0;
    for (const Ref<MapRegionPOI>& poi : m_mapRangedPOIs->TrackedObjectsInRange()) {
        if (!poi)
            continue;
        // The examined point wins as soon as it is met in the list, even over a nearer one, so the
        // gaze does not jump between points while the first stays in range.
        if (poi == m_currentExaminedPOI)
            return poi;
        // Squared lengths order points as real distances do, without a square root: points 3 and 2
        // away compare as 9 and 4, and the second wins. On a tie the earlier one stays.
        const float distance = (poi->GetTransform().Position() - position).LengthSquared();
        if (!closest || distance < closestDistance) {
            closest = poi;
            closestDistance = distance;
        }
    }
    return closest;
}

// The template bodies live in this source file, so other files can link only the state types
// instantiated here; a new follower state enum needs its own line.
template class MapFollowerAnimationControllerBase<FollowerAnimationState>;
template class MapFollowerAnimationControllerBase<FollowerTinkrelAnimationState>;

void MapFollowerAnimationController::Describe(TypeBuilder<MapFollowerAnimationController>& type)
{
    type.Field<&MapFollowerAnimationController::m_idleAnimationDurationRangeSeconds>(Optional)
        .Field<&MapFollowerAnimationController::m_transformDurationSeconds>(Optional);
}

Ref<MapCharacterHeadLookController> MapFollowerAnimationController::HeadLookController() const
{
    const Ref<CharacterModel> model = Model();
    return model ? model->HeadLookController() : nullptr;
}

void MapFollowerAnimationController::Idle(float nextBehaviourTimeSeconds)
{
    SetState(FollowerAnimationState::Idle);
    // A time of zero or less asks for plain idling, as the threat reaction does with -1; a running
    // routine is left to finish rather than doubled.
    if (nextBehaviourTimeSeconds > 0 && !m_idleCoroutine.IsRunning())
        m_idleCoroutine = StartRoutine(RandomIdleAnimChange(nextBehaviourTimeSeconds));
}

void MapFollowerAnimationController::Threaten(Vector3 threatenPosition)
{
    // The target takes the height of the look centre, so the head turns sideways on a level: a
    // threat at (4, 0, 6) with a centre 1.5 high gives (4, 1.5, 6).
    if (const Ref<MapCharacterHeadLookController> look = HeadLookController())
        look->SetTargetPosition({threatenPosition.x, look->LookCenter().y, threatenPosition.z});
    SetState(FollowerAnimationState::Threatening);
}

void MapFollowerAnimationController::UpdateWalkSpeed(float speed)
{
    m_currentAnimSpeed = speed;
    SetState(FollowerAnimationState::Moving);
    UpdateAnimatorSpeed();
}

void MapFollowerAnimationController::UpdateLookTarget(Vector3 currentPosition)
{
    const Ref<MapRegionPOI> poi = GetClosestPOI(currentPosition);
    if (!poi) {
        RecenterLookTarget();
        return;
    }
    const bool isExamined = poi == m_currentExaminedPOI;
    const bool isDue = !isExamined && StateTimer().Elapsed() > m_examineFrequency;
    // The examined point has left the range and another is in its place, but the state timer has
    // not yet passed m_examineFrequency: the head is centred first instead of going straight to
    // the new point.
    if (m_currentExaminedPOI && !isDue && !isExamined) {
        RecenterLookTarget();
        return;
    }
    m_currentExaminedPOI = poi;
    if (isDue)
        RestartStateTimer();
    ExamineCurrentPOI();
}

void MapFollowerAnimationController::ExamineCurrentPOI()
{
    if (const Ref<MapCharacterHeadLookController> look = HeadLookController(); look && m_currentExaminedPOI)
        look->SetTargetPosition(m_currentExaminedPOI->GetLookTargetPosition());
    SetState(FollowerAnimationState::ExaminingPOI);
}

void MapFollowerAnimationController::RecenterLookTarget()
{
    m_currentExaminedPOI = nullptr;
    if (const Ref<MapCharacterHeadLookController> look = HeadLookController())
        look->Center();
    // Only a glance is ended here; idling, moving and threatening stay as they are. The last
    // requested speed tells whether the follower was walking when it looked.
    if (CurrentState() == FollowerAnimationState::ExaminingPOI)
        SetState(m_currentAnimSpeed > 0 ? FollowerAnimationState::Moving : FollowerAnimationState::Idle);
}

void MapFollowerAnimationController::OnStateEnter(FollowerAnimationState state)
{
    if (state == FollowerAnimationState::Threatening) {
        // Threatening lasts no longer than this hook: it passes on to Idle, whose own entry sets
        // the speed to 0, and the sighted flag is what shows the threat.
        Idle(-1);
        SetEnemySighted(true);
    } else if (state == FollowerAnimationState::Idle) {
        m_currentAnimSpeed = 0;
        UpdateAnimatorSpeed();
    }
}

void MapFollowerAnimationController::OnStateExit(FollowerAnimationState state)
{
    if (state != FollowerAnimationState::Idle)
        return;
    // Stopping the routine in the middle of its wait skips its own reset of the pose, so the pose
    // is cleared here too; otherwise the follower would walk off transformed.
    m_idleCoroutine.Stop();
    SetTransformedAnimation(false);
}

Routine MapFollowerAnimationController::RandomIdleAnimChange(float idleSeconds)
{
    // A transformed pose never shows in two idles in a row.
    if (m_hasRecentlyTransformed || SharedRandom().Range(0, 2) == 1) {
        m_hasRecentlyTransformed = false;
        co_return;
    }
    // With the defaults of 2 seconds and a range of 3 to 8, an idle of 7 gives 5 seconds
    // transformed; an idle of 5 gives 3, which is not above the minimum, and no pose is shown.
    const float seconds = std::max(0.f, idleSeconds - m_transformDurationSeconds);
    if (seconds > m_idleAnimationDurationRangeSeconds.MinValue()
        && seconds < m_idleAnimationDurationRangeSeconds.MaxValue()
        && CurrentState() != FollowerAnimationState::Moving) {
        m_hasRecentlyTransformed = true;
        SetTransformedAnimation(true);
        co_await WaitSeconds(seconds);
        SetTransformedAnimation(false);
    }
}

void MapTinkrelAnimationController::Describe(TypeBuilder<MapTinkrelAnimationController>& type)
{
    type.NoMembers();
}

void MapTinkrelAnimationController::UpdateWalkSpeed(float speed)
{
    SetState(FollowerTinkrelAnimationState::Moving);
    m_currentAnimSpeed = speed;
    UpdateAnimatorSpeed();
}

void MapTinkrelAnimationController::OnStateEnter(FollowerTinkrelAnimationState state)
{
    if (state == FollowerTinkrelAnimationState::Threatening) {
        // As with the buddy, the threat turns into idling at once and leaves only the sighted flag
        // set.
        SetState(FollowerTinkrelAnimationState::Idle);
        SetEnemySighted(true);
    } else if (state == FollowerTinkrelAnimationState::Idle) {
        m_currentAnimSpeed = 0;
        UpdateAnimatorSpeed();
    }
}

} // namespace Tavro
