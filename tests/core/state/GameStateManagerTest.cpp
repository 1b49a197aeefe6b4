/*
 * Runs the game state manager on a stage with real alert windows and a simulated device, and
 * checks which state it settles on and which signals it fires. Tests request states through the
 * interface, then compare the recorded pairs of current and previous state. Two things can alter a
 * request: a running tutorial replaces the map after a combat, and an unanswered location
 * permission holds the map back until its alerts are done.
 */
#include "core/api/state/IGameStateManager.h"
#include "core/device/ApplicationFocusManager.h"
#include "core/scheduling/CoroutineRunner.h"
#include "core/state/GameStateManagerInstaller.h"
#include "sandbox/tour/UiStage.h"
#include "signals/DeviceSignals.h"
#include "signals/GameStateSignals.h"
#include "tests/support/SignalTest.h"
#include "tests/ui/StageTest.h"
#include "ui/modals/AlertModalViewController.h"
#include "ui/permissions/PermissionsInstaller.h"

namespace Tavro {

namespace {

using Sandbox::DevicePermissions;
using State = GameState;

class GameStateManagerTest : public StageTest {
protected:
    GameStateManagerTest()
    {
        // The signals are declared before the installers run and the container starts, so they
        // exist by the time anything subscribes or fires.
        Bus().AddSignalDeclaration<ApplicationFocusDidChangeSignal>();
        Bus().AddSignalDeclaration<PermissionsDidChangeSignal>();
        Bus().AddSignalDeclaration<GameStateWillChangeSignal>();
        Container& container = GetContainer();
        Content::Load<PermissionsInstaller>("core/Permissions")->InstallBindings(container);
        container.Install<GameStateManagerInstaller>();
        container.BindInstance(CreateComponent<CoroutineRunner>());
        CreateComponent<ApplicationFocusManager>();
        StartContainer();
        m_changes = &GetContainer().Create<SignalRecorder<GameStateWillChangeSignal>>()->signals;
        m_resets = &GetContainer().Create<SignalRecorder<GameStateDidHardResetSignal>>()->signals;
        // With the permission granted, a request for the map goes through at once; the permission
        // test takes it away again.
        GetDevice().Permissions().SetGranted(DevicePermissions::FINE_LOCATION, true);
    }

    static IGameStateManager& States() { return *Resolve<IGameStateManager>(); }

    /// Each will-change signal since the last call, as the current and the previous state.
    std::vector<std::pair<State, State>> Changes()
    {
        std::vector<std::pair<State, State>> changes;
        // The exchange empties the record, so a later call does not repeat old changes.
        for (const auto& change : std::exchange(*m_changes, {}))
            changes.emplace_back(change.CurrentState, change.PreviousState);
        return changes;
    }

    std::vector<GameStateWillChangeSignal>* m_changes = nullptr;
    std::vector<GameStateDidHardResetSignal>* m_resets = nullptr;
};

TEST_F(GameStateManagerTest, TheTutorialTurnsTheMapAfterACombatIntoItsOwnMap)
{
    Resolve<Sandbox::UiStage>()->isInTutorial = true;
    // The first Map follows Authentication and stays Map; the second follows Combat and becomes
    // FTUEMap.
    for (const State state : {State::Authentication, State::Map, State::Combat, State::Map})
        States().SetState(state);
    EXPECT_EQ(States().CurrentState(), State::FTUEMap);
    States().RevertToPreviousState();
    EXPECT_EQ(States().CurrentState(), State::Combat);
    // A revert swaps the current and previous states, so a second one leads back to FTUEMap
    // instead of further into the past.
    States().RevertToPreviousState();
    EXPECT_EQ(States().CurrentState(), State::FTUEMap);
    EXPECT_THAT(Changes(),
                testing::ElementsAre(std::pair(State::Authentication, State::None),
                                     std::pair(State::Map, State::Authentication), std::pair(State::Combat, State::Map),
                                     std::pair(State::FTUEMap, State::Combat), std::pair(State::Combat, State::FTUEMap),
                                     std::pair(State::FTUEMap, State::Combat)));

    // The state in force is announced again; while the tutorial runs, a reset leaves the state to it.
    States().SetState(State::FTUEMap);
    States().ResetToMap();
    // The single pair comes from setting the state again, with Combat still as the previous state.
    // The reset adds no change, just its own signal.
    EXPECT_THAT(Changes(), testing::ElementsAre(std::pair(State::FTUEMap, State::Combat)));
    ASSERT_EQ(m_resets->size(), 1u);
    EXPECT_EQ(m_resets->at(0).CurrentState, State::FTUEMap);
    EXPECT_EQ(m_resets->at(0).PreviousState, State::Map);
}

TEST_F(GameStateManagerTest, TheMapWaitsForTheLocationAnswerButNotForItsGrant)
{
    GetDevice().Permissions().SetGranted(DevicePermissions::FINE_LOCATION, false);
    GetDevice().Permissions().SetAnswer(DevicePermissions::FINE_LOCATION, DevicePermissions::Answer::Deny);
    States().SetState(State::Map);
    RunSeconds(FADE_SECONDS);
    // The request is pending and not refused: the state stays None until the alerts are answered.
    EXPECT_EQ(States().CurrentState(), State::None);

    // Refused twice, the required alert is the last.
    for (int alert = 0; alert < 3; ++alert) {
        const auto alerts = Window().GetComponentsInChildren<AlertModalViewController>();
        // The alerts come one at a time, and the check also keeps back() below from reading an
        // empty list.
        ASSERT_EQ(alerts.size(), 1u) << alert;
        Tap(*alerts.back(), "DangerousConfirm");
        RunSeconds(1);
    }
    // The permission was denied throughout, yet the map is entered, with a single change from
    // None.
    EXPECT_EQ(States().CurrentState(), State::Map);
    EXPECT_THAT(Changes(), testing::ElementsAre(std::pair(State::Map, State::None)));
}

} // namespace
} // namespace Tavro
