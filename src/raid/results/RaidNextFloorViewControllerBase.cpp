/*
 * Starts the next raid floor when server time reaches a set moment, or hands that task to a lobby
 * screen. A derived class supplies the moment through SetNextLevelStartTime, and OnUpdate compares
 * it with the clock on each call. One flag, m_canStartNextFloor, decides who starts the floor: it
 * is cleared either when this screen sends the request or when the player goes to the lobby.
 */
#include "raid/results/RaidNextFloorViewControllerBase.h"

#include "combat/api/service/CombatServiceResults.h"
#include "core/api/rpc/ServerTime.h"
#include "core/localization/StringExtensions.h"
#include "engine/reflect/TypeBuilder.h"
#include "raid/flow/RaidManager.h"
#include "raid/lobby/RaidLobbyViewController.h"
#include "signals/SignalBus.h"
#include "signals/UISignals.h"
#include "ui/controls/UIButton.h"
#include "ui/views/Spinner.h"

namespace Tavro {

using Self = RaidNextFloorViewControllerBase;

void RaidNextFloorViewControllerBase::Describe(TypeBuilder<RaidNextFloorViewControllerBase>& type)
{
    type.Field<&Self::m_failedEnterRaidTextID>(Optional)
        .Field<&Self::m_continueButton>(Optional)
        .Field<&Self::m_spinner>()
        .Inject(&Self::m_raidManager)
        .Method<&Self::OnContinueTapped>();
}

void RaidNextFloorViewControllerBase::SetNextLevelStartTime(DateTime nextLevelStartTime, Duration lobbyButtonLeadTime)
{
    m_nextLevelStartTime = nextLevelStartTime;
    // A start at 12:00:30 with a lead of 2 seconds gives 12:00:28 as the time from which the
    // button is disabled.
    m_lobbyButtonDisabledTime = nextLevelStartTime - lobbyButtonLeadTime;
}

void RaidNextFloorViewControllerBase::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    if (m_continueButton)
        m_continueButton->OnTap() += {this, &Self::OnContinueTapped};
}

void RaidNextFloorViewControllerBase::ViewWillUnload()
{
    UIViewController::ViewWillUnload();
    if (m_continueButton)
        m_continueButton->OnTap() -= {this, &Self::OnContinueTapped};
}

void RaidNextFloorViewControllerBase::OnUpdate()
{
    if (!m_canStartNextFloor)
        return;
    // Server time is used because the start time is compared with it directly; a device clock that
    // is off would start the floor early or late.
    const DateTime now = ServerTime::UTCNow();
    if (now >= m_nextLevelStartTime) {
        // Cleared before the request, since OnUpdate keeps running while the answer is pending and
        // would otherwise send another request on each call.
        m_canStartNextFloor = false;
        StartNextFloor();
    } else if (now >= m_lobbyButtonDisabledTime && m_continueButton) {
        m_continueButton->SetInteractable(false);
    }
}

void RaidNextFloorViewControllerBase::StartNextFloor()
{
    m_spinner->Show();
    m_raidManager->StartNextFloor({this, &Self::OnNextFloorStarted});
}

void RaidNextFloorViewControllerBase::OnNextFloorStarted(const StartCombatResult& result)
{
    if (result.DidSucceed()) {
        Dismiss();
        return;
    }
    // On failure the screen stays open: the player sees the toast, and the spinner shown by
    // StartNextFloor is hidden again.
    m_signalBus->Fire(ShowUIToastSignal{.Message = Localized(m_failedEnterRaidTextID), .Type = UIToastType::Error});
    m_spinner->Hide();
}

void RaidNextFloorViewControllerBase::OnContinueTapped()
{
    // OnContinueTapped is public and the button is optional, so this can be reached without a
    // button.
    if (m_continueButton)
        m_continueButton->SetInteractable(false);
    // From here the lobby starts the floor.
    m_canStartNextFloor = false;
    const DateTime start = m_nextLevelStartTime;
    // The lobby gets the same start time as this screen, so going there does not shift the start.
    // The parent is set before Prepare runs.
    Present<InterstitialRaidLobbyViewController>(true,
                                                 {this, [this, start](InterstitialRaidLobbyViewController& lobby) {
                                                      lobby.SetParentViewController(this);
                                                      lobby.Prepare(start);
                                                  }});
}

} // namespace Tavro
