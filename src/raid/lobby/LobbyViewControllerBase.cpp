/*
 * Keeps a lobby screen in step with an ILobby that can come from Prepare, a poll, a signal or the
 * reply to a request. Apart from Prepare, these paths meet in UpdateLobby, which swaps the lobby,
 * tells the derived screen, refreshes the cells and then hands them new emotes. OnUpdate drives
 * the polling and watches the start and expiry times, calling the derived screen's hooks. Prepare
 * has to run before ConfigureViews, which leaves the player cells, the code and the public button
 * as they are when there is no lobby.
 */
#include "raid/lobby/LobbyViewControllerBase.h"

#include "account/api/player/IPlayerManager.h"
#include "core/api/config/gates/IGlobalGameFeatureGateSettings.h"
#include "core/api/rpc/ServerTime.h"
#include "core/localization/StringExtensions.h"
#include "engine/base/Enum.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "protocol/emote/Emote.h"
#include "protocol/matchmaking/MatchmakingRpc.h"
#include "raid/api/matchmaking/ILobby.h"
#include "raid/lobby/LobbyPlayerInviteViewController.h"
#include "raid/matchmaking/MatchmakingManager.h"
#include "raid/matchmaking/MatchmakingResults.h"
#include "raid/widgets/LobbyCodeUIView.h"
#include "signals/SignalBus.h"
#include "signals/UISignals.h"
#include "ui/controls/UIButton.h"
#include "ui/kit/UITextView.h"
#include "ui/modals/AlertModalViewController.h"
#include "ui/screens/UIViewFactory.h"
#include "ui/screens/UIWindow.h"
#include "ui/views/TimerView.h"

namespace Tavro {

using Self = LobbyViewControllerBase;

void LobbyViewControllerBase::Describe(TypeBuilder<LobbyViewControllerBase>& type)
{
    type.Field<&Self::m_getLobbyFrequencySeconds>(Optional)
        .Field<&Self::m_listRootRectTransform>()
        .Field<&Self::m_countdownTimer>()
        .Field<&Self::m_playerCountTextView>()
        .Field<&Self::m_playerLobbyCountStringID>(Optional)
        .Field<&Self::m_readyPlayerGroup>(Optional)
        .Field<&Self::m_readyPlayerCountTextView>(Optional)
        .Field<&Self::m_readyPlayerCountStringID>(Optional)
        .Field<&Self::m_lobbyCodeView>(Optional)
        .Field<&Self::m_makePublicButton>()
        .Field<&Self::m_invitePlayerGroup>(Optional)
        .Field<&Self::m_invitePlayerButton>()
        .Field<&Self::m_confirmChangeToPublicTitleID>(Optional)
        .Field<&Self::m_confirmChangeToPublicDescID>(Optional)
        .Field<&Self::m_socialDisabledTitle>(Optional)
        .Field<&Self::m_socialDisabledDescription>(Optional)
        .Field<&Self::m_localPlayerInfo>(Optional)
        .Inject(&Self::m_matchmakingManager)
        .Inject(&Self::m_playerManager)
        .Inject(&Self::m_viewFactory)
        .Inject(&Self::m_gameFeatureGateSettings)
        .Method<&Self::OnLeaveLobbyTapped>()
        .Method<&Self::OnMakePublicTapped>()
        .Method<&Self::OnInvitePlayerTapped>();
}

void LobbyViewControllerBase::Prepare(std::shared_ptr<ILobby> lobby)
{
    m_lobby = std::move(lobby);
    m_getLobbyTimer.Start();
    if (!m_localPlayerInfo || !m_lobby)
        return;
    LobbyPlayer player;
    // UpdateLobbyPlayers does not create the layout's own cell, so its handlers are attached here.
    // ConfigureViews later puts it in the map, where it is found as an existing cell and only
    // refreshed.
    if (m_lobby->TryGetPlayer(m_playerManager->Codename(), player))
        InitializePlayerCell(*m_localPlayerInfo, player);
}

void LobbyViewControllerBase::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    m_makePublicButton->OnTap() += {this, &Self::OnMakePublicTapped};
    m_invitePlayerButton->OnTap() += {this, &Self::OnInvitePlayerTapped};
}

