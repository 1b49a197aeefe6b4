/*
 * Turns the server's combat messages into player snapshots that can be queried. SetPlayerStates
 * rebuilds the player lists and keeps the replaced list as the previous one, while SetState takes
 * over the state, the result and the active player, so a full update needs both. Remote players
 * are kept apart, in a map by codename that is updated entry by entry and not rebuilt.
 */
#include "combat/session/CombatSession.h"

#include "engine/reflect/TypeBuilder.h"
#include "protocol/combatv2/CombatV2.h"

#include <algorithm>

namespace Tavro {
namespace {

namespace CombatV2 = Protos::CombatV2;
using State = CombatV2::CombatV2Proto_CombatState;

bool IsAlive(const CombatPlayer& player)
{
    return player.Character.Stats.Health > 0;
}

// Hands out a copy, so a later rebuild of the list does not change it. With two players, 0 and 1
// give a player, -1 and 2 give nothing.
std::optional<CombatPlayer> At(const std::vector<CombatPlayer>& players, int32_t index)
{
    if (index < 0 || static_cast<size_t>(index) >= players.size())
        return std::nullopt;
    return players[static_cast<size_t>(index)];
}

std::vector<CombatSessionLog> ToLogs(const std::vector<CombatV2::CombatLogEntryV2Proto>& entries)
{
    return {entries.begin(), entries.end()};
}

} // namespace

void CombatSession::Describe(TypeBuilder<CombatSession>& type)
{
    type.NoMembers();
}

// The initializers read the message before the body moves it away. The state starts at
// START_COMBAT whatever the message says, until SetState is called.
CombatSession::CombatSession(std::shared_ptr<const CombatV2::CombatV2Proto> message)
    : m_id(message->CombatId)
    , m_state(State::START_COMBAT)
    , m_previousState(State::UNSET)
    , m_combatType(message->CombatType)
{
    SetPlayerStates(std::move(message));
    // The joining message's players are the first; nothing came before them.
    m_previousPlayers.reset();
}

bool CombatSession::HasEnded() const
{
    return m_state == State::END_COMBAT;
}

bool CombatSession::AreNPCPlayersAlive() const
{
    return std::ranges::any_of(m_npcCachedPlayers, IsAlive);
}

bool CombatSession::AreRemotePlayersAlive() const
{
    return std::ranges::any_of(m_remotePlayers, [](const auto& entry) { return IsAlive(entry.second); });
}

bool CombatSession::AreLocalPlayersAlive() const
{
    return std::ranges::any_of(m_nonNpcCachedPlayers, IsAlive);
}

std::optional<CombatPlayer> CombatSession::GetNpcPlayer(int32_t index) const
{
    return At(m_npcCachedPlayers, index);
}

std::optional<CombatPlayer> CombatSession::GetNonNPCPlayer(int32_t index) const
{
    return At(m_nonNpcCachedPlayers, index);
}

std::optional<CombatPlayer> CombatSession::GetActivePlayer(int32_t index) const
{
    return IsCurrentPlayerActive() ? GetNonNPCPlayer(index) : GetNpcPlayer(index);
}

bool CombatSession::TryGetPreviousPlayer(const std::string& codename, CombatPlayer& player) const
{
    if (!m_previousPlayers)
        return false;
    const auto found = std::ranges::find(*m_previousPlayers, codename, &CombatPlayer::Codename);
    if (found == m_previousPlayers->end())
        return false;
    player = *found;
    return true;
}

// The first non-NPC player counts as the local one. Without one the answer is false, and
// GetActivePlayer then looks among the NPCs.
bool CombatSession::IsCurrentPlayerActive() const
{
    const std::optional<CombatPlayer> local = GetNonNPCPlayer(0);
    return local ? m_activePlayer == local->Codename : false;
}

bool CombatSession::SetPlayerStates(std::shared_ptr<const CombatV2::CombatV2Proto> message)
{
    // Compares the pointers, not the contents. Taking the same message twice would push the
    // current players into the previous list and lose the real previous ones.
    if (message == m_combatProto)
        return false;
    m_previousPlayers = std::move(m_players);
    m_combatProto = std::move(message);
    // A moved-from vector has no guaranteed contents, so it is cleared before it is filled again.
    m_players.clear();
    m_npcCachedPlayers.clear();
    m_nonNpcCachedPlayers.clear();
    for (const auto& [codename, proto] : m_combatProto->Players) {
        m_players.emplace_back(proto);
        (proto.IsNpc ? m_npcCachedPlayers : m_nonNpcCachedPlayers).push_back(m_players.back());
    }
    if (m_combatProto->SharedCombatLog.empty())
        return true;
    const std::string localCodename = m_nonNpcCachedPlayers.empty() ? std::string() : m_nonNpcCachedPlayers[0].Codename;
    // Entries apply in order and the last one for a codename wins: an action followed by a leave
    // removes the player, a leave followed by an action brings them back.
    for (const auto& entry : m_combatProto->SharedCombatLog) {
        const CombatV2::CombatPlayerV2Proto& player = entry.CombatPlayer.OrDefault();
        if (player.Codename == localCodename)
            continue;
        if (entry.CombatAction == CombatV2::CombatActionV2::COMBAT_ACTION_LEAVE_COMBAT)
            m_remotePlayers.erase(player.Codename);
        else
            m_remotePlayers[player.Codename] = CombatPlayer(player);
    }
    return true;
}

void CombatSession::SetLogs(const std::vector<CombatV2::CombatLogEntryV2Proto>& logs,
                            const std::vector<CombatV2::CombatLogEntryV2Proto>& sharedLogs)
{
    // Replaces the entries of the last update; CombatHistoryLog is what accumulates them.
    m_logs = ToLogs(logs);
    m_sharedLogs = ToLogs(sharedLogs);
}

void CombatSession::SetState(const CombatV2::CombatV2Proto& message)
{
    // The previous state moves only on a real change. After START_COMBAT and then END_COMBAT it is
    // START_COMBAT, and a second END_COMBAT leaves it so.
    if (message.CombatState != m_state) {
        m_previousState = m_state;
        m_state = message.CombatState;
    }
    m_result = message.CombatResult;
    m_activePlayer = message.ActivePlayer;
}

void CombatSession::SetRemotePlayer(CombatPlayer player)
{
    // The key is copied out first, because the player itself is moved into the map.
    std::string codename = player.Codename;
    m_remotePlayers[std::move(codename)] = std::move(player);
}

} // namespace Tavro
