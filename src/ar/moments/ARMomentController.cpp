/*
 * Plays a moment's content along a timeline and shows the guide that marks its place beforehand.
 * Content goes through Setup, which stores the player and the completion callback and rewinds,
 * then SetPosition while aiming, then Play; a stopped timeline or an outside call to End runs the
 * callback, while Reset returns to the start silently. The guide lives from StartSetup to EndSetup
 * and is destroyed when its animation state exits. Two small per-frame components feed animator
 * parameters and smooth a follower's motion.
 */
#include "ar/moments/ARMomentController.h"

#include "engine/animation/Animator.h"
#include "engine/animation/TimelinePlayer.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Time.h"
#include "engine/scene/SceneObject.h"

#include <limits>

namespace Tavro {

namespace {

/// Turns the transform to look at a point, when it is not standing on it.
void Face(Transform& transform, Vector3 target)
{
    // A zero direction gives no heading to look along, so the old rotation stays.
    const Vector3 direction = target - transform.Position();
    if (direction != Vector3::Zero())
        transform.SetRotation(Quaternion::LookRotation(direction));
}

} // namespace

void ARMomentController::Describe(TypeBuilder<ARMomentController>& type)
{
    using Self = ARMomentController;
    type.Field<&Self::m_playableDirector>(Optional)
        .Field<&Self::m_resetObjects>(Optional)
        .Field<&Self::m_playerPositionProxy>(Optional);
}

void ARMomentController::OnAwake()
{
    if (!m_playableDirector)
        m_playableDirector = GetComponent<TimelinePlayer>();
    if (m_playableDirector) {
        // A timeline that held its last frame would not stop by itself, and End relies on the
        // Stopped event to report completion.
        m_playableDirector->holdsAtEnd = false;
        m_playableDirector->playsOnEnable = false;
        m_playableDirector->usesUnscaledTime = false;
    }
}

void ARMomentController::Setup(Ref<Transform> player, Callback<> onComplete)
{
    m_playerTransform = std::move(player);
    m_onComplete = std::move(onComplete);
    Reset();
}

void ARMomentController::Reset()
{
    if (m_playableDirector) {
        // The handler goes before Stop, since a Stopped event raised by it would run End and
        // report completion for a mere rewind.
        m_playableDirector->Stopped -= {this, &ARMomentController::OnDirectorStopped};
        m_playableDirector->Stop();
        m_playableDirector->SetTime(0);
    }
    m_sequenceActive = false;
    for (const Ref<SceneObject>& shown : m_resetObjects) {
        if (shown && shown->IsActiveSelf())
            shown->SetActive(false);
    }
}

void ARMomentController::Play()
{
    if (m_sequenceActive)
        return;
    for (const Ref<SceneObject>& shown : m_resetObjects) {
        if (shown)
            shown->SetActive(true);
    }
    if (m_playableDirector) {
        m_playableDirector->Stopped += {this, &ARMomentController::OnDirectorStopped};
        m_playableDirector->Play();
    }
    m_sequenceActive = true;
}

void ARMomentController::End(TimelinePlayer*)
{
    if (!m_sequenceActive)
        return;
    // Cleared before the callback because the scene's handler calls End again; that nested call
    // then returns at the guard, and completion is reported once per Play.
    m_sequenceActive = false;
    m_onComplete();
    if (m_playableDirector) {
        m_playableDirector->Stopped -= {this, &ARMomentController::OnDirectorStopped};
        m_playableDirector->Stop();
    }
}

void ARMomentController::SetPosition(Vector3 position)
{
    GetTransform().SetPosition(position);
    if (m_playerTransform) {
        const Vector3 player = m_playerTransform->Position();
        // Aims at the player's x and z but the content's own height, so it turns without tilting:
        // at (1, 0, 2) with the player at (1, 1.6, 5) it looks along (0, 0, 3).
        Face(GetTransform(), {player.x, position.y, player.z});
    }
}

void ARMomentController::OnUpdate()
{
    if (!m_playerPositionProxy || !m_playerTransform)
        return;
    m_playerPositionProxy->SetPosition(m_playerTransform->Position());
    m_playerPositionProxy->SetRotation(m_playerTransform->Rotation());
    m_playerPositionProxy->SetLocalScale(m_playerTransform->LocalScale());
}

void ARMomentController::OnDestroy()
{
    // A timeline that outlives this component must not call back into it.
    if (m_playableDirector)
        m_playableDirector->Stopped -= {this, &ARMomentController::OnDirectorStopped};
}

void ARMomentSetupController::Describe(TypeBuilder<ARMomentSetupController>& type)
{
    using Self = ARMomentSetupController;
    type.Field<&Self::m_animator>(Optional).Inject(&Self::m_playerTransform, InjectId{"PlayerTransform"}, Optional);
}

void ARMomentSetupController::StartSetup()
{
    // Setting the position it already has only turns the guide toward the player.
    SetPosition(GetTransform().Position());
    SetPlacementValid(false);
}

void ARMomentSetupController::SetPosition(Vector3 position)
{
    GetTransform().SetPosition(position);
    if (m_playerTransform) {
        const Vector3 player = m_playerTransform->Position();
        Face(GetTransform(), {player.x, position.y, player.z});
    }
}

void ARMomentSetupController::SetPlacementValid(bool isValid)
{
    m_isPlacementValid = isValid;
    if (m_animator)
        m_animator->SetBool(m_isPlacementValidBool, isValid);
}

void ARMomentSetupController::EndSetup()
{
    // Only starts the closing animation; the object stays until OnAnimationStateExit destroys it.
    if (m_animator)
        m_animator->SetTrigger(m_setupFinishedTrigger);
}

void ARMomentSetupController::OnAnimationStateExit(Animator&, const AnimatorStateInfo&, int)
{
    Destroy(Ref(&GetSceneObject()));
}

void PoseInjector::Describe(TypeBuilder<PoseInjector>& type)
{
    using Self = PoseInjector;
    type.Field<&Self::m_animator>(Optional)
        .Field<&Self::m_factor>(Optional)
        .Field<&Self::m_lookAtLayerWeight>(Optional)
        .Field<&Self::m_pose>(Optional);
}

void PoseInjector::OnUpdate()
{
    if (!m_animator)
        return;
    m_animator->SetFloat(m_factorHandle, m_factor);
    // The engine's animator has one layer; the look-at weight is read as a parameter of that name.
    m_animator->SetFloat(m_lookAtLayerWeightHandle, m_lookAtLayerWeight);
    m_animator->SetFloat(m_poseHandle, m_pose);
}

void SmoothFollower::Describe(TypeBuilder<SmoothFollower>& type)
{
    type.Field<&SmoothFollower::m_target>().Field<&SmoothFollower::m_smoothTime>(Optional);
}

void SmoothFollower::OnUpdate()
{
    if (!m_target)
        return;
    // m_velocity carries over between frames, and the infinite limit leaves the speed uncapped.
    GetTransform().SetPosition(SmoothDamp(GetTransform().Position(), m_target->Position(), m_velocity, m_smoothTime,
                                          std::numeric_limits<float>::infinity(), Time::DeltaTime()));
}

} // namespace Tavro
