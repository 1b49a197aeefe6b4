/*
 * Runs a state machine that waits a random time, triggers a weighted random camera move and steps
 * aside when another camera takes over. Signals switch it to Idle or Disabled; OnUpdate makes the
 * moves in between from the timer and the cameras, and SetState restarts the timer and runs the
 * entry work. AwaitingActionCompletion and Disabled have no step in OnUpdate, so only a signal
 * leaves them.
 */
#include "combat/cameras/CombatIdleCameraController.h"

#include "combat/api/CombatSignals.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneObject.h"
#include "protocol/combatv2/CombatV2.h"

namespace Tavro {

void CombatIdleCameraController::IdleCamera::Describe(TypeBuilder<IdleCamera>& type)
{
    type.Field<&IdleCamera::TriggerName>().Field<&IdleCamera::Weight>();
}

void CombatIdleCameraController::Describe(TypeBuilder<CombatIdleCameraController>& type)
{
    type.Field<&CombatIdleCameraController::m_idleTimeRangeSeconds>(Optional)
        .Field<&CombatIdleCameraController::m_idleCameraTriggers>(Optional)
        .Field<&CombatIdleCameraController::m_resetTriggerName>(Optional)
        .Field<&CombatIdleCameraController::m_defaultIdleCamera>()
        .Inject(&CombatIdleCameraController::m_brain, Optional);
}

void CombatIdleCameraController::OnAwake()
{
    m_animator = GetComponent<Engine::Animator>();
    m_totalTriggerWeight = 0;
    // Summed once, as the upper end of the draw in OnStateEnter; entries changed later would not
    // count.
    for (const IdleCamera& camera : m_idleCameraTriggers)
        m_totalTriggerWeight += camera.Weight;
}

bool CombatIdleCameraController::IsOwnCameraLive() const
{
    // Needs a brain, so both callers test m_brain first. With no live camera the answer is false,
    // which they treat like a foreign camera.
    const Ref<Engine::VirtualCamera>& live = m_brain->LiveCamera();
    return live && live->GetTransform().IsChildOf(GetTransform());
}

bool CombatIdleCameraController::HasActionStarted() const
{
    return m_brain && (m_brain->IsBlending() || !IsOwnCameraLive());
}

bool CombatIdleCameraController::HasBlendToActionFinished() const
{
    return m_brain && !m_brain->IsBlending() && !IsOwnCameraLive();
}

bool CombatIdleCameraController::IsDefaultCameraTheRigsLive() const
{
    // Without this test, a rig with no default and no enabled camera would compare null with null
    // and pass as settled.
    if (!m_defaultIdleCamera)
        return false;
    Ref<Engine::VirtualCamera> live;
    for (const Ref<Engine::VirtualCamera>& camera : GetComponentsInChildren<Engine::VirtualCamera>()) {
        // The highest serial wins: of enabled cameras with serials 3 and 7 the second is live,
        // whatever their order in the hierarchy.
        if (camera->IsActiveAndEnabled() && (!live || camera->EnabledSerial() > live->EnabledSerial()))
            live = camera;
    }
    return live == m_defaultIdleCamera;
}

bool CombatIdleCameraController::IsFinishedPlaying() const
{
    // Without a brain nothing blends: a move ends once the rig is back on its default camera.
    return !(m_brain && m_brain->IsBlending()) && IsDefaultCameraTheRigsLive();
}

void CombatIdleCameraController::OnSignalFired(const CombatSessionStateDidChangeSignal& signal)
{
    const bool isPicking = signal.CurrentState == Corvane::SharedProtos::CombatV2::CombatV2Proto_CombatState::PICK_MOVE;
    SetState(m_isActive && isPicking ? State::Idle : State::Disabled);
}

void CombatIdleCameraController::OnSignalFired(const CombatIdleCamEnabledStateDidChangeSignal& signal)
{
    // Enabling only sets the flag; Idle returns with the next session signal that reports
    // PICK_MOVE. Disabling takes effect at once.
    m_isActive = signal.IsEnabled;
    if (!m_isActive)
        SetState(State::Disabled);
}

void CombatIdleCameraController::OnUpdate()
{
    switch (m_state) {
    case State::Idle:
        if (HasActionStarted())
            SetState(State::BlendingToAction);
        else if (m_stateTimer.HasElapsed(m_curIdleTimeSeconds))
            SetState(State::Playing);
        break;
    case State::Playing:
        if (HasActionStarted())
            SetState(State::BlendingToAction);
        else if (IsFinishedPlaying())
            SetState(State::Idle);
        break;
    case State::BlendingToAction:
        if (HasBlendToActionFinished())
            SetState(State::AwaitingActionCompletion);
        break;
    default:
        break;
    }
}

void CombatIdleCameraController::SetState(State state)
{
    // A repeated signal for the same state must not restart the wait or draw a new idle time.
    if (state == m_state)
        return;
    m_previousState = m_state;
    m_state = state;
    m_stateTimer.Start();
    OnStateEnter(state);
}

void CombatIdleCameraController::OnStateEnter(State state)
{
    switch (state) {
    case State::Idle:
        m_curIdleTimeSeconds = m_idleTimeRangeSeconds.GetRandomValue();
        break;
    case State::Playing:
        // With no positive total weight nothing is triggered, and Playing can end as soon as
        // OnUpdate finds the rig on its default camera.
        if (m_totalTriggerWeight > 0 && m_isActive)
            PlayRandomIdle(SharedRandom().Range(0.0f, m_totalTriggerWeight));
        break;
    case State::AwaitingActionCompletion:
        // So that the rig is back on its default camera when the action ends.
        if (m_animator && !IsDefaultCameraTheRigsLive())
            m_animator->SetTrigger(m_resetTriggerName);
        break;
    default:
        break;
    }
}

void CombatIdleCameraController::PlayRandomIdle(float draw)
{
    for (const IdleCamera& camera : m_idleCameraTriggers) {
        // With weights 1 and 0.5, a draw of 1.2 fails the first entry, drops to 0.2 and falls in
        // the second. A draw of 1.5 or more sets no trigger.
        if (draw < camera.Weight) {
            if (m_animator)
                m_animator->SetTrigger(camera.TriggerName);
            return;
        }
        draw -= camera.Weight;
    }
}

} // namespace Tavro
