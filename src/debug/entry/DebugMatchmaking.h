#pragma once

#include "engine/reflect/TypeBuilder.h"
#include "raid/api/emotes/EmoteLogEntry.h"
#include "raid/api/matchmaking/ILobby.h"
#include "raid/api/matchmaking/IMatchmakingManager.h"
#include "raid/api/matchmaking/LobbyPlayer.h"

namespace Tavro {

/// A lobby kept on the phone, for scenes that run without a server: its fields are set by whoever holds it.
class DebugLobby final : public ILobby {
public:
    const struct LobbyID& LobbyID() const override { return m_lobbyID; }
    const std::string& POIID() const override { return m_poiID; }
    const std::vector<LobbyPlayer>& Players() const override { return m_players; }
    const std::vector<std::string>& RemotePlayerInvites() const override { return m_remotePlayerInvites; }
    DateTime PlayerJoinEndTime() const override { return m_playerJoinEndTime; }
    std::optional<DateTime> EventStartTime() const override { return m_eventStartTime; }
    bool ShouldStart() const override { return m_shouldStart; }
    const std::string& OwnerCodename() const override { return m_ownerCodename; }
    int32_t MaxPlayers() const override { return m_maxPlayers; }
    bool IsPrivate() const override { return m_isPrivate; }
    const std::vector<EmoteLogEntry>& SharedEmoteLog() const override { return m_sharedEmoteLog; }
    /// No emote is ever logged here.
    int64_t LastEmoteLogEntryID() const override { return 0; }
    bool TryGetPlayer(const std::string& codename, LobbyPlayer& player) const override;

    struct LobbyID m_lobbyID;
    std::string m_poiID;
    std::vector<std::string> m_remotePlayerInvites;
    DateTime m_playerJoinEndTime;
    std::optional<DateTime> m_eventStartTime;
    bool m_shouldStart = false;
    std::string m_ownerCodename;
    int32_t m_maxPlayers = 0;
    bool m_isPrivate = false;
    std::vector<LobbyPlayer> m_players;
    std::vector<EmoteLogEntry> m_sharedEmoteLog;
};

/// Matchmaking with one local lobby that the player always owns; remote players are added by hand.
class DebugMatchmakingManager final : public IMatchmakingManager {
public:
    static void Describe(TypeBuilder<DebugMatchmakingManager>&) {}

    std::shared_ptr<ILobby> CurrentLobby() const override { return m_lobby; }
    bool IsLobbyOwner() const override { return true; }
    /// The local lobby stays: there is no server to leave. Answers SUCCESS at once.
    void LeaveLobby(Callback<void(const LeaveLobbyResult&)> callback) override;
    void SetLobbyCharacter(Protos::Common::Character character,
                           LobbyCallback<SetLobbyCharacterResult> callback) override;

    /// A member with that name and portrait, bringing the robot at full health.
    void AddRemotePlayer(const std::string& name, Protos::Common::Character character,
                         Protos::Player::AvatarPortrait portrait);
    DebugLobby& Lobby() { return *m_lobby; }

private:
    std::shared_ptr<DebugLobby> m_lobby = std::make_shared<DebugLobby>();
};

/// Matchmaking whose lobby is whatever a developer screen sets, for screens that look for one.
class MockMatchmakingManager final : public IMatchmakingManager {
public:
    static void Describe(TypeBuilder<MockMatchmakingManager>&) {}

    std::shared_ptr<ILobby> CurrentLobby() const override { return m_currentLobby; }
    void SetCurrentLobby(std::shared_ptr<ILobby> lobby) { m_currentLobby = std::move(lobby); }
    bool IsLobbyOwner() const override { return m_isLobbyOwner; }
    void SetIsLobbyOwner(bool isLobbyOwner) { m_isLobbyOwner = isLobbyOwner; }
    /// Forgets the lobby and answers SUCCESS at once, as leaving a lobby ends.
    void LeaveLobby(Callback<void(const LeaveLobbyResult&)> callback) override;
    void SetLobbyCharacter(Protos::Common::Character character,
                           LobbyCallback<SetLobbyCharacterResult> callback) override;

private:
    std::shared_ptr<ILobby> m_currentLobby;
    bool m_isLobbyOwner = true;
};

} // namespace Tavro
