/*
 * Drives animator parameters from timers, random draws, nearby colliders and a flag. The fidget
 * and state randomizers write an index for the graph to choose by, while the look-at controller
 * senses targets every frame and turns the front one into a yaw, a pitch and a look factor. Its
 * character version changes only where the look starts. The state switch writes a boolean when its
 * flag changes, and the culling behaviour swaps the animator's mode on a state's first update and
 * puts it back on exit.
 */
#include "characters/animation/AnimationComponents.h"

#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/math/Math.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "robots/models/CharacterModel.h"

namespace Tavro {

using Tarrow::SetFloat;
using Tarrow::SetInteger;
using Tarrow::SetTrigger;

void AnimationFidgetRandomizer::Describe(TypeBuilder<AnimationFidgetRandomizer>& type)
{
    type.Field<&AnimationFidgetRandomizer::m_numFidgets>()
        .Field<&AnimationFidgetRandomizer::m_fidgetIndexHandle>()
        .Field<&AnimationFidgetRandomizer::m_fidgetTriggerHandle>()
        .Field<&AnimationFidgetRandomizer::m_animator>(Optional)
        .Field<&AnimationFidgetRandomizer::m_fidgetIntervalRange>()
        .Method<&AnimationFidgetRandomizer::StartFidgetPeriod>();
}

void AnimationFidgetRandomizer::StartFidgetPeriod()
{
    // The length is drawn before the timer starts and holds for the whole period. Enabling the
    // component also comes through here, so a pause ends in a fresh period, not in the rest of the
    // old one.
    m_currentFidgetPeriodSeconds = m_fidgetIntervalRange.GetRandomValue();
    m_fidgetTimer.Start();
}

void AnimationFidgetRandomizer::OnUpdate()
{
    if (!m_fidgetTimer.HasElapsed(m_currentFidgetPeriodSeconds))
        return;
    if (m_animator) {
        // The index is written before the trigger, so that the graph already has it when the
        // transition fires. The lower bound of 1 keeps the range from being empty when the count
        // is 0 or less.
        SetInteger(*m_animator, m_fidgetIndexHandle, SharedRandom().Range(0, std::max(m_numFidgets, 1)));
        SetTrigger(*m_animator, m_fidgetTriggerHandle);
    }
    // Restarts even without an animator; otherwise the elapsed timer would pass the check above on
    // every frame.
    StartFidgetPeriod();
}

void AnimationIntRandomizer::Describe(TypeBuilder<AnimationIntRandomizer>& type)
{
    type.Field<&AnimationIntRandomizer::m_numstates>().Field<&AnimationIntRandomizer::m_stateIndexHandle>();
}

void AnimationIntRandomizer::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int)
{
    SetInteger(animator, m_stateIndexHandle, SharedRandom().Range(0, std::max(m_numstates, 1)));
}

void AnimatorLookAtController::Describe(TypeBuilder<AnimatorLookAtController>& type)
{
    type.Field<&AnimatorLookAtController::m_animator>(Optional)
        .Field<&AnimatorLookAtController::m_lookYawAngleParamHandle>()
        .Field<&AnimatorLookAtController::m_lookPitchAngleParamHandle>()
        .Field<&AnimatorLookAtController::m_lookFactorParamHandle>()
        .Field<&AnimatorLookAtController::m_targetDistanceRange>()
        .Field<&AnimatorLookAtController::m_targetTooCloseRange>()
        .Field<&AnimatorLookAtController::m_lookFactorWaneAngleRangeDegrees>();
}

void AnimatorLookAtController::UpdateCachedRange()
{
    const float nearest = m_targetDistanceRange.MinValue();
    const float farthest = m_targetDistanceRange.MaxValue();
    // Squared once here, so that Look can compare squared distances without a square root. The
    // default range of 10 to 20 becomes 100 to 400.
    m_targetSqDistanceRange = {nearest * nearest, farthest * farthest};
}

Vector3 AnimatorLookAtController::LookSourcePosition() const
{
    return GetTransform().Position();
}

void AnimatorLookAtController::OnAwake()
{
    // An animator set on the component wins; the one on the same object is only the fallback.
    if (!m_animator)
        m_animator = GetComponent<Engine::Animator>();
    m_sensor = GetComponent<Engine::SphereCollider>();
    if (m_sensor) {
        // As a trigger the sphere senses without pushing other bodies. Its radius is the far end
        // of the distance range, where the look has faded out.
        m_sensor->isTrigger = true;
        m_sensor->radius = m_targetDistanceRange.MaxValue();
    }
    UpdateCachedRange();
}

void AnimatorLookAtController::SenseTargets()
{
    if (!m_sensor)
        return;
    Engine::Physics::Overlapping(*m_sensor, m_overlapping);
    // Drops targets that were destroyed or have left the sphere, and keeps the others in their
    // order.
    std::erase_if(m_lookTargets, [&](const Ref<Engine::Collider>& target) {
        return !target || std::ranges::find(m_overlapping, target.Get()) == m_overlapping.end();
    });
    // Only newcomers go to the front, so a target that stays keeps its place, and one that leaves
    // and returns counts as new. When several arrive in one frame, the last in the overlap list
    // ends up first.
    for (Engine::Collider* collider : m_overlapping) {
        if (std::ranges::find(m_lookTargets, Ref<Engine::Collider>(collider)) == m_lookTargets.end())
            m_lookTargets.push_front(collider);
    }
}

