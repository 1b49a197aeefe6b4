/*
 * Declares the requests about raid lobbies as pure virtual calls that return nothing; each outcome
 * arrives through the callback. Joining or creating a lobby yields a JoinLobbyResult, and the
 * lobby in it supplies the ID that the later requests need. Those name their lobby by map object
 * and LobbyID together, as the interface offers no current lobby to fall back on.
 */
#pragma once

#include "engine/object/Object.h"
#include "protocol/common/CharacterFwd.h"
#include "protocol/emote/EmoteFwd.h"
#include "raid/api/matchmaking/MatchmakingResultsFwd.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Tavro {

// Declarations are enough here, because both types appear only as references.
struct LobbyID;
struct MapObjectInfo;

/// The server's side of raid lobbies: one request for each operation, its reply handed back as a result record.
/// Failures are logged, never retried.
class IMatchmakingService : public virtual Object {
public:
    using Character = Protos::Common::Character;

    // Takes no lobby ID; the caller learns which lobby it is in from the result's Lobby, which
    // stays null when the reply carries none.
    virtual void JoinPublicLobby(Character character, const MapObjectInfo& mapObject,
                                 LobbyCallback<JoinLobbyResult> callback) = 0;
    // The ID is the code of the private lobby, so the code 407 is passed as the values 4, 0 and 7.
    virtual void JoinPrivateLobby(Character character, const MapObjectInfo& mapObject, const LobbyID& lobbyID,
                                  LobbyCallback<JoinLobbyResult> callback) = 0;
    /// The lobby of an invitation.
    virtual void JoinRemoteLobby(Character character, const MapObjectInfo& mapObject, const LobbyID& lobbyID,
                                 LobbyCallback<JoinLobbyResult> callback) = 0;
    // Answers with the same result type as the joins, so one handler can serve both.
    virtual void CreatePrivateLobby(Character character, const MapObjectInfo& mapObject,
                                    LobbyCallback<JoinLobbyResult> callback) = 0;
    virtual void LeaveLobby(const std::string& mapObjectID, const LobbyID& lobbyID,
                            LobbyCallback<LeaveLobbyResult> callback) = 0;
    // An ILobby gives such an entry ID by LastEmoteLogEntryID, which is 0 for an empty log.
    virtual void GetLobby(const std::string& mapObjectID, const LobbyID& lobbyID, int64_t lastEmoteLogEntryID,
                          LobbyCallback<GetLobbyResult> callback) = 0;
    virtual void SetLobbyCharacter(Character character, const std::string& mapObjectID, const LobbyID& lobbyID,
                                   LobbyCallback<SetLobbyCharacterResult> callback) = 0;
    virtual void SetLobbyPublic(const std::string& mapObjectID, const LobbyID& lobbyID,
                                LobbyCallback<SetLobbyPublicResult> callback) = 0;
    virtual void SetPlayerReady(const std::string& mapObjectID, const LobbyID& lobbyID,
                                LobbyCallback<SetLobbyPlayerReadyResult> callback) = 0;
    // Unlike the ready and public requests, this one needs the whole map object and not just its
    // ID.
    virtual void InvitePlayerToLobby(const std::string& codename, const MapObjectInfo& mapObject,
                                     const LobbyID& lobbyID, LobbyCallback<InvitePlayerToLobbyResult> callback) = 0;
    /// One batch, and the callback once for each player's reply.
    virtual void InvitePlayersToLobby(const std::vector<std::string>& codenames, const MapObjectInfo& mapObject,
                                      const LobbyID& lobbyID, LobbyCallback<InvitePlayerToLobbyResult> callback) = 0;
    virtual void GetRaidPassAvailability(LobbyCallback<CheckDailyPassResult> callback) = 0;
    /// An empty receiver sends the emote to the whole lobby.
    virtual void SendLobbyEmote(const std::string& mapObjectID, const LobbyID& lobbyID, Protos::Emote::EmoteType emote,
                                int64_t lastEmoteLogEntryID, const std::string& receiverCodename,
                                LobbyCallback<SendLobbyEmoteResult> callback) = 0;
};

} // namespace Tavro
