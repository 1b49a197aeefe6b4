/*
 * Lets the player type a lobby code on a keypad and join the private lobby it names. Prepare
 * supplies the character, map object and raid data, each tap on a keypad cell adds a value to the
 * code, and the join button is enabled only while the code has its full length. The join goes
 * through the matchmaking manager, and its result leads to the raid lobby screen, an alert or an
 * error toast.
 */
#include "raid/preraid/JoinPrivateLobbyViewController.h"

#include "core/localization/StringExtensions.h"
#include "engine/base/Enum.h"
#include "engine/reflect/TypeBuilder.h"
#include "protocol/matchmaking/MatchmakingRpc.h"
#include "raid/api/matchmaking/ILobby.h"
#include "raid/lobby/RaidLobbyViewController.h"
#include "raid/matchmaking/MatchmakingManager.h"
#include "raid/matchmaking/MatchmakingResults.h"
#include "raid/widgets/LobbyCodeUIView.h"
#include "signals/SignalBus.h"
#include "signals/UISignals.h"
#include "ui/controls/UIButton.h"
#include "ui/modals/AlertModalViewController.h"
#include "ui/screens/UIWindow.h"

namespace Tavro {

using Self = JoinPrivateLobbyViewController;

void JoinPrivateLobbyViewController::Describe(TypeBuilder<JoinPrivateLobbyViewController>& type)
{
    type.Field<&Self::m_codeDisplayCells>()
        .Field<&Self::m_codeEntryCells>()
        .Field<&Self::m_enterLobbyButton>()
        .Field<&Self::m_lobbyNotFoundAlertTitleID>(Optional)
        .Field<&Self::m_lobbyNotFoundAlertDescID>(Optional)
        .Inject(&Self::m_matchmakingManager)
        .Method<&Self::OnJoinLobbyTapped>();
}

// Call this before the player can join: the character and map object go into the join request, and
// the raid data is handed to the lobby screen on success.
void JoinPrivateLobbyViewController::Prepare(Protos::Common::Character playerCharacter, const MapObjectInfo& poiInfo,
                                             const MapRaidData& raidData)
{
    m_playerCharacter = playerCharacter;
    m_poiInfo = poiInfo;
    m_raidData = raidData;
}

void JoinPrivateLobbyViewController::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    m_enterLobbyButton->OnTap() += {this, &Self::OnJoinLobbyTapped};
}

void JoinPrivateLobbyViewController::ViewWillUnload()
{
    UIViewController::ViewWillUnload();
    // Must name the same object and method as the subscription in ViewWillLoad, or the handler
    // stays attached.
    m_enterLobbyButton->OnTap() -= {this, &Self::OnJoinLobbyTapped};
}

void JoinPrivateLobbyViewController::ConfigureViews()
{
    m_enterLobbyButton->SetInteractable(false);
    for (size_t index = 0; index < m_codeEntryCells.size(); ++index) {
        // Empty slots are skipped, but still count towards the index, so the cells after a gap
        // keep their own numbers.
        if (!m_codeEntryCells[index])
            continue;
        m_codeEntryCells[index]->Configure(static_cast<int32_t>(index));
        m_codeEntryCells[index]->OnTap += {this, &Self::OnCodeCellTapped};
    }
}

void JoinPrivateLobbyViewController::OnCodeCellTapped(int32_t value)
{
    m_lobbyIDValues.Enqueue(value);
    // Redraws the code from its first value on every tap, so the display follows the queue's
    // contents and not just the newest value.
    size_t index = 0;
    for (const int32_t typed : m_lobbyIDValues) {
        // Values beyond the last display cell, or at an empty slot, aren't shown, but they remain
        // part of the code.
        if (index < m_codeDisplayCells.size() && m_codeDisplayCells[index])
            m_codeDisplayCells[index]->Configure(typed);
        // Outside the check, so that a missing cell doesn't shift later values to the left.
        ++index;
    }
    m_enterLobbyButton->SetInteractable(m_lobbyIDValues.Count() == c_lobbyIDLength);
}

void JoinPrivateLobbyViewController::OnJoinLobbyTapped()
{
    // Keeps a second tap from sending another join while this one is pending; OnJoined enables the
    // button again.
    m_enterLobbyButton->SetInteractable(false);
    LobbyID code;
    // Order matters: the values go into the code as they were typed.
    for (const int32_t value : m_lobbyIDValues)
        code.Values.push_back(value);
    m_matchmakingManager->JoinPrivateLobby(m_playerCharacter, m_poiInfo, code, {this, &Self::OnJoined});
}

void JoinPrivateLobbyViewController::OnJoined(const JoinLobbyResult& result)
{
    using Result = Protos::Matchmaking::JoinLobbyOutProto_Result;
    if (result.DidSucceed()) {
        PresentRaidLobby(*this, ParentViewController(), result.Lobby, m_raidData);
    } else if (result.Result == Result::ERROR_EXISTING_LOBBY_NOT_FOUND) {
        // Over the keypad, which would otherwise stand in front of the notice and take its taps.
        Present<AlertModalViewController>(
            true, AlertModalViewController::With({.Title = Localized(m_lobbyNotFoundAlertTitleID),
                                                  .Description = Localized(m_lobbyNotFoundAlertDescID),
                                                  .HideConfirmButton = true,
                                                  .CancelButtonText = Localized("ID_OK")}));
    } else {
        // Other failures show the name of the result value itself, which is not localized.
        m_signalBus->Fire(
            ShowUIToastSignal{.Message = std::string(Engine::EnumName(result.Result)), .Type = UIToastType::Error});
    }
    // Reached on every outcome, so the player can try the same code again after a failure.
    m_enterLobbyButton->SetInteractable(m_lobbyIDValues.Count() == c_lobbyIDLength);
}

} // namespace Tavro
