#include "debug/entry/DebugMatchmaking.h"

#include "raid/matchmaking/MatchmakingResults.h"
#include "robots/loadout/CharacterLoadout.h"

namespace Tavro {

namespace {

using LeaveResult = Protos::Matchmaking::LeaveLobbyOutProto_Result;
using SetCharacterResult = Protos::Matchmaking::SetLobbyCharacterOutProto_Result;

constexpr float FULL_HEALTH = 100;

} // namespace

bool DebugLobby::TryGetPlayer(const std::string& codename, LobbyPlayer& player) const
{
    // A miss overwrites the output with a default LobbyPlayer, so a caller that reuses one
    // variable never keeps the previous player's data.
    const auto found = std::ranges::find(m_players, codename, &LobbyPlayer::Name);
    player = found == m_players.end() ? LobbyPlayer{} : *found;
    return found != m_players.end();
}

void DebugMatchmakingManager::LeaveLobby(Callback<void(const LeaveLobbyResult&)> callback)
{
    if (callback)
        callback(LeaveLobbyResult(LeaveResult::SUCCESS));
}

void DebugMatchmakingManager::SetLobbyCharacter(Protos::Common::Character,
                                                LobbyCallback<SetLobbyCharacterResult> callback)
{
    if (callback)
        callback(SetLobbyCharacterResult(SetCharacterResult::SUCCESS));
}

void DebugMatchmakingManager::AddRemotePlayer(const std::string& name, Protos::Common::Character character,
                                              Protos::Player::AvatarPortrait portrait)
{
    // Neither m_maxPlayers nor an existing name is checked. If a name is added twice, TryGetPlayer
    // finds the earlier entry.
    m_lobby->m_players.emplace_back(name, std::make_shared<CharacterLoadout>(character, FULL_HEALTH), portrait);
}

void MockMatchmakingManager::LeaveLobby(Callback<void(const LeaveLobbyResult&)> callback)
{
    // Cleared before the answer, so a callback that reads CurrentLobby already gets null.
    m_currentLobby.reset();
    if (callback)
        callback(LeaveLobbyResult(LeaveResult::SUCCESS));
}

void MockMatchmakingManager::SetLobbyCharacter(Protos::Common::Character,
                                               LobbyCallback<SetLobbyCharacterResult> callback)
{
    // The character itself is ignored; only the presence of a lobby decides the result.
    if (callback)
        callback(SetLobbyCharacterResult(m_currentLobby ? SetCharacterResult::SUCCESS
                                                        : SetCharacterResult::ERROR_LOBBY_NOT_FOUND));
}

} // namespace Tavro
