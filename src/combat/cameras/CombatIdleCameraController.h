#pragma once

#include "engine/scene/Component.h"
#include "foundation/tarrow/Timer.h"
#include "foundation/tarrow/values/Range.h"
#include "signals/ISignalListener.h"

namespace Engine {
class Animator;
class CameraBlender;
class VirtualCamera;
} // namespace Engine

namespace Tavro {

struct CombatIdleCamEnabledStateDidChangeSignal;
struct CombatSessionStateDidChangeSignal;

/// While the player chooses a card, now and then plays a random idle camera move. Its object's animator switches
/// the virtual cameras below it, the default one among them; a camera that a cut-scene brings is an action.
class CombatIdleCameraController final : public Component,
                                         public ISignalListener<CombatSessionStateDidChangeSignal>,
                                         public ISignalListener<CombatIdleCamEnabledStateDidChangeSignal> {
public:
    enum class State : int32_t {
        None = 0,
        Idle = 1,
        Playing = 2,
        BlendingToAction = 3,
        AwaitingActionCompletion = 4,
        Disabled = 5
    };

    struct IdleCamera {
        static void Describe(TypeBuilder<IdleCamera>& type);

        std::string TriggerName;
        float Weight = 1; ///< 0 to 1.
    };

    static void Describe(TypeBuilder<CombatIdleCameraController>& type);

    State CurrentState() const { return m_state; }
    bool HasActionStarted() const;
    bool HasBlendToActionFinished() const;
    bool IsFinishedPlaying() const;
    /// Sets the trigger of the entry where a draw from 0 to the total weight falls.
    void PlayRandomIdle(float draw);

    void OnSignalFired(const CombatSessionStateDidChangeSignal& signal) override;
    void OnSignalFired(const CombatIdleCamEnabledStateDidChangeSignal& signal) override;

private:
    void OnAwake() override;
    void OnUpdate() override;
    void SetState(State state);
    void OnStateEnter(State state);
    /// The live camera is one of those that its animator switches.
    bool IsOwnCameraLive() const;
    /// The rig's own choice among its cameras, brain or none: as the blender chooses, the one enabled last.
    bool IsDefaultCameraTheRigsLive() const;

    Tarrow::Range m_idleTimeRangeSeconds{5, 7};
    std::vector<IdleCamera> m_idleCameraTriggers;
    std::string m_resetTriggerName = "Reset";
    Ref<Engine::VirtualCamera> m_defaultIdleCamera;
    Ref<Engine::CameraBlender> m_brain;
    bool m_isActive = true;
    Ref<Engine::Animator> m_animator;
    float m_totalTriggerWeight = 0;
    float m_curIdleTimeSeconds = 0;
    State m_state = State::None;
    State m_previousState = State::None;
    Tarrow::Timer m_stateTimer{Tarrow::TimeScale::Scaled};
};

} // namespace Tavro
