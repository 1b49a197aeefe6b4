/*
 * Declares the server-backed implementation of the matchmaking service interface. Callers pass the
 * map object and lobby with each request, and the answer arrives later through the callback, with
 * failures reported there too. The joins funnel into one private template, and the other methods
 * send their own requests.
 */
#pragma once

#include "engine/object/Ref.h"
#include "raid/api/matchmaking/IMatchmakingService.h"

namespace Tavro {

class IRPCManager;

/// The client of matchmaking on the server. It holds nothing but the RPC manager.
class VXMatchmakingService final : public IMatchmakingService {
public:
    // Registers the RPC manager for injection. This has to happen before the first request, since
    // every method below sends through it.
    static void Describe(TypeBuilder<VXMatchmakingService>& type);

    void JoinPublicLobby(Character character, const MapObjectInfo& mapObject,
                         LobbyCallback<JoinLobbyResult> callback) override;
    void JoinPrivateLobby(Character character, const MapObjectInfo& mapObject, const LobbyID& lobbyID,
                          LobbyCallback<JoinLobbyResult> callback) override;
    void JoinRemoteLobby(Character character, const MapObjectInfo& mapObject, const LobbyID& lobbyID,
                         LobbyCallback<JoinLobbyResult> callback) override;
    void CreatePrivateLobby(Character character, const MapObjectInfo& mapObject,
                            LobbyCallback<JoinLobbyResult> callback) override;
    // Here and in the other methods for a lobby already joined, the map object's ID is enough;
    // joins and invitations take the whole object because they also send its coordinates.
    void LeaveLobby(const std::string& mapObjectID, const LobbyID& lobbyID,
                    LobbyCallback<LeaveLobbyResult> callback) override;
    // lastEmoteLogEntryID is the newest shared emote entry the caller has seen; the caller keeps
    // track of it between calls.
    void GetLobby(const std::string& mapObjectID, const LobbyID& lobbyID, int64_t lastEmoteLogEntryID,
                  LobbyCallback<GetLobbyResult> callback) override;
    void SetLobbyCharacter(Character character, const std::string& mapObjectID, const LobbyID& lobbyID,
                           LobbyCallback<SetLobbyCharacterResult> callback) override;
    void SetLobbyPublic(const std::string& mapObjectID, const LobbyID& lobbyID,
                        LobbyCallback<SetLobbyPublicResult> callback) override;
    void SetPlayerReady(const std::string& mapObjectID, const LobbyID& lobbyID,
                        LobbyCallback<SetLobbyPlayerReadyResult> callback) override;
    void InvitePlayerToLobby(const std::string& codename, const MapObjectInfo& mapObject, const LobbyID& lobbyID,
                             LobbyCallback<InvitePlayerToLobbyResult> callback) override;
    // The callback runs per reply, so up to once for each codename, and not at all for an empty
    // list.
    void InvitePlayersToLobby(const std::vector<std::string>& codenames, const MapObjectInfo& mapObject,
                              const LobbyID& lobbyID, LobbyCallback<InvitePlayerToLobbyResult> callback) override;
    void GetRaidPassAvailability(LobbyCallback<CheckDailyPassResult> callback) override;
    // An empty receiverCodename means no single receiver.
    void SendLobbyEmote(const std::string& mapObjectID, const LobbyID& lobbyID, Protos::Emote::EmoteType emote,
                        int64_t lastEmoteLogEntryID, const std::string& receiverCodename,
                        LobbyCallback<SendLobbyEmoteResult> callback) override;

private:
    // The type of params decides which kind of join is requested. Its definition is in the source
    // file, next to the overloads it depends on.
    template <class Params>
    void Join(Character character, const MapObjectInfo& mapObject, Params params,
              LobbyCallback<JoinLobbyResult> callback);

    Ref<IRPCManager> m_rpcManager;
};

} // namespace Tavro
