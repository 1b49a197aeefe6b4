/*
 * Keeps the player's current raid lobby and the invitations to others. Join and create requests
 * end in OnJoined, which makes the returned lobby current; later requests read its place and ID,
 * go to the matchmaking service and come back through ApplyTo, which accepts a reply only while
 * the same lobby is current. Each accepted lobby passes through SetCurrentLobby, which announces
 * it by signal. Without a lobby, requests that need one are answered at once, without the service.
 * Signals from the inbox and the fight add invitations and update the members' health.
 */
#include "raid/matchmaking/MatchmakingManager.h"

#include "account/api/notifications/InboxNotification.h"
#include "account/api/player/IPlayerManager.h"
#include "combat/api/CombatSignals.h"
#include "combat/api/core/CombatPlayer.h"
#include "combat/api/core/ICombatManager.h"
#include "combat/api/session/ICombatSession.h"
#include "core/api/rpc/ServerTime.h"
#include "engine/reflect/TypeBuilder.h"
#include "protocol/combatv2/CombatV2.h"
#include "protocol/social/Notification.h"
#include "raid/api/RaidSignals.h"
#include "raid/api/matchmaking/IMatchmakingService.h"
#include "raid/matchmaking/MatchmakingResults.h"
#include "robots/loadout/CharacterLoadout.h"
#include "signals/SignalBus.h"

