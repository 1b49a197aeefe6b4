#include "raid/results/RaidVictoryViewController.h"

#include "combat/service/CombatServiceResults.h"
#include "core/localization/StringExtensions.h"
#include "core/rpc/ServerTime.h"
#include "engine/reflect/TypeBuilder.h"
#include "raid/flow/RaidManager.h"
#include "raid/lobby/RaidLobbyViewController.h"
#include "raid/widgets/RaidLevelsView.h"
#include "signals/SignalBus.h"
#include "signals/UISignals.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UITextView.h"
#include "ui/views/Spinner.h"
#include "ui/views/TimerView.h"

namespace Tavro {

using Self = RaidVictoryViewController;

void RaidVictoryViewController::Describe(TypeBuilder<RaidVictoryViewController>& type)
{
    type.Field<&Self::m_levelCompleteID>(Optional)
        .Field<&Self::m_nextLevelCountdownID>(Optional)
        .Field<&Self::m_failedEnterRaidTextID>(Optional)
        .Field<&Self::m_nextLevelStartTimeOffsetMilliseconds>(Optional)
        .Field<&Self::m_timerView>()
        .Field<&Self::m_levelCompleteText>()
        .Field<&Self::m_nextLevelCountdownText>()
        .Field<&Self::m_raidLevelsView>()
        .Field<&Self::m_continueButton>()
        .Field<&Self::m_spinner>()
        .Inject(&Self::m_raidManager)
        .Method<&Self::OnContinueTapped>();
}

void RaidVictoryViewController::Prepare(DateTime nextLevelStartTime)
{
    m_nextLevelStartTime = nextLevelStartTime;
    m_lobbyButtonDisabledTime =
        nextLevelStartTime - Duration::FromMilliseconds(static_cast<double>(m_nextLevelStartTimeOffsetMilliseconds));
}

void RaidVictoryViewController::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    m_continueButton->OnTap() += {this, &Self::OnContinueTapped};
}

void RaidVictoryViewController::ViewWillUnload()
{
    UIViewController::ViewWillUnload();
    m_continueButton->OnTap() -= {this, &Self::OnContinueTapped};
}

void RaidVictoryViewController::ConfigureViews()
{
    const int32_t current = m_raidManager->CurrentEnemyIndex();
    if (const auto& metadata = m_raidManager->RaidMetadata())
        m_raidLevelsView->Set(*metadata, current);
    m_timerView->Configure(m_nextLevelStartTime);
    // Floors are counted from 1 on screen: the one just won, then the next.
    m_levelCompleteText->SetText(Localized(m_levelCompleteID, {std::to_string(current + 1)}));
    m_nextLevelCountdownText->SetText(Localized(m_nextLevelCountdownID, {std::to_string(current + 2)}));
}

void RaidVictoryViewController::OnUpdate()
{
    if (!m_canStartNextFloor)
        return;
    const DateTime now = ServerTime::UTCNow();
    if (now >= m_nextLevelStartTime) {
        m_canStartNextFloor = false;
        StartNextFloor();
    } else if (now >= m_lobbyButtonDisabledTime) {
        m_continueButton->SetInteractable(false);
    }
}

void RaidVictoryViewController::StartNextFloor()
{
    m_spinner->Show();
    m_raidManager->StartNextFloor({this, &Self::OnNextFloorStarted});
}

void RaidVictoryViewController::OnNextFloorStarted(const StartCombatResult& result)
{
    if (result.DidSucceed()) {
        Dismiss();
        return;
    }
    m_signalBus->Fire(ShowUIToastSignal{.Message = Localized(m_failedEnterRaidTextID), .Type = UIToastType::Error});
    m_spinner->Hide();
}

void RaidVictoryViewController::OnContinueTapped()
{
    m_continueButton->SetInteractable(false);
    // From here the lobby starts the floor.
    m_canStartNextFloor = false;
    const DateTime start = m_nextLevelStartTime;
    Present<InterstitialRaidLobbyViewController>(true,
                                                 {this, [this, start](InterstitialRaidLobbyViewController& lobby) {
                                                      lobby.SetParentViewController(this);
                                                      lobby.Prepare(start);
                                                  }});
}

} // namespace Tavro
