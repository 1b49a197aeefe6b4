/*
 * Plays the move from a won floor to the next enemy while a countdown runs. Prepare hands the
 * start time to both the timer view and the base class, which starts the floor. ConfigureViews
 * fills the two enemy lists and launches the timed animation, which runs apart from that
 * countdown.
 */
#include "raid/results/RaidLevelTransitionViewController.h"

#include "engine/animation/Animator.h"
#include "engine/reflect/TypeBuilder.h"
#include "raid/flow/RaidManager.h"
#include "ui/screens/UIWindow.h"
#include "ui/views/TimerView.h"
#include "widgets/raid/RaidCharacterScrollView.h"
#include "widgets/raid/RaidLevelScrollView.h"

namespace Tavro {

using Self = RaidLevelTransitionViewController;

void RaidLevelTransitionViewController::Describe(TypeBuilder<RaidLevelTransitionViewController>& type)
{
    // The optional values fall back to the defaults in the header, such as 1 second for each wait.
    // The raid manager is not listed because the base class injects it.
    type.Field<&Self::m_preTransitionWaitTimeSeconds>(Optional)
        .Field<&Self::m_stampWaitTimeSeconds>(Optional)
        .Field<&Self::m_scrollTimeSeconds>(Optional)
        .Field<&Self::m_scrollEaseType>(Optional)
        .Field<&Self::m_upNextTrigger>(Optional)
        .Field<&Self::m_lobbyButtonDisableOffsetSeconds>(Optional)
        .Field<&Self::m_levelsView>()
        .Field<&Self::m_enemyScrollView>()
        .Field<&Self::m_timerView>()
        .Field<&Self::m_animator>(Optional);
}

void RaidLevelTransitionViewController::Prepare(DateTime nextLevelStartTime)
{
    m_timerView->Configure(nextLevelStartTime);
    // With the default offset of 0.5 seconds, a start at 12:00:10 disables the lobby button at
    // 12:00:09.5.
    SetNextLevelStartTime(nextLevelStartTime, Duration::FromSeconds(m_lobbyButtonDisableOffsetSeconds));
}

void RaidLevelTransitionViewController::ConfigureViews()
{
    const auto& metadata = m_raidManager->RaidMetadata();
    // Without metadata there are no enemies to list, so the animation is not started either.
    if (!metadata)
        return;
    const int32_t current = m_raidManager->CurrentEnemyIndex();
    m_enemyScrollView->Configure(metadata->Enemies, current);
    m_levelsView->Configure(metadata->Enemies, current);
    StartRoutine(PlayTransition());
}

Routine RaidLevelTransitionViewController::PlayTransition()
{
    // Read once before the first wait, so that the stamp and the scroll refer to the same floor
    // even if the manager's index changes meanwhile. With index 2, cell 2 is marked finished and
    // cell 3 is selected.
    const int32_t current = m_raidManager->CurrentEnemyIndex();
    co_await WaitRealSeconds(m_preTransitionWaitTimeSeconds);
    m_enemyScrollView->SetLevelFinished(current);
    co_await WaitRealSeconds(m_stampWaitTimeSeconds);
    m_enemyScrollView->SelectCell(current + 1, m_scrollTimeSeconds, m_scrollEaseType);
    // Waits as long as the scroll takes, so the trigger fires when the next enemy is in place.
    co_await WaitRealSeconds(m_scrollTimeSeconds);
    if (m_animator)
        SetTrigger(*m_animator, m_upNextTrigger);
}

} // namespace Tavro
