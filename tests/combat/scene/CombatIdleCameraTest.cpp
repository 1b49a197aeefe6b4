#include "combat/api/CombatSignals.h"
#include "combat/cameras/CombatIdleCameraController.h"
#include "engine/animation/Animator.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/content/Content.h"
#include "protocol/combatv2/CombatV2.h"
#include "tests/support/SignalTest.h"

namespace Tavro {
namespace {

using State = CombatIdleCameraController::State;
using CombatState = Corvane::SharedProtos::CombatV2::CombatV2Proto_CombatState;

class CombatIdleCameraTest : public SignalTest {
protected:
    CombatIdleCameraTest()
    {
        Declare<CombatSessionStateDidChangeSignal, CombatIdleCamEnabledStateDidChangeSignal>();
        const auto brain = Instantiate(Content::Parse<Engine::CameraBlender>(R"({"Camera": {}, "CameraBlender": {}})"));
        GetContainer().BindInstance(brain);
        StartContainer();
        m_idle = Instantiate(Content::Parse<CombatIdleCameraController>(R"({
            "Animator": {"graph": {"parameters": {"Pan": "Trigger", "Orbit": "Trigger", "Reset": "Trigger"},
                                   "states": [{"name": "Default", "loop": true}]}},
            "CombatIdleCameraController": {"m_defaultIdleCamera": "Default", "m_idleTimeRangeSeconds": {"m_minValue": 1, "m_maxValue": 1},
                "m_idleCameraTriggers": [{"TriggerName": "Pan", "Weight": 1}, {"TriggerName": "Orbit", "Weight": 3}]},
            "children": {"Default": {"VirtualCamera": {}}}})"));
        RunFrames(2);
    }

    void SessionState(CombatState state) { Bus().Fire(CombatSessionStateDidChangeSignal{.CurrentState = state}); }

    Ref<CombatIdleCameraController> m_idle;
};

TEST_F(CombatIdleCameraTest, ARandomMoveFallsWhereTheDrawLiesAlongTheWeights)
{
    const auto animator = m_idle->GetComponent<Engine::Animator>();
    m_idle->PlayRandomIdle(2.5f);
    EXPECT_FALSE(animator->GetBool("Pan"));
    EXPECT_TRUE(animator->GetBool("Orbit"));
    animator->ResetTrigger("Orbit");
    m_idle->PlayRandomIdle(4); // The whole weight sets nothing.
    EXPECT_FALSE(animator->GetBool("Pan") || animator->GetBool("Orbit"));
}

TEST_F(CombatIdleCameraTest, ItIdlesOnlyWhileThePlayerPicksAndIsEnabled)
{
    SessionState(CombatState::PICK_MOVE);
    EXPECT_EQ(m_idle->CurrentState(), State::Idle);
    RunSeconds(1.2);
    EXPECT_EQ(m_idle->CurrentState(), State::Idle) << "back to idle once the default camera is live again";
    SessionState(CombatState::OPPONENT_PICK_MOVE);
    EXPECT_EQ(m_idle->CurrentState(), State::Disabled);
    SessionState(CombatState::PICK_MOVE);
    Bus().Fire(CombatIdleCamEnabledStateDidChangeSignal{.IsEnabled = false});
    EXPECT_EQ(m_idle->CurrentState(), State::Disabled);
    Bus().Fire(CombatIdleCamEnabledStateDidChangeSignal{.IsEnabled = true});
    EXPECT_EQ(m_idle->CurrentState(), State::Disabled);
    SessionState(CombatState::PICK_MOVE);
    EXPECT_EQ(m_idle->CurrentState(), State::Idle);
}

} // namespace
} // namespace Tavro