void LobbyViewControllerBase::ViewWillUnload()
{
    UIViewController::ViewWillUnload();
    m_makePublicButton->OnTap() -= {this, &Self::OnMakePublicTapped};
    m_invitePlayerButton->OnTap() -= {this, &Self::OnInvitePlayerTapped};
}

void LobbyViewControllerBase::ConfigureViews()
{
    if (m_localPlayerInfo)
        m_lobbyPlayerCells.insert_or_assign(m_playerManager->Codename(), m_localPlayerInfo);
    UpdateLobbyPlayers();
    // Asked before the check for a lobby, so an override of EventStartTime has to cope with a null
    // Lobby().
    if (const auto start = EventStartTime()) {
        m_countdownTimer->SetHidden(false);
        m_countdownTimer->Configure(*start);
    } else {
        m_countdownTimer->SetHidden(true);
    }
    if (!m_lobby)
        return;
    if (m_lobbyCodeView)
        m_lobbyCodeView->Configure(m_lobby->LobbyID());
    m_makePublicButton->SetHidden(!(Settings().CanSetPublic && m_lobby->IsPrivate()));
}

// Attaches the tap handlers, so it belongs to a cell's first setup; later refreshes call
// ConfigureView alone, or one tap would be handled twice.
void LobbyViewControllerBase::InitializePlayerCell(LobbyPlayerInfoCell& cell, const LobbyPlayer& player)
{
    cell.ConfigureView(player, Settings());
    cell.OnTap += {this, &Self::OnPlayerTapped};
    cell.OnTapEditLoadout += {this, &Self::OnEditLoadoutTapped};
    cell.OnReadyTap += {this, &Self::OnReadyTapped};
}

void LobbyViewControllerBase::UpdateLobby(std::shared_ptr<ILobby> lobby)
{
    // The hook runs while the cells still show the old lobby, though Lobby() already returns the
    // new one. Emotes come last, so one for a member who has just joined finds the new cell.
    m_lobby = std::move(lobby);
    OnLobbyUpdated(m_lobby);
    UpdateLobbyPlayers();
    UpdateEmotes();
}

void LobbyViewControllerBase::UpdateLobbyPlayers()
{
    if (!m_lobby)
        return;
    // Codenames are gathered first and erased in a second loop, as erasing from the map while
    // walking it would upset the walk. They are copies, so each stays valid after its map entry is
    // gone.
    for (const auto& [codename, cell] : m_lobbyPlayerCells) {
        LobbyPlayer player;
        if (!cell || !m_lobby->TryGetPlayer(codename, player) || !ShouldShowPlayer(cell->Player()))
            m_tempPlayersToRemove.push_back(codename);
    }
    for (const std::string& codename : m_tempPlayersToRemove) {
        const Ref<LobbyPlayerInfoCell>* cell = m_lobbyPlayerCells.TryGet(codename);
        // The local player's cell of the layout always stays.
        if (!cell || *cell == m_localPlayerInfo)
            continue;
        if (*cell)
            Destroy(Ref<Object>(&(*cell)->GetSceneObject()));
        m_lobbyPlayerCells.erase(codename);
    }
    m_tempPlayersToRemove.clear();
    const LobbyUISettings settings = Settings();
    for (const LobbyPlayer& player : m_lobby->Players()) {
        if (!ShouldShowPlayer(player))
            continue;
        Ref<LobbyPlayerInfoCell> cell;
        if (const Ref<LobbyPlayerInfoCell>* shown = m_lobbyPlayerCells.TryGet(player.Name); shown && *shown) {
            cell = *shown;
            cell->ConfigureView(player, settings);
        } else {
            cell = m_viewFactory->Create<LobbyPlayerInfoCell>(m_listRootRectTransform);
            if (!cell)
                continue;
            InitializePlayerCell(*cell, player);
            // The local player's new row goes to the top, and the invite group is moved behind the
            // new row so that it stays at the end of the list.
            if (cell->IsLocalPlayer())
                cell->GetTransform().SetSiblingIndex(0);
            if (m_invitePlayerGroup)
                m_invitePlayerGroup->GetTransform().SetAsLastSibling();
            m_lobbyPlayerCells.insert_or_assign(player.Name, cell);
        }
        OnPlayerInfoCellUpdated(*cell);
    }
    const auto& players = m_lobby->Players();
    // Both counts take the whole lobby, including players whom ShouldShowPlayer keeps out of the
    // list: with four members, one of them hidden and two ready, the texts get 4 as the player
    // count and 2 of 4 as ready.
    m_playerCountTextView->SetText(
        Localized(m_playerLobbyCountStringID, {std::to_string(players.size()), std::to_string(m_lobby->MaxPlayers())}));
    if (settings.ShouldShowReadyStatus) {
        const auto ready = std::ranges::count_if(players, &LobbyPlayer::IsReady);
        if (m_readyPlayerCountTextView)
            m_readyPlayerCountTextView->SetText(
                Localized(m_readyPlayerCountStringID, {std::to_string(ready), std::to_string(players.size())}));
        if (m_readyPlayerGroup)
            m_readyPlayerGroup->SetHidden(false);
    } else if (m_readyPlayerGroup) {
        m_readyPlayerGroup->SetHidden(true);
    }
}

