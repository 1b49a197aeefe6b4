/*
 * Raises and lowers the vivur's shield from three signals and a timer. A player's action or a
 * shield update either starts a timed shield through ActivateShield or drops it, a hack drops it
 * at once, and OnUpdate drops it when its time runs out. These paths meet in SetActive, which
 * keeps the raised flag and lets ShowShieldChange bring animator, collider and sound into line.
 */
#include "ar/vivur/enemy/CombinerShieldController.h"

#include "ar/api/CombinerSignals.h"
#include "ar/api/vivur/VivurCombatCombinerShieldDidUpdateSignal.h"
#include "ar/vivur/VivurCombatSignals.h"
#include "core/api/rpc/ServerTime.h"
#include "core/audio/AudioAssetManager.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"

namespace Tavro {

void ShowShieldChange(bool active, Engine::Animator* animator, const std::string& parameter, Engine::Collider* collider,
                      AudioAssetManager* audio, TavroAudioEventName powerUp, TavroAudioEventName powerDown)
{
    // The animator's bool is the record of what is on show, so a repeated call doesn't play the
    // sound twice. With no animator nothing changes, the collider included.
    if (!animator || animator->GetBool(parameter) == active)
        return;
    if (collider)
        collider->SetEnabled(active);
    animator->SetBool(parameter, active);
    if (audio)
        audio->PlayOneTimeEvent(active ? powerUp : powerDown);
}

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
    // Matches the flag's initial false, so the collider blocks nothing before the first raise.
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
    ShowShieldChange(active, m_shieldEffectAnimator.Get(), m_activateShieldParameter, m_shieldCollider.Get(),
                     m_audioAssetManager.Get(), m_powerUpAudioEvent, m_powerDownAudioEvent);
}

void CombinerShieldController::ActivateShield(Duration duration)
{
    // Set before SetActive, which returns early for a raised shield. A shield with 2 seconds left
    // that is given 5 lasts 5 from now, not 7.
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
    // Zero or negative time left lowers the shield instead of starting a timer that is already
    // over.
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
