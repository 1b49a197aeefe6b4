/*
 * Defines what each state of the fight does when it is entered or left. Initialize prepares input
 * and moves straight on to AR set-up, host set-up and combat present their screens, and win and
 * lose share one path that fetches rewards and then shows them. Leave ends the player's part in
 * the fight and hands over to the game's wider state manager. The states hold no progress of their
 * own and work through injected services.
 */
#include "ar/vivur/CombinerGameStates.h"

#include "ar/api/placement/IARHitTestController.h"
#include "ar/api/vivur/ICombinerSessionManager.h"
#include "ar/vivur/CombinerCombatResults.h"
#include "ar/vivur/hud/CombinerCombatViewController.h"
#include "ar/vivur/screens/CombinerCombatTurretPlacementViewController.h"
#include "ar/vivur/screens/CombinerResultsViewController.h"
#include "ar/vivur/space/ARGroundPlaneInput.h"
#include "core/api/state/GameState.h"
#include "core/api/state/IGameStateManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "ui/screens/UIWindow.h"

namespace Tavro {

using Protos::Vivur::VivurCombatResult;

void InitializeCombinerGameState::Describe(TypeBuilder<InitializeCombinerGameState>& type)
{
    // The hit test controller and ground plane input may be absent, hence the null checks on
    // entering; the state manager is required.
    type.Inject(&InitializeCombinerGameState::m_hitTestController, Optional)
        .Inject(&InitializeCombinerGameState::m_groundPlaneInput, Optional)
        .Inject(&InitializeCombinerGameState::m_stateManager);
}

void InitializeCombinerGameState::OnEnter()
{
    if (m_hitTestController)
        m_hitTestController->Toggle(false);
    if (m_groundPlaneInput)
        m_groundPlaneInput->Initialize();
    // This runs inside the manager's own change, so the request is queued and ARSetup is entered
    // only after Initialize has finished and been announced.
    m_stateManager->SetState(CombinerGameState::ARSetup);
}

void ARSetupCombinerGameState::Describe(TypeBuilder<ARSetupCombinerGameState>& type)
{
    type.NoMembers();
}

void InCombatCombinerGameState::Describe(TypeBuilder<InCombatCombinerGameState>& type)
{
    type.Inject(&InCombatCombinerGameState::m_uiWindow);
}

void InCombatCombinerGameState::OnEnter()
{
    m_uiWindow->Present<CombinerCombatViewController>(true);
}

void HostCombatSetupCombinerGameState::Describe(TypeBuilder<HostCombatSetupCombinerGameState>& type)
{
    type.Inject(&HostCombatSetupCombinerGameState::m_hitTestController, Optional)
        .Inject(&HostCombatSetupCombinerGameState::m_uiWindow);
}

void HostCombatSetupCombinerGameState::OnEnter()
{
    // Hit tests are switched on for the length of this state only; leaving it switches them off
    // again.
    if (m_hitTestController)
        m_hitTestController->Toggle(true);
    m_uiWindow->Present<CombinerCombatTurretPlacementViewController>(false);
}

void HostCombatSetupCombinerGameState::OnExit()
{
    if (m_hitTestController)
        m_hitTestController->Toggle(false);
}

void CombinerResultGameState::OnEnter()
{
    // Asks the subclass for the outcome; all else is the same for a win and a loss.
    const VivurCombatResult result = Result();
    m_sessionManager->GetRewards({this, [this, result](const GetVivurCombatRewardsResult& reply) {
                                      // Rewards are copied out of the reply because the screen's
                                      // prepare callback captures them by value and may run after
                                      // the reply reference has gone.
                                      const auto rewards = reply.Rewards;
                                      m_uiWindow->Present<CombinerResultsViewController>(
                                          true, {this, [result, rewards](CombinerResultsViewController& screen) {
                                                     screen.Prepare(result, rewards);
                                                 }});
                                  }});
}

void WinCombinerGameState::Describe(TypeBuilder<WinCombinerGameState>& type)
{
    // Both members belong to the shared base, which has no description of its own, so each
    // concrete result state must inject them; the base uses them without a null check.
    type.Inject(&WinCombinerGameState::m_sessionManager).Inject(&WinCombinerGameState::m_uiWindow);
}

VivurCombatResult WinCombinerGameState::Result() const
{
    return VivurCombatResult::VIVUR_COMBAT_RESULT_WIN;
}

void LoseCombinerGameState::Describe(TypeBuilder<LoseCombinerGameState>& type)
{
    type.Inject(&LoseCombinerGameState::m_sessionManager).Inject(&LoseCombinerGameState::m_uiWindow);
}

VivurCombatResult LoseCombinerGameState::Result() const
{
    return VivurCombatResult::VIVUR_COMBAT_RESULT_LOSE;
}

void LeaveCombinerGameState::Describe(TypeBuilder<LeaveCombinerGameState>& type)
{
    type.Inject(&LeaveCombinerGameState::m_sessionManager).Inject(&LeaveCombinerGameState::m_gameStateManager);
}

void LeaveCombinerGameState::OnEnter()
{
    m_sessionManager->LeaveCombat();
    // This is the game's state manager, not the fight's: it takes the player to the map, after the
    // session has been told to leave.
    m_gameStateManager->SetState(GameState::Map);
}

} // namespace Tavro
