#pragma once

#include "core/api/audio/TavroAudioEventName.h"
#include "engine/base/DateTime.h"
#include "engine/scene/Component.h"
#include "foundation/tarrow/Timer.h"
#include "signals/ISignalListener.h"

#include <string>

namespace Engine {
class Animator;
class Collider;
} // namespace Engine

namespace Tavro {

class AudioAssetManager;
class VivurCombatCombinerShieldDidUpdateSignal;
struct VivurCombatCharacterActivateShieldSignal;
struct VivurCombatVivurDidHackSignal;

/// Shows a shield going up or down: its collider, the animator's bool and a sound change only when the bool differs.
void ShowShieldChange(bool active, Engine::Animator* animator, const std::string& parameter, Engine::Collider* collider,
                      AudioAssetManager* audio, TavroAudioEventName powerUp, TavroAudioEventName powerDown);

/// Draws the vivur's shield and makes it block, for as long as the server's timeline keeps it up.
class CombinerShieldController final : public Component,
                                       public ISignalListener<VivurCombatCharacterActivateShieldSignal>,
                                       public ISignalListener<VivurCombatCombinerShieldDidUpdateSignal>,
                                       public ISignalListener<VivurCombatVivurDidHackSignal> {
public:
    static void Describe(TypeBuilder<CombinerShieldController>& type);

    bool IsShieldActive() const { return m_isShieldActive; }
    /// Raises the shield for that long from now; a raised one is extended.
    void ActivateShield(Duration duration);
    /// Raising a raised shield does nothing; lowering it forgets its duration.
    void SetActive(bool active);

    void OnSignalFired(const VivurCombatCharacterActivateShieldSignal& signal) override;
    void OnSignalFired(const VivurCombatCombinerShieldDidUpdateSignal& signal) override;
    void OnSignalFired(const VivurCombatVivurDidHackSignal& signal) override;

protected:
    void OnAwake() override;
    void OnUpdate() override;

private:
    bool m_isShieldActive = false;
    Ref<Engine::Animator> m_shieldEffectAnimator;
    std::string m_activateShieldParameter = "Active";
    Ref<Engine::Collider> m_shieldCollider;
    TavroAudioEventName m_powerUpAudioEvent = TavroAudioEventName::CombinerShieldPowerUp;
    TavroAudioEventName m_powerDownAudioEvent = TavroAudioEventName::CombinerShieldPowerDown;
    Ref<AudioAssetManager> m_audioAssetManager;
    Duration m_duration;
    Tarrow::Timer m_timer{Tarrow::TimeScale::Unscaled};
};

} // namespace Tavro