namespace Tavro {
namespace {

namespace Matchmaking = Protos::Matchmaking;

MapObjectInfo NoMapObject()
{
    return MapObjectInfo({}, {});
}

} // namespace

void MatchmakingManager::Describe(TypeBuilder<MatchmakingManager>& type)
{
    type.Inject(&MatchmakingManager::m_matchmakingService)
        .Inject(&MatchmakingManager::m_signalBus)
        .Inject(&MatchmakingManager::m_combatManager)
        .Inject(&MatchmakingManager::m_playerManager);
}

void MatchmakingManager::SetCurrentLobby(std::shared_ptr<ILobby> lobby)
{
    m_currentLobby = std::move(lobby);
    // An empty emote log reports 0, and the last known ID is then kept: after ID 57, a lobby
    // update with no entries leaves 57 in place, and the next request still sends 57.
    if (m_currentLobby && m_currentLobby->LastEmoteLogEntryID() != 0)
        m_lastLobbyEmoteLogID = m_currentLobby->LastEmoteLogEntryID();
    m_signalBus->Fire(LobbyDidUpdateSignal{.Lobby = m_currentLobby});
}

bool MatchmakingManager::IsLobbyOwner() const
{
    return m_currentLobby && m_currentLobby->OwnerCodename() == m_playerManager->Codename();
}

// Joining

void MatchmakingManager::OnJoined(const MapObjectInfo& mapObject, const JoinLobbyResult& result,
                                  LobbyCallback<JoinLobbyResult> callback)
{
    if (result.DidSucceed() && !callback) {
        // Whoever asked has gone, so no screen would show this lobby and nothing would leave it: leave it now.
        if (result.Lobby)
            m_matchmakingService->LeaveLobby(result.Lobby->POIID(), result.Lobby->LobbyID(), {});
        return;
    }
    if (result.DidSucceed()) {
        // Stored before the lobby signal fires, so a listener that invites someone at once already
        // uses the right place. A failed join leaves both the place and the current lobby as they
        // were.
        m_mapObjectInfo = mapObject;
        SetCurrentLobby(result.Lobby);
    }
    callback(result);
}

void MatchmakingManager::JoinPublicLobby(Character character, const MapObjectInfo& mapObject,
                                         LobbyCallback<JoinLobbyResult> callback)
{
    // The map object is captured by copy, since the reply may come after the caller's reference is
    // gone.
    m_matchmakingService->JoinPublicLobby(
        character, mapObject,
        {this, [this, mapObject, callback](const JoinLobbyResult& result) { OnJoined(mapObject, result, callback); }});
}

void MatchmakingManager::JoinPrivateLobby(Character character, const MapObjectInfo& mapObject, const LobbyID& lobbyID,
                                          LobbyCallback<JoinLobbyResult> callback)
{
    m_matchmakingService->JoinPrivateLobby(
        character, mapObject, lobbyID,
        {this, [this, mapObject, callback](const JoinLobbyResult& result) { OnJoined(mapObject, result, callback); }});
}

void MatchmakingManager::JoinRemoteLobby(Character character, const RaidLobbyInviteInfo& invite,
                                         LobbyCallback<JoinLobbyResult> callback)
{
    // The place comes from the invitation itself, so invitations sent later from this lobby carry
    // the same map object.
    const MapObjectInfo mapObject = invite.RaidData.RegionInfo;
    m_matchmakingService->JoinRemoteLobby(
        character, mapObject, invite.LobbyID,
        {this, [this, mapObject, callback](const JoinLobbyResult& result) { OnJoined(mapObject, result, callback); }});
}

void MatchmakingManager::CreatePrivateLobby(Character character, const MapObjectInfo& mapObject,
                                            LobbyCallback<JoinLobbyResult> callback)
{
    m_matchmakingService->CreatePrivateLobby(
        character, mapObject,
        {this, [this, mapObject, callback](const JoinLobbyResult& result) { OnJoined(mapObject, result, callback); }});
}

// The current lobby

template <class Result>
LobbyCallback<Result> MatchmakingManager::ApplyTo(const LobbyID& sentFor, LobbyCallback<Result> callback)
{
    // The lobby ID is captured when the request is sent. Suppose lobby 1 is left and lobby 2
    // joined before the reply for lobby 1: the IDs differ, so lobby 2 stays current and the caller
    // gets the result with Lobby null.
    return {this, [this, sentFor, callback](const Result& result) {
                // A reply that comes after its lobby was left or replaced must not bring that lobby back, here or
                // on a screen: it goes on without its lobby.
                if (!m_currentLobby || m_currentLobby->LobbyID() != sentFor) {
                    // The caller still learns the outcome: the copy keeps the rest of the result
                    // and loses only its lobby.
                    Result stale = result;
                    stale.Lobby = nullptr;
                    callback(stale);
                    return;
                }
                // State and signal come before the caller's callback, which therefore already
                // finds the new lobby as the current one. A failed result changes nothing here.
                if (result.DidSucceed())
                    SetCurrentLobby(result.Lobby);
                callback(result);
            }};
}

void MatchmakingManager::GetLobby(LobbyCallback<GetLobbyResult> callback)
{
    if (!m_currentLobby) {
        // Answered on the spot, so the callback runs before this method returns; callers must have
        // their own state ready by then.
        callback(GetLobbyResult(Matchmaking::GetLobbyOutProto_Result::ERROR_LOBBY_NOT_FOUND));
        return;
    }
    const LobbyID lobbyID = m_currentLobby->LobbyID();
    m_matchmakingService->GetLobby(m_currentLobby->POIID(), lobbyID, m_lastLobbyEmoteLogID,
                                   ApplyTo(lobbyID, std::move(callback)));
}

void MatchmakingManager::SetLobbyCharacter(Character character, LobbyCallback<SetLobbyCharacterResult> callback)
{
    if (!m_currentLobby) {
        callback(SetLobbyCharacterResult(Matchmaking::SetLobbyCharacterOutProto_Result::ERROR_LOBBY_NOT_FOUND));
        return;
    }
    const LobbyID lobbyID = m_currentLobby->LobbyID();
    m_matchmakingService->SetLobbyCharacter(character, m_currentLobby->POIID(), lobbyID,
                                            ApplyTo(lobbyID, std::move(callback)));
}

void MatchmakingManager::SetLobbyPublic(LobbyCallback<SetLobbyPublicResult> callback)
{
    if (!m_currentLobby) {
        callback(SetLobbyPublicResult(Matchmaking::SetLobbyPublicOutProto_Result::ERROR_LOBBY_NOT_FOUND));
        return;
    }
    const LobbyID lobbyID = m_currentLobby->LobbyID();
    m_matchmakingService->SetLobbyPublic(m_currentLobby->POIID(), lobbyID, ApplyTo(lobbyID, std::move(callback)));
}

void MatchmakingManager::SetPlayerReady(LobbyCallback<SetLobbyPlayerReadyResult> callback)
{
    if (!m_currentLobby) {
        callback(SetLobbyPlayerReadyResult(Matchmaking::SetLobbyPlayerReadyOutProto_Result::ERROR_NOT_PART_OF_LOBBY));
        return;
    }
    const LobbyID lobbyID = m_currentLobby->LobbyID();
    m_matchmakingService->SetPlayerReady(m_currentLobby->POIID(), lobbyID, ApplyTo(lobbyID, std::move(callback)));
}

void MatchmakingManager::InvitePlayerToLobby(const std::string& codename,
                                             LobbyCallback<InvitePlayerToLobbyResult> callback)
{
    InvitePlayersToLobby({codename}, std::move(callback));
}

void MatchmakingManager::InvitePlayersToLobby(const std::vector<std::string>& codenames,
                                              LobbyCallback<InvitePlayerToLobbyResult> callback)
{
    if (!m_currentLobby) {
        callback(InvitePlayerToLobbyResult(Matchmaking::InvitePlayerToLobbyOutProto_Result::ERROR_NOT_PART_OF_LOBBY));
        return;
    }
    const LobbyID lobbyID = m_currentLobby->LobbyID();
    const MapObjectInfo mapObject = m_mapObjectInfo.value_or(NoMapObject());
    // One code name uses the single-player request, any other count the one for several, an empty
    // list included. Both replies pass through ApplyTo alike.
    if (codenames.size() == 1)
        m_matchmakingService->InvitePlayerToLobby(codenames[0], mapObject, lobbyID,
                                                  ApplyTo(lobbyID, std::move(callback)));
    else
        m_matchmakingService->InvitePlayersToLobby(codenames, mapObject, lobbyID,
                                                   ApplyTo(lobbyID, std::move(callback)));
}

void MatchmakingManager::SendLobbyEmote(Protos::Emote::EmoteType emote, const std::string& receiverCodename,
                                        LobbyCallback<SendLobbyEmoteResult> callback)
{
    if (!m_currentLobby) {
        callback(SendLobbyEmoteResult(Protos::Emote::SendLobbyEmoteOutProto_Status::ERROR_NOT_PART_OF_LOBBY));
        return;
    }
    const LobbyID lobbyID = m_currentLobby->LobbyID();
    m_matchmakingService->SendLobbyEmote(m_currentLobby->POIID(), lobbyID, emote, m_lastLobbyEmoteLogID,
                                         receiverCodename, ApplyTo(lobbyID, std::move(callback)));
}

void MatchmakingManager::GetRaidPassAvailability(LobbyCallback<CheckDailyPassResult> callback)
{
    // Not tied to a lobby, so the reply goes to the caller without passing through ApplyTo.
    m_matchmakingService->GetRaidPassAvailability(std::move(callback));
}

void MatchmakingManager::LeaveLobby(Callback<void(const LeaveLobbyResult&)> callback)
{
    if (!m_currentLobby) {
        // Having nothing to leave counts as having left, so callers needn't check first.
        callback(LeaveLobbyResult(Matchmaking::LeaveLobbyOutProto_Result::SUCCESS));
        return;
    }
    const LobbyID left = m_currentLobby->LobbyID();
    m_matchmakingService->LeaveLobby(m_currentLobby->POIID(), left,
                                     {this, [this, left, callback](const LeaveLobbyResult& result) {
                                          // Runs while m_currentLobby may still be the lobby left.
                                          // A different lobby that has become current by the end
                                          // of the callback survives the check below, since its ID
                                          // differs.
                                          callback(result);
                                          // A lobby joined while the leave was under way is not the one left.
                                          if (m_currentLobby && m_currentLobby->LobbyID() == left)
                                              m_currentLobby.reset();
                                      }});
    // Cleared as soon as the request is sent, without waiting for the reply, so that the next
    // lobby's requests don't carry an entry ID from this one.
    m_lastLobbyEmoteLogID = 0;
}

// Invitations

void MatchmakingManager::DeclineRaidLobbyInvite(const RaidLobbyInviteInfo& invite)
{
    m_raidLobbyInvites.erase(invite.InviterCodename);
}

void MatchmakingManager::OnSignalFired(const InboxDidUpdateSignal& signal)
{
    for (const InboxNotification& notification : signal.InboxNotifications) {
        if (notification.Category != Protos::Social::Notification::NOTIFICATION_RAID_LOBBY_INVITE
            || !notification.HasLabel(NotificationLabel::Unread) || notification.HasExpired())
            continue;
        // Empty when the notification can't be read as an invitation; those, and invitations to
        // raids no longer active, are skipped.
        std::optional<RaidLobbyInviteInfo> invite = RaidLobbyInviteInfo::FromNotification(notification);
        if (!invite || !invite->RaidData.IsActive(ServerTime::UTCNow()))
            continue;
        // One invitation is kept per inviter, the newest winning: one from 10:05 replaces one from
        // 10:00, while an older or equally old one is ignored. The inbox therefore needn't be
        // sorted.
        const RaidLobbyInviteInfo* stored = m_raidLobbyInvites.TryGet(invite->InviterCodename);
        if (!stored || stored->InviteCreationTime < invite->InviteCreationTime)
            m_raidLobbyInvites.insert_or_assign(invite->InviterCodename, std::move(*invite));
    }
}

// Raid health

void MatchmakingManager::OnSignalFired(const CombatSessionPlayersDidUpdateSignal& signal)
{
    // Only a raid fight may touch the lobby's robots; another kind of fight would write its own
    // health into them.
    if (!m_currentLobby || !signal.Session
        || m_combatManager->CombatType() != Protos::CombatV2::CombatV2Proto_CombatType::COMBAT_TYPE_RAID)
        return;
    const ICombatSession& session = *signal.Session;
    // Kept in a local because the loop takes a pointer into it. The local player is looked up
    // apart from RemotePlayers.
    const std::optional<CombatPlayer> localPlayer = session.GetNonNPCPlayer(0);
    for (const LobbyPlayer& member : m_currentLobby->Players()) {
        // Null for a member who isn't found in this fight, whose loadout then keeps its health.
        const CombatPlayer* player = localPlayer && localPlayer->Codename == member.Name
                                         ? &*localPlayer
                                         : session.RemotePlayers().TryGet(member.Name);
        if (player && member.Loadout)
            member.Loadout->SetHealth(static_cast<float>(player->Character.Stats.Health));
    }
}

} // namespace Tavro
