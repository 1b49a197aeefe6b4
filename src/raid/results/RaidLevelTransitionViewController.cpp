#include "raid/results/RaidLevelTransitionViewController.h"

#include "combat/service/CombatServiceResults.h"
#include "core/localization/StringExtensions.h"
#include "core/rpc/ServerTime.h"
#include "engine/animation/Animator.h"
#include "engine/reflect/TypeBuilder.h"
#include "raid/flow/RaidManager.h"
#include "raid/lobby/RaidLobbyViewController.h"
#include "raid/widgets/RaidCharacterScrollView.h"
#include "raid/widgets/RaidLevelScrollView.h"
#include "signals/SignalBus.h"
#include "signals/UISignals.h"
#include "ui/controls/UIButton.h"
#include "ui/screens/UIWindow.h"
#include "ui/views/Spinner.h"
#include "ui/views/TimerView.h"

namespace Tavro {

using Self = RaidLevelTransitionViewController;

void RaidLevelTransitionViewController::Describe(TypeBuilder<RaidLevelTransitionViewController>& type)
{
    type.Field<&Self::m_preTransitionWaitTimeSeconds>(Optional)
        .Field<&Self::m_stampWaitTimeSeconds>(Optional)
        .Field<&Self::m_scrollTimeSeconds>(Optional)
        .Field<&Self::m_scrollEaseType>(Optional)
        .Field<&Self::m_upNextTrigger>(Optional)
        .Field<&Self::m_lobbyButtonDisableOffsetSeconds>(Optional)
        .Field<&Self::m_failedEnterRaidTextID>(Optional)
        .Field<&Self::m_levelsView>()
        .Field<&Self::m_enemyScrollView>()
        .Field<&Self::m_timerView>()
        .Field<&Self::m_animator>(Optional)
        .Field<&Self::m_continueButton>(Optional)
        .Field<&Self::m_spinner>()
        .Inject(&Self::m_raidManager)
        .Method<&Self::OnContinueTapped>();
}

void RaidLevelTransitionViewController::Prepare(DateTime nextLevelStartTime)
{
    m_timerView->Configure(nextLevelStartTime);
    m_nextLevelStartTime = nextLevelStartTime;
    m_lobbyButtonDisabledTime = nextLevelStartTime - Duration::FromSeconds(m_lobbyButtonDisableOffsetSeconds);
}

void RaidLevelTransitionViewController::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    if (m_continueButton)
        m_continueButton->OnTap() += {this, &Self::OnContinueTapped};
}

void RaidLevelTransitionViewController::ViewWillUnload()
{
    UIViewController::ViewWillUnload();
    if (m_continueButton)
        m_continueButton->OnTap() -= {this, &Self::OnContinueTapped};
}

void RaidLevelTransitionViewController::ConfigureViews()
{
    const auto& metadata = m_raidManager->RaidMetadata();
    if (!metadata)
        return;
    const int32_t current = m_raidManager->CurrentEnemyIndex();
    m_enemyScrollView->Configure(metadata->Enemies, current);
    m_levelsView->Configure(metadata->Enemies, current);
    StartRoutine(PlayTransition());
}

Routine RaidLevelTransitionViewController::PlayTransition()
{
    const int32_t current = m_raidManager->CurrentEnemyIndex();
    co_await WaitRealSeconds(m_preTransitionWaitTimeSeconds);
    m_enemyScrollView->SetLevelFinished(current);
    co_await WaitRealSeconds(m_stampWaitTimeSeconds);
    m_enemyScrollView->SelectCell(current + 1, m_scrollTimeSeconds, m_scrollEaseType);
    co_await WaitRealSeconds(m_scrollTimeSeconds);
    if (m_animator)
        SetTrigger(*m_animator, m_upNextTrigger);
}

void RaidLevelTransitionViewController::OnUpdate()
{
    if (!m_canStartNextFloor)
        return;
    const DateTime now = ServerTime::UTCNow();
    if (now >= m_nextLevelStartTime) {
        m_canStartNextFloor = false;
        StartNextFloor();
    } else if (now >= m_lobbyButtonDisabledTime && m_continueButton) {
        m_continueButton->SetInteractable(false);
    }
}

void RaidLevelTransitionViewController::StartNextFloor()
{
    m_spinner->Show();
    m_raidManager->StartNextFloor({this, &Self::OnNextFloorStarted});
}

void RaidLevelTransitionViewController::OnNextFloorStarted(const StartCombatResult& result)
{
    if (result.DidSucceed()) {
        Dismiss();
        return;
    }
    m_signalBus->Fire(ShowUIToastSignal{.Message = Localized(m_failedEnterRaidTextID), .Type = UIToastType::Error});
    m_spinner->Hide();
}

void RaidLevelTransitionViewController::OnContinueTapped()
{
    if (m_continueButton)
        m_continueButton->SetInteractable(false);
    m_canStartNextFloor = false;
    const DateTime start = m_nextLevelStartTime;
    Present<InterstitialRaidLobbyViewController>(true,
                                                 {this, [this, start](InterstitialRaidLobbyViewController& lobby) {
                                                      lobby.SetParentViewController(this);
                                                      lobby.Prepare(start);
                                                  }});
}

} // namespace Tavro
