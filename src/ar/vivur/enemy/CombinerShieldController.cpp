#include "ar/vivur/enemy/CombinerShieldController.h"

#include "ar/vivur/VivurCombatCombinerShieldDidUpdateSignal.h"
#include "ar/vivur/VivurCombatSignals.h"
#include "core/audio/AudioAssetManager.h"
#include "core/rpc/ServerTime.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "signals/CombinerSignals.h"

namespace Tavro {

void CombinerShieldController::Describe(TypeBuilder<CombinerShieldController>& type)
{
    using Self = CombinerShieldController;
    type.Field<&Self::m_shieldEffectAnimator>(Optional)
        .Field<&Self::m_activateShieldParameter>(Optional)
        .Field<&Self::m_shieldCollider>(Optional)
        .Field<&Self::m_powerUpAudioEvent>(Optional)
        .Field<&Self::m_powerDownAudioEvent>(Optional)
        .Inject(&Self::m_audioAssetManager, Optional);
}

void CombinerShieldController::OnAwake()
{
    if (m_shieldCollider)
        m_shieldCollider->SetEnabled(false);
}

void CombinerShieldController::SetActive(bool active)
{
    if (m_isShieldActive && active)
        return;
    m_isShieldActive = active;
    if (active) {
        m_timer.Start();
    } else {
        m_timer.Stop();
        m_duration = Duration();
    }
    if (!m_shieldEffectAnimator || m_shieldEffectAnimator->GetBool(m_activateShieldParameter) == active)
        return;
    if (m_shieldCollider)
        m_shieldCollider->SetEnabled(active);
    m_shieldEffectAnimator->SetBool(m_activateShieldParameter, active);
    if (m_audioAssetManager)
        m_audioAssetManager->PlayOneTimeEvent(active ? m_powerUpAudioEvent : m_powerDownAudioEvent);
}

void CombinerShieldController::ActivateShield(Duration duration)
{
    m_duration = duration;
    m_timer.Stop();
    m_timer.Start();
    SetActive(true);
}

void CombinerShieldController::OnUpdate()
{
    if (m_timer.IsTiming() && m_isShieldActive && m_timer.HasElapsed(m_duration))
        SetActive(false);
}

void CombinerShieldController::OnSignalFired(const VivurCombatCharacterActivateShieldSignal& signal)
{
    const VivurCombatPlayerAction& action = signal.Action;
    const DateTime now = ServerTime::UTCNow();
    if (now >= action.StartTime && now <= action.EndTime()) {
        const Duration length = action.EndTime() - action.StartTime;
        ActivateShield(length < Duration() ? Duration() : length);
    } else {
        SetActive(false);
    }
}

void CombinerShieldController::OnSignalFired(const VivurCombatCombinerShieldDidUpdateSignal& signal)
{
    const Duration remaining = signal.ShieldDuration();
    if (remaining <= Duration())
        SetActive(false);
    else
        ActivateShield(remaining);
}

void CombinerShieldController::OnSignalFired(const VivurCombatVivurDidHackSignal&)
{
    SetActive(false);
}

} // namespace Tavro