void AnimatorLookAtController::OnUpdate()
{
    SenseTargets();
    // A target that was destroyed inside the sphere leaves no exit behind; the next one takes its place rather
    // than hiding every target after it.
    while (!m_lookTargets.empty() && !m_lookTargets.front())
        m_lookTargets.pop_front();
    if (!m_lookTargets.empty() && m_animator)
        Look(m_lookTargets.front()->GetTransform().Position());
}

void AnimatorLookAtController::Look(Vector3 target)
{
    const Vector3 source = LookSourcePosition();
    const Vector3 full = target - source;
    // Without the height, yaw is measured purely on the ground plane; the height comes back in the
    // pitch.
    const Vector3 flat(full.x, 0, full.z);
    const Vector3 forwardOfThis = GetTransform().Forward();
    const Vector3 forward(forwardOfThis.x, 0, forwardOfThis.z);

    const float yaw = SignedAngle(forward, flat, Vector3::Up());
    // The axis is level and at right angles to the direction of the target, so targets above and
    // below give angles of opposite sign.
    const float pitch = SignedAngle(flat, full, Cross(flat, Vector3::Up()));
    SetFloat(*m_animator, m_lookYawAngleParamHandle, yaw);
    SetFloat(*m_animator, m_lookPitchAngleParamHandle, pitch);

    // The sign of the yaw is dropped, so the look fades alike to the left and to the right.
    const float wane = m_lookFactorWaneAngleRangeDegrees.GetNormalizedValue(std::abs(yaw));
    // Height does not count towards the fade, although the sensing sphere does take it into
    // account.
    const float squaredDistance = flat.x * flat.x + flat.z * flat.z;
    float nearness = Math::Clamp01(1 - m_targetSqDistanceRange.GetNormalizedValue(squaredDistance));
    // Fades the look again near the source: with a range of 2.5, a target 1.25 away gives 1.5625 /
    // 6.25 = 0.25, and one beyond 2.5 is clamped to 1. The check also keeps a range of 0 from
    // dividing by zero.
    if (m_targetTooCloseRange > 0)
        nearness *= Math::Clamp01(squaredDistance / (m_targetTooCloseRange * m_targetTooCloseRange));
    SetFloat(*m_animator, m_lookFactorParamHandle, (1 - wane) * nearness);
}

void CharacterAnimatorLookAtController::Describe(TypeBuilder<CharacterAnimatorLookAtController>& type)
{
    type.NoMembers();
}

void CharacterAnimatorLookAtController::OnAwake()
{
    // The base finds the animator, sets up the sensor and fills the squared range; without it the
    // look would have no targets.
    AnimatorLookAtController::OnAwake();
    m_characterModel = GetComponent<CharacterModel>();
}

Vector3 CharacterAnimatorLookAtController::LookSourcePosition() const
{
    if (m_characterModel) {
        // The head is fetched on each call, so the look follows the animated bone. Without a model
        // or a head bone it starts from the object's own position.
        if (const Ref<Transform> head = m_characterModel->HeadBoneTransform())
            return head->Position();
    }
    return AnimatorLookAtController::LookSourcePosition();
}

void AnimatorStateSwitch::Describe(TypeBuilder<AnimatorStateSwitch>& type)
{
    type.Field<&AnimatorStateSwitch::m_isAnimActive>().Field<&AnimatorStateSwitch::m_isActiveAnimParamName>();
}

void AnimatorStateSwitch::OnStart()
{
    m_animator = GetComponentInChildren<Engine::Animator>();
    m_prevIsActiveState = !m_isAnimActive; // So that the first frame writes.
}

void AnimatorStateSwitch::OnUpdate()
{
    if (!m_animator || m_isAnimActive == m_prevIsActiveState)
        return;
    m_animator->SetBool(m_isActiveAnimParamName, m_isAnimActive);
    m_prevIsActiveState = m_isAnimActive;
}

void ApplyCullingModeBehaviour::Describe(TypeBuilder<ApplyCullingModeBehaviour>& type)
{
    type.Field<&ApplyCullingModeBehaviour::m_targetCullingMode>();
}

void ApplyCullingModeBehaviour::OnStateEnter(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int)
{
    // Saved on each entry, because exit restores exactly this value. The mode itself is not
    // changed until the first update.
    _originalCullingMode = animator.cullingMode;
    _updateRequested = true;
}

void ApplyCullingModeBehaviour::OnStateUpdate(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int)
{
    // Reads and clears the request in one step, so the mode is written once per entry, not on
    // every update.
    if (!std::exchange(_updateRequested, false))
        return;
    animator.cullingMode = m_targetCullingMode;
}

void ApplyCullingModeBehaviour::OnStateExit(Engine::Animator& animator, const Engine::AnimatorStateInfo&, int)
{
    // Also correct when the state ends before its first update, since the mode then still equals
    // the saved one.
    animator.cullingMode = _originalCullingMode;
}

} // namespace Tavro
