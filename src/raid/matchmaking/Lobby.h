/*
 * Holds one lobby reply together with the values converted from it. Plain fields are answered
 * straight from m_proto, while players, times, ID and emote log come from members filled in the
 * constructor. Returned references live only as long as the Lobby, so callers must keep its shared
 * pointer while using them.
 */
#pragma once

#include "protocol/matchmaking/Matchmaking.h"
#include "raid/api/emotes/EmoteLogEntry.h"
#include "raid/api/matchmaking/ILobby.h"
#include "raid/api/matchmaking/LobbyPlayer.h"

namespace Tavro {

/// A lobby as one reply brought it. Only its members' loadouts change afterwards, by their health in a raid fight.
class Lobby final : public ILobby {
public:
    explicit Lobby(Protos::Matchmaking::LobbyProto proto);

    // The struct keyword is needed because this method hides the type of the same name.
    const struct LobbyID& LobbyID() const override { return m_lobbyID; }
    const std::string& POIID() const override { return m_proto.PoiId; }
    const std::vector<LobbyPlayer>& Players() const override { return m_players; }
    const std::vector<std::string>& RemotePlayerInvites() const override { return m_proto.RemotePlayerInvites; }
    DateTime PlayerJoinEndTime() const override { return m_playerJoinEndTime; }
    std::optional<DateTime> EventStartTime() const override { return m_eventStartTime; }
    bool ShouldStart() const override;
    const std::string& OwnerCodename() const override { return m_proto.OwnerCodename; }
    int32_t MaxPlayers() const override { return m_proto.MaxPlayers; }
    bool IsPrivate() const override { return m_proto.IsPrivate; }
    const std::vector<EmoteLogEntry>& SharedEmoteLog() const override { return m_sharedEmoteLog; }
    int64_t LastEmoteLogEntryID() const override;
    bool TryGetPlayer(const std::string& codename, LobbyPlayer& player) const override;

private:
    // Must stay ahead of m_lobbyID and m_playerJoinEndTime, which are initialized from it in
    // declaration order.
    Protos::Matchmaking::LobbyProto m_proto;
    struct LobbyID m_lobbyID;
    std::vector<LobbyPlayer> m_players;
    DateTime m_playerJoinEndTime;
    std::optional<DateTime> m_eventStartTime;
    std::vector<EmoteLogEntry> m_sharedEmoteLog;
};

} // namespace Tavro