void LobbyViewControllerBase::UpdateEmotes()
{
    if (!m_lobby)
        return;
    for (const EmoteLogEntry& entry : m_lobby->SharedEmoteLog())
        ShowEmote(entry);
}

void LobbyViewControllerBase::ShowEmote(const EmoteLogEntry& entry)
{
    // The shared log can bring the same entries with a later update, so the last id handled marks
    // what is done. With 4 as the last id, a log of 3, 4, 5, 6 handles 5 and 6. The ids have to
    // rise through the log, since 6 before 5 would drop 5.
    if (entry.ID() <= m_lastEmoteID)
        return;
    // An emote without a receiver goes to its sender's cell.
    const std::string& target = entry.ReceiverCodename().empty() ? entry.SenderCodename() : entry.ReceiverCodename();
    if (const Ref<LobbyPlayerInfoCell>* cell = m_lobbyPlayerCells.TryGet(target); cell && *cell)
        (*cell)->EnqueueEmote(entry);
    // Moves on even when no cell was found, so that emote is not tried again.
    m_lastEmoteID = entry.ID();
}

void LobbyViewControllerBase::OnUpdate()
{
    // The timer is stopped until the reply starts it again, so a slow reply cannot pile up
    // requests. With 5 seconds between polls and a reply that takes 2, polls go out about 7
    // seconds apart.
    if (Settings().ShouldPollLobby && m_getLobbyTimer.IsTiming()
        && m_getLobbyTimer.HasElapsed(m_getLobbyFrequencySeconds)) {
        m_getLobbyTimer.Stop();
        PollLobby();
    }
    // Each hook runs at most once, as nothing in this class clears the flags. A call that finds
    // both times passed runs OnStartEvent and then OnEventExpired; after either one, the countdown
    // is no longer updated here.
    if (m_isEventStarting || m_isEventExpired)
        return;
    const DateTime now = ServerTime::UTCNow();
    if (const auto start = EventStartTime()) {
        // A moved start time resets the countdown. OnCountdownStarted fires only if the timer was
        // hidden, so not for a countdown that ConfigureViews already showed.
        if (m_countdownTimer->EndTime != *start) {
            m_countdownTimer->Configure(*start);
            if (m_countdownTimer->Hidden()) {
                m_countdownTimer->SetHidden(false);
                OnCountdownStarted();
            }
        }
        if (now >= *start) {
            m_isEventStarting = true;
            OnStartEvent();
        }
    }
    if (const auto expiry = EventExpirationTime(); expiry && now >= *expiry) {
        m_isEventExpired = true;
        OnEventExpired();
    }
}

