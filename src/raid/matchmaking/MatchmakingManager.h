#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/object/Ref.h"
#include "map/api/space/MapObjectInfo.h"
#include "protocol/common/CharacterFwd.h"
#include "protocol/emote/EmoteFwd.h"
#include "raid/api/matchmaking/IMatchmakingManager.h"
#include "raid/api/matchmaking/IRaidLobbyInvites.h"
#include "raid/api/matchmaking/MatchmakingResultsFwd.h"
#include "raid/api/matchmaking/RaidLobbyInviteInfo.h"
#include "signals/ISignalListener.h"

#include <optional>
#include <string>
#include <vector>

namespace Tavro {

class ICombatManager;
class IMatchmakingService;
class IPlayerManager;
class SignalBus;
struct CombatSessionPlayersDidUpdateSignal;
struct InboxDidUpdateSignal;
struct LobbyID;

/// Owns the player's current raid lobby: passes each lobby request to the server, keeps the lobby that each successful
/// reply brings and announces it. It remembers the newest shared emote it has seen, so that the server sends only
/// newer ones, and copies the members' health into their loadouts during a raid fight. It does not poll.
class MatchmakingManager final : public IMatchmakingManager,
                                 public IRaidLobbyInvites,
                                 public ISignalListener<CombatSessionPlayersDidUpdateSignal>,
                                 public ISignalListener<InboxDidUpdateSignal> {
public:
    using Character = Protos::Common::Character;

    static void Describe(TypeBuilder<MatchmakingManager>& type);

    std::shared_ptr<ILobby> CurrentLobby() const override { return m_currentLobby; }
    bool IsLobbyOwner() const override;
    void LeaveLobby(Callback<void(const LeaveLobbyResult&)> callback) override;

    void JoinPublicLobby(Character character, const MapObjectInfo& mapObject, LobbyCallback<JoinLobbyResult> callback);
    /// By the lobby's code.
    void JoinPrivateLobby(Character character, const MapObjectInfo& mapObject, const LobbyID& lobbyID,
                          LobbyCallback<JoinLobbyResult> callback);
    /// The lobby of a friend's invitation.
    void JoinRemoteLobby(Character character, const RaidLobbyInviteInfo& invite,
                         LobbyCallback<JoinLobbyResult> callback) override;
    /// Forgets the invitation.
    void DeclineRaidLobbyInvite(const RaidLobbyInviteInfo& invite) override;
    /// The pending invitations, at most one for each inviting player.
    const Engine::OrderedMap<std::string, RaidLobbyInviteInfo>& RaidLobbyInvites() const override
    {
        return m_raidLobbyInvites;
    }
    void CreatePrivateLobby(Character character, const MapObjectInfo& mapObject,
                            LobbyCallback<JoinLobbyResult> callback);
    void GetLobby(LobbyCallback<GetLobbyResult> callback);
    void SetLobbyCharacter(Character character, LobbyCallback<SetLobbyCharacterResult> callback) override;
    void SetLobbyPublic(LobbyCallback<SetLobbyPublicResult> callback);
    void SetPlayerReady(LobbyCallback<SetLobbyPlayerReadyResult> callback);
    void InvitePlayerToLobby(const std::string& codename, LobbyCallback<InvitePlayerToLobbyResult> callback);
    /// The callback once for each player.
    void InvitePlayersToLobby(const std::vector<std::string>& codenames,
                              LobbyCallback<InvitePlayerToLobbyResult> callback);
    /// An empty receiver sends it to the whole lobby.
    void SendLobbyEmote(Protos::Emote::EmoteType emote, const std::string& receiverCodename,
                        LobbyCallback<SendLobbyEmoteResult> callback);
    void GetRaidPassAvailability(LobbyCallback<CheckDailyPassResult> callback) override;
    /// Takes the lobby, remembers its newest emote and announces it.
    void SetCurrentLobby(std::shared_ptr<ILobby> lobby);

    void OnSignalFired(const CombatSessionPlayersDidUpdateSignal& signal) override;
    void OnSignalFired(const InboxDidUpdateSignal& signal) override;

private:
    void OnJoined(const MapObjectInfo& mapObject, const JoinLobbyResult& result,
                  LobbyCallback<JoinLobbyResult> callback);
    /// Sets the lobby of a successful reply, when the lobby it was sent for is still the current one, then calls back.
    template <class Result>
    LobbyCallback<Result> ApplyTo(const LobbyID& sentFor, LobbyCallback<Result> callback);

    std::shared_ptr<ILobby> m_currentLobby;
    Ref<IMatchmakingService> m_matchmakingService;
    Ref<SignalBus> m_signalBus;
    Ref<ICombatManager> m_combatManager;
    Ref<IPlayerManager> m_playerManager;
    /// Where the last successful join was; invitations are sent for it.
    std::optional<MapObjectInfo> m_mapObjectInfo;
    int64_t m_lastLobbyEmoteLogID = 0;
    Engine::OrderedMap<std::string, RaidLobbyInviteInfo> m_raidLobbyInvites;
};

} // namespace Tavro
