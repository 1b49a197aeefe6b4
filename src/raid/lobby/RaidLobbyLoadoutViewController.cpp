/*
 * Shows a robot's loadout with a countdown to the lobby's start, and hands the confirmed robot to
 * the lobby. Prepare stores a function rather than a time; ConfigureViews asks it once and
 * OnUpdate asks it again on each update, touching the timer only when the answer differs from
 * m_startTime. Confirming sends the robot through the matchmaking manager, then tells the opener
 * through the callback.
 */
#include "raid/lobby/RaidLobbyLoadoutViewController.h"

#include "engine/reflect/TypeBuilder.h"
#include "raid/api/matchmaking/IMatchmakingManager.h"
#include "raid/matchmaking/MatchmakingResults.h"
#include "ui/views/TimerView.h"

namespace Tavro {

using Self = RaidLobbyLoadoutViewController;

void RaidLobbyLoadoutViewController::Describe(TypeBuilder<RaidLobbyLoadoutViewController>& type)
{
    type.Field<&Self::m_countdownTimer>().Inject(&Self::m_matchmakingManager);
}

void RaidLobbyLoadoutViewController::Prepare(LobbyStartTimeFunc getLobbyStartTimeFunc,
                                             Protos::Common::Character initialCharacter,
                                             Callback<void(Protos::Common::Character)> onLoadoutChanged)
{
    m_getLobbyStartTimeFunc = std::move(getLobbyStartTimeFunc);
    m_onLoadoutChanged = std::move(onLoadoutChanged);
    CharacterLoadoutViewControllerBase::Prepare(initialCharacter);
}

void RaidLobbyLoadoutViewController::ConfigureViews()
{
    CharacterLoadoutViewControllerBase::ConfigureViews();
    m_startTime = m_getLobbyStartTimeFunc ? m_getLobbyStartTimeFunc() : std::nullopt;
    if (m_startTime)
        ShowCountdown(*m_startTime);
    else
        m_countdownTimer->SetHidden(true);
}

void RaidLobbyLoadoutViewController::OnUpdate()
{
    // An empty function counts as no start time. Going from 12:00 to 12:05 reconfigures the timer,
    // from 12:05 to none hides it.
    const std::optional<DateTime> startTime = m_getLobbyStartTimeFunc ? m_getLobbyStartTimeFunc() : std::nullopt;
    // The lobby sets its start, moves it or drops it while the player looks at the robot.
    if (startTime != m_startTime) {
        if (startTime)
            ShowCountdown(*startTime);
        else
            m_countdownTimer->SetHidden(true);
    }
    m_startTime = startTime;
}

void RaidLobbyLoadoutViewController::ShowCountdown(DateTime startTime)
{
    m_countdownTimer->Configure(startTime);
    if (m_countdownTimer->Hidden())
        m_countdownTimer->SetHidden(false);
}

void RaidLobbyLoadoutViewController::OnConfirmLoadout()
{
    CharacterLoadoutViewControllerBase::OnConfirmLoadout();
    // While Character is empty nothing is sent or reported, and the screen just closes.
    if (Character) {
        m_matchmakingManager->SetLobbyCharacter(*Character, {});
        if (m_onLoadoutChanged)
            m_onLoadoutChanged(*Character);
    }
    Dismiss();
}

} // namespace Tavro
