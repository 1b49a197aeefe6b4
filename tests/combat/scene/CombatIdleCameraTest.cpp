/*
 * Checks when the idle camera rig plays its moves, by firing session signals and reading the
 * controller's state. One fixture has a camera brain and is used for the weighted draw and for the
 * rules on enabling. The other has no brain and a fuller animation graph, so that whole cycles of
 * idling and moving can be watched frame by frame. Both build the rig from inline data after the
 * container has started.
 */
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
        // The brain is bound before the container starts, and the rig is created afterwards.
        const auto brain = Instantiate(Content::Parse<Engine::CameraBlender>(R"({"Camera": {}, "CameraBlender": {}})"));
        GetContainer().BindInstance(brain);
        StartContainer();
        // Equal ends of the time range fix the idle time at one second, so the timing does not
        // depend on chance. The graph has no transitions, so a trigger that is set stays set for
        // the test to read.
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
    // The weights 1 and 3 lay Pan over 0 to 1 and Orbit over 1 to 4, so a draw of 2.5 falls to
    // Orbit.
    m_idle->PlayRandomIdle(2.5f);
    EXPECT_FALSE(animator->GetBool("Pan"));
    EXPECT_TRUE(animator->GetBool("Orbit"));
    // Nothing in the graph uses the trigger up, so without this it would still be set in the last
    // check.
    animator->ResetTrigger("Orbit");
    m_idle->PlayRandomIdle(4); // The whole weight sets nothing.
    EXPECT_FALSE(animator->GetBool("Pan") || animator->GetBool("Orbit"));
}

TEST_F(CombatIdleCameraTest, ItIdlesOnlyWhileThePlayerPicksAndIsEnabled)
{
    SessionState(CombatState::PICK_MOVE);
    EXPECT_EQ(m_idle->CurrentState(), State::Idle);
    // The idle time of one second runs out in this span, so a move has been started and has
    // already ended.
    RunSeconds(1.2);
    EXPECT_EQ(m_idle->CurrentState(), State::Idle) << "back to idle once the default camera is live again";
    SessionState(CombatState::OPPONENT_PICK_MOVE);
    EXPECT_EQ(m_idle->CurrentState(), State::Disabled);
    SessionState(CombatState::PICK_MOVE);
    Bus().Fire(CombatIdleCamEnabledStateDidChangeSignal{.IsEnabled = false});
    EXPECT_EQ(m_idle->CurrentState(), State::Disabled);
    Bus().Fire(CombatIdleCamEnabledStateDidChangeSignal{.IsEnabled = true});
    // Enabling alone does not resume idling, even though the last state sent was PICK_MOVE. The
    // next session signal does.
    EXPECT_EQ(m_idle->CurrentState(), State::Disabled);
    SessionState(CombatState::PICK_MOVE);
    EXPECT_EQ(m_idle->CurrentState(), State::Idle);
}

/// The rig alone, with no camera brain: its move turns its own camera on for half a second.
class CombatIdleCameraWithoutBrainTest : public SignalTest {
protected:
    CombatIdleCameraWithoutBrainTest()
    {
        Declare<CombatSessionStateDidChangeSignal, CombatIdleCamEnabledStateDidChangeSignal>();
        StartContainer();
        // The Pan trigger leads from any state to PanMove, whose curve keeps PanCam on until 0.5
        // seconds, and its transition then returns to Default, whose curve turns PanCam off. This
        // gives the move a visible beginning and end without a brain to report them.
        m_idle = Instantiate(Content::Parse<CombatIdleCameraController>(R"({
            "Animator": {"graph": {
                "parameters": {"Pan": "Trigger", "Reset": "Trigger"},
                "fromAnyState": [{"to": "PanMove", "when": ["Pan"]}, {"to": "Default", "when": ["Reset"]}],
                "states": [
                    {"name": "Default", "loop": true, "curves": [{"path": "PanCam", "field": "active", "keys": [[0, false]]}]},
                    {"name": "PanMove", "transitions": [{"to": "Default"}],
                     "curves": [{"path": "PanCam", "field": "active", "keys": [[0, true], [0.5, true]]}]}]}},
            "CombatIdleCameraController": {"m_defaultIdleCamera": "Default", "m_idleTimeRangeSeconds": {"m_minValue": 1, "m_maxValue": 1},
                "m_idleCameraTriggers": [{"TriggerName": "Pan", "Weight": 1}]},
            "children": {"Default": {"VirtualCamera": {}}, "PanCam": {"active": false, "VirtualCamera": {}}}})"));
        RunFrames(2);
    }

    Ref<CombatIdleCameraController> m_idle;
};

TEST_F(CombatIdleCameraWithoutBrainTest, TheRigKeepsCyclingBetweenIdleAndItsMoves)
{
    Bus().Fire(CombatSessionStateDidChangeSignal{.CurrentState = CombatState::PICK_MOVE});
    std::vector<State> states{m_idle->CurrentState()};
    // One second of idling and half a second of moving make a cycle of about 1.5 seconds. At 60
    // frames a second, four seconds hold two full cycles and the idling after them, which gives
    // the five states below.
    for (int frame = 0; frame < 60 * 4; ++frame) {
        RunFrames(1);
        // Only changes are kept, and the state is read once after each frame, so a state that came
        // and went within one frame would not be listed.
        if (m_idle->CurrentState() != states.back())
            states.push_back(m_idle->CurrentState());
    }
    EXPECT_THAT(states, testing::ElementsAre(State::Idle, State::Playing, State::Idle, State::Playing, State::Idle))
        << "no action is seen without a brain, and each move ends once the rig's default camera is back";
}

} // namespace
} // namespace Tavro
