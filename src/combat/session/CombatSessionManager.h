#pragma once

#include "combat/api/session/ICombatSessionManager.h"
#include "combat/session/CombatSession.h"
#include "engine/object/Ref.h"

#include <memory>
#include <optional>

namespace Tavro {

class ICombatGameMasterTemplates;
class IMatchmakingManager;
class IPlayerManager;
class SignalBus;

/// Owns the current combat session, makes it when a fight is joined, and applies to it the parts of each combat
/// message that the playback hands over, with one signal for each kind of change.
class CombatSessionManager final : public ICombatSessionManager {
public:
    static void Describe(TypeBuilder<CombatSessionManager>& type);

    /// The player's robot in the current fight; unset outside one.
    Protos::Common::Character SessionCharacter() const { return m_sessionCharacter; }
    Protos::Common::Character SessionNpcCharacter() const { return m_sessionNpcCharacter; }
    bool IsInSession() const override { return m_session && m_isInSession; }
    Ref<ICombatSession> Session() const override;

    void StartSession(std::shared_ptr<const Protos::CombatV2::CombatV2Proto> message,
                      Protos::Common::Character playerCharacter, Protos::Common::Character nonPlayerCharacter) override;
    void SetLogs(const Protos::CombatV2::CombatV2Proto& message);
    void SetPlayerStates(std::shared_ptr<const Protos::CombatV2::CombatV2Proto> message);
    void SetState(const Protos::CombatV2::CombatV2Proto& message) override;
    void EndSession(bool shouldClearSession);
    /// Announces that the fight was left, and ends the session.
    void LeaveSession();
    /// The player as it was before the latest update.
    std::optional<CombatPlayer> PreviousPlayerByCodeName(const std::string& codename) const;

private:
    void AddRemotePlayersFromLobby();
    void ClearSession();

    Protos::Common::Character m_sessionCharacter{};
    Protos::Common::Character m_sessionNpcCharacter{};
    std::unique_ptr<CombatSession> m_session;
    bool m_isInSession = false;
    Ref<SignalBus> m_signalBus;
    Ref<IMatchmakingManager> m_matchmakingManager;
    Ref<IPlayerManager> m_playerManager;
    Ref<ICombatGameMasterTemplates> m_combatTemplates;
};

} // namespace Tavro