void LobbyViewControllerBase::PollLobby()
{
    m_matchmakingManager->GetLobby({this, &Self::OnGetLobbyResult});
}

void LobbyViewControllerBase::OnGetLobbyResult(const GetLobbyResult& result)
{
    // A reply without its lobby is one for a lobby that the player has left since.
    if (result.DidSucceed() && result.Lobby)
        UpdateLobby(result.Lobby);
    // Runs after a failure too, or one failed poll would be the last.
    m_getLobbyTimer.Start();
}

void LobbyViewControllerBase::OnSignalFired(const LobbyDidUpdateSignal& signal)
{
    if (signal.Lobby)
        UpdateLobby(signal.Lobby);
}

void LobbyViewControllerBase::OnLeaveLobbyTapped()
{
    m_matchmakingManager->LeaveLobby({});
    Dismiss();
}

void LobbyViewControllerBase::OnMakePublicTapped()
{
    m_window->Present<AlertModalViewController>(
        true, AlertModalViewController::With({.Title = Localized(m_confirmChangeToPublicTitleID),
                                              .Description = Localized(m_confirmChangeToPublicDescID),
                                              .IsDangerous = true,
                                              .Callback = {this, &Self::SetLobbyPublic}}));
}

void LobbyViewControllerBase::SetLobbyPublic()
{
    // Off while the request is under way, so a second tap cannot send another; a failure turns it
    // back on and success hides it.
    m_makePublicButton->SetInteractable(false);
    m_matchmakingManager->SetLobbyPublic({this, &Self::OnSetLobbyPublicResult});
}

void LobbyViewControllerBase::OnSetLobbyPublicResult(const SetLobbyPublicResult& result)
{
    if (!result.DidSucceed()) {
        m_makePublicButton->SetInteractable(true);
        ShowErrorToast(Engine::EnumName(result.Result));
        return;
    }
    m_makePublicButton->SetHidden(true);
    if (result.Lobby)
        UpdateLobby(result.Lobby);
}

void LobbyViewControllerBase::OnReadyTapped(const LobbyPlayer&)
{
    m_matchmakingManager->SetPlayerReady({this, &Self::OnSetPlayerReadyResult});
}

void LobbyViewControllerBase::OnSetPlayerReadyResult(const SetLobbyPlayerReadyResult& result)
{
    // Success without a lobby changes nothing on screen; the ready mark then waits for a later
    // update.
    if (result.DidSucceed() && result.Lobby)
        UpdateLobby(result.Lobby);
    else if (!result.DidSucceed())
        ShowErrorToast(Engine::EnumName(result.Result));
}

void LobbyViewControllerBase::OnInvitePlayerTapped()
{
    if (m_gameFeatureGateSettings->IsSocialAndFriendsFeatureDisabled()) {
        OnAccessingDisabledFeatureModal(m_socialDisabledTitle, m_socialDisabledDescription);
        return;
    }
    m_window->Present<LobbyPlayerInviteViewController>();
}

void LobbyViewControllerBase::OnSendEmoteTapped(const LobbyPlayer& player, Protos::Emote::EmoteType emote)
{
    // A tap on the player's own cell sends an empty receiver, which ShowEmote turns back into the
    // sender when the entry comes in.
    SendEmote(emote, player.Name == m_playerManager->Codename() ? std::string() : player.Name);
}

void LobbyViewControllerBase::SendEmote(Protos::Emote::EmoteType emote, const std::string& receiverCodename)
{
    m_matchmakingManager->SendLobbyEmote(emote, receiverCodename, {});
}

void LobbyViewControllerBase::ShowErrorToast(std::string_view resultName)
{
    m_signalBus->Fire(ShowUIToastSignal{.Message = std::string(resultName), .Type = UIToastType::Error});
}

} // namespace Tavro
