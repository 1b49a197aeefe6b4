/*
 * Holds one fight's data: its id, phase and the phase before it, result, active player, player
 * lists and logs. Many getters return references to the session's own members, so what they give
 * lives no longer than the session and shows later changes. CombatSessionManager writes through
 * the Set methods as each part of a message is played. The message itself is kept through a shared
 * pointer.
 */
#pragma once

#include "combat/api/core/CombatPlayer.h"
#include "combat/api/session/CombatSessionLog.h"
#include "combat/api/session/ICombatSession.h"

#include <memory>

namespace Tavro {

/// The current combat as the playback has applied it. Only the session manager changes it.
class CombatSession final : public ICombatSession {
public:
    static void Describe(TypeBuilder<CombatSession>& type);

    /// In `START_COMBAT`, with the message's players; its state comes later through `SetState`.
    explicit CombatSession(std::shared_ptr<const Protos::CombatV2::CombatV2Proto> message);

    const std::string& Id() const override { return m_id; }
    CombatState State() const override { return m_state; }
    CombatState PreviousState() const override { return m_previousState; }
    CombatResult Result() const override { return m_result; }
    Protos::CombatV2::CombatV2Proto_CombatType CombatType() const override { return m_combatType; }
    const std::string& ActivePlayer() const override { return m_activePlayer; }
    const std::vector<CombatPlayer>& Players() const override { return m_players; }
    // Null means that no earlier list is held, which is different from an earlier list with nobody
    // in it. The pointer leads into this session's own optional, so don't keep it past the next
    // change of players.
    const std::vector<CombatPlayer>* PreviousPlayers() const override
    {
        return m_previousPlayers ? &*m_previousPlayers : nullptr;
    }
    const Engine::OrderedMap<std::string, CombatPlayer>& RemotePlayers() const override { return m_remotePlayers; }
    const std::vector<CombatSessionLog>& Logs() const override { return m_logs; }
    const std::vector<CombatSessionLog>& SharedLogs() const override { return m_sharedLogs; }
    bool HasEnded() const override;
    bool AreNPCPlayersAlive() const override;
    bool AreRemotePlayersAlive() const override;
    bool AreLocalPlayersAlive() const override;
    std::optional<CombatPlayer> GetNpcPlayer(int32_t index) const override;
    std::optional<CombatPlayer> GetNonNPCPlayer(int32_t index) const override;
    std::optional<CombatPlayer> GetActivePlayer(int32_t index) const override;
    // The return value tells whether the codename was found. Read the player argument only after
    // true, as PreviousPlayerByCodeName does.
    bool TryGetPreviousPlayer(const std::string& codename, CombatPlayer& player) const override;
    bool IsCurrentPlayerActive() const override;

    /// False, and nothing changes, for the message applied last.
    bool SetPlayerStates(std::shared_ptr<const Protos::CombatV2::CombatV2Proto> message);
    // Takes both lists in one call, so that the manager's log signal can carry the two from the
    // same message.
    void SetLogs(const std::vector<Protos::CombatV2::CombatLogEntryV2Proto>& logs,
                 const std::vector<Protos::CombatV2::CombatLogEntryV2Proto>& sharedLogs);
    /// Takes the state, result and active player.
    void SetState(const Protos::CombatV2::CombatV2Proto& message);
    void SetRemotePlayer(CombatPlayer player);

private:
    std::string m_id;
    // The braces give the enums here a zero value, not an indeterminate one, until something is
    // assigned.
    CombatState m_state{};
    CombatState m_previousState{};
    CombatResult m_result{};
    Protos::CombatV2::CombatV2Proto_CombatType m_combatType{};
    std::string m_activePlayer;
    std::vector<CombatPlayer> m_players;
    // Optional, so that "no earlier update" can be told from an empty list; PreviousPlayers turns
    // the missing value into null.
    std::optional<std::vector<CombatPlayer>> m_previousPlayers;
    std::vector<CombatPlayer> m_npcCachedPlayers;
    std::vector<CombatPlayer> m_nonNpcCachedPlayers;
    std::vector<CombatSessionLog> m_logs;
    std::vector<CombatSessionLog> m_sharedLogs;
    // Shared, so the message stays alive for as long as the session holds it, and const, so it
    // can't be altered through this pointer.
    std::shared_ptr<const Protos::CombatV2::CombatV2Proto> m_combatProto;
    Engine::OrderedMap<std::string, CombatPlayer> m_remotePlayers;
};

} // namespace Tavro
