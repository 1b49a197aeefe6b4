/*
 * Works out from an ordered list of tutorials and the player's record whether the first-time
 * experience still runs, and starts it by switching the game state to its map. The list's last
 * entry alone decides when it is over.
 */
#include "account/ftue/FTUEManager.h"

#include "account/ftue/IPostFtueCombatCharacterManager.h"

#include "account/player/IPlayerManager.h"
#include "core/options/GameOptions.h"
#include "core/state/IGameStateManager.h"
#include "engine/reflect/TypeBuilder.h"
#include "telemetry/ITelemetryManager.h"

namespace Tavro {

void FTUEManager::Describe(TypeBuilder<FTUEManager>& type)
{
    // The two optional dependencies may be null, so their uses are guarded; the other three are
    // used unchecked.
    type.Field<&FTUEManager::m_ftueTutorials>()
        .Inject(&FTUEManager::m_playerManager)
        .Inject(&FTUEManager::m_gameStateManager)
        .Inject(&FTUEManager::m_gameOptions)
        .Inject(&FTUEManager::m_telemetryManager, Optional)
        .Inject(&FTUEManager::m_postFtueCombatManager, Optional);
}

bool FTUEManager::FTUEIsActive() const
{
    // With tutorials A, B and C, completing C ends the experience even if A was never recorded.
    // The option can switch it off as well.
    return !m_playerManager->HasCompletedTutorial(LastTutorial()) && m_gameOptions->CurrentOptions().FTUEEnabled;
}

bool FTUEManager::PostFtueCombatTutorialIsActive() const
{
    return m_postFtueCombatManager && m_postFtueCombatManager->PostFtueCombatTutorialsAreActive();
}

PlayerTutorialType FTUEManager::LastTutorial() const
{
    return m_ftueTutorials.empty() ? PlayerTutorialType::None : m_ftueTutorials.back();
}

PlayerTutorialType FTUEManager::CurrentTutorial() const
{
    return m_currentTutorialIndex < m_ftueTutorials.size() ? m_ftueTutorials[m_currentTutorialIndex]
                                                           : PlayerTutorialType::None;
}

void FTUEManager::InitializeFTUE()
{
    if (!FTUEIsActive())
        return;
    // Rewound before the state changes, so that whatever the new state starts already finds the
    // first tutorial.
    m_currentTutorialIndex = 0;
    if (m_telemetryManager)
        m_telemetryManager->FTUETutorialsInitializeTriggered();
    LoadFtueMap();
}

// Called directly, it skips the check for an active experience and keeps the current index.
void FTUEManager::LoadFtueMap()
{
    m_gameStateManager->SetState(GameState::FTUEMap);
}

} // namespace Tavro
