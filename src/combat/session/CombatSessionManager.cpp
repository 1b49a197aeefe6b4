/*
 * Applies the playback's calls to one owned session and tells the rest of the game over the signal
 * bus. SetLogs, SetPlayerStates and SetState do nothing without a session; with one, they change
 * it first and fire afterwards, so listeners read the new values. StartSession replaces whatever
 * session was held. Ending and clearing are separate steps, so a finished fight can stay readable
 * through Session() while IsInSession() is already false.
 */
#include "combat/session/CombatSessionManager.h"

#include "account/api/player/IPlayerManager.h"
#include "combat/api/CombatSignals.h"
#include "combat/api/core/ICombatGameMasterTemplates.h"
#include "engine/base/Log.h"
#include "engine/reflect/TypeBuilder.h"
#include "protocol/combatv2/CombatV2.h"
#include "raid/api/matchmaking/ILobby.h"
#include "raid/api/matchmaking/IMatchmakingManager.h"
#include "raid/api/matchmaking/LobbyPlayer.h"
#include "robots/loadout/CharacterLoadout.h"
#include "signals/SignalBus.h"

namespace Tavro {
namespace {

namespace CombatV2 = Protos::CombatV2;
using State = CombatV2::CombatV2Proto_CombatState;
using Type = CombatV2::CombatV2Proto_CombatType;

} // namespace

void CombatSessionManager::Describe(TypeBuilder<CombatSessionManager>& type)
{
    type.Inject(&CombatSessionManager::m_signalBus)
        // Raids are joined from a lobby; without matchmaking there are no other players.
        .Inject(&CombatSessionManager::m_matchmakingManager, Optional)
        .Inject(&CombatSessionManager::m_playerManager)
        .Inject(&CombatSessionManager::m_combatTemplates);
}

Ref<ICombatSession> CombatSessionManager::Session() const
{
    // Gives an empty Ref when there is no session, so callers have to test it, as
    // CombatUltimateButtonView does with the one in its signal.
    return m_session ? Ref<ICombatSession>(m_session.get()) : Ref<ICombatSession>();
}

void CombatSessionManager::StartSession(std::shared_ptr<const CombatV2::CombatV2Proto> message,
                                        Protos::Common::Character playerCharacter,
                                        Protos::Common::Character nonPlayerCharacter)
{
    // A finished session may still be held if EndSession was told to keep it, so it is retired
    // before the new one takes its place.
    ClearSession();
    // The message is moved away here, so the lines below ask the session for the combat type and
    // not the message.
    m_session = std::make_unique<CombatSession>(std::move(message));
    m_isInSession = true;
    m_sessionCharacter = playerCharacter;
    m_sessionNpcCharacter = nonPlayerCharacter;
    // Remote players are added before the start signal fires, so a listener to that signal already
    // finds them in the session. Other combat types skip the lobby.
    if (m_session->CombatType() == Type::COMBAT_TYPE_RAID
        || m_session->CombatType() == Type::COMBAT_TYPE_DEBUG_STANDARD)
        AddRemotePlayersFromLobby();
    m_signalBus->Fire<CombatSessionDidStartSignal>();
    // Sent by hand because the session is created in START_COMBAT. SetState fires only on a
    // difference from the current state, so it would not announce this first one.
    m_signalBus->Fire(
        CombatSessionStateDidChangeSignal{.CurrentState = State::START_COMBAT, .PreviousState = State::UNSET});
}

void CombatSessionManager::AddRemotePlayersFromLobby()
{
    const std::shared_ptr<ILobby> lobby = m_matchmakingManager ? m_matchmakingManager->CurrentLobby() : nullptr;
    if (!lobby)
        return;
    for (const LobbyPlayer& lobbyPlayer : lobby->Players()) {
        // The lobby also lists the local player, who is recognised by codename and left out. An
        // entry without a loadout is skipped too, since the loadout is dereferenced just below.
        if (lobbyPlayer.Name == m_playerManager->Codename() || !lobbyPlayer.Loadout)
            continue;
        const CombatCharacter* combatTemplate = m_combatTemplates->TryGetCharacter(lobbyPlayer.Loadout->Character());
        if (!combatTemplate)
            continue;
        // The template supplies the character's base data, and the loadout adds that player's own
        // health and change to maximum health.
        CombatSessionCharacter character(*combatTemplate, lobbyPlayer.Loadout->Health(),
                                         lobbyPlayer.Loadout->ModdedMaxHealthDelta());
        m_session->SetRemotePlayer(CombatPlayer(lobbyPlayer, std::move(character)));
    }
}

void CombatSessionManager::SetLogs(const CombatV2::CombatV2Proto& message)
{
    if (!m_session)
        return;
    m_session->SetLogs(message.CombatLog, message.SharedCombatLog);
    // Fires on every call with a session, even when both lists are empty, because nothing here
    // compares old logs with new.
    m_signalBus->Fire(CombatSessionDidLogSignal{.Logs = m_session->Logs(), .SharedLogs = m_session->SharedLogs()});
}

void CombatSessionManager::SetPlayerStates(std::shared_ptr<const CombatV2::CombatV2Proto> message)
{
    if (!m_session || !message)
        return;
    // The session returns false when handed the message it applied last, so a repeat sends no
    // second update signal.
    if (m_session->SetPlayerStates(std::move(message)))
        m_signalBus->Fire(CombatSessionPlayersDidUpdateSignal{.Session = Session()});
}

void CombatSessionManager::SetState(const CombatV2::CombatV2Proto& message)
{
    if (!m_session)
        return;
    // Read before SetState overwrites it. The signal depends on the state alone: a message that
    // stays in UPKEEP but brings another active player is applied without a signal.
    const State oldState = m_session->State();
    m_session->SetState(message);
    if (m_session->State() != oldState)
        m_signalBus->Fire(CombatSessionStateDidChangeSignal{.CurrentState = m_session->State(),
                                                            .PreviousState = m_session->PreviousState()});
}

// The flag drops before the signal, so a listener sees IsInSession() as false while the session
// and both characters can still be read. When shouldClearSession is false, the session object
// stays until the next StartSession or LeaveSession. The characters are reset even if there was no
// session.
void CombatSessionManager::EndSession(bool shouldClearSession)
{
    if (m_session) {
        m_isInSession = false;
        m_signalBus->Fire<CombatSessionDidEndSignal>();
        if (shouldClearSession)
            ClearSession();
    }
    m_sessionCharacter = Protos::Common::Character::CHARACTER_UNSET;
    m_sessionNpcCharacter = Protos::Common::Character::CHARACTER_UNSET;
}

void CombatSessionManager::LeaveSession()
{
    if (!m_session)
        return;
    // The session itself does not enter LEAVE_COMBAT; only the signal says so, with the current
    // state as the previous one. It has to come before EndSession(true), which gives up the
    // session that this line reads.
    m_signalBus->Fire(
        CombatSessionStateDidChangeSignal{.CurrentState = State::LEAVE_COMBAT, .PreviousState = m_session->State()});
    EndSession(true);
}

std::optional<CombatPlayer> CombatSessionManager::PreviousPlayerByCodeName(const std::string& codename) const
{
    if (!m_session) {
        LogError("[InvalidOperation] Asking previous player but the combat session is null");
        return std::nullopt;
    }
    CombatPlayer player;
    // A missing player is only a warning, while a missing session is logged as an error; the
    // caller gets an empty optional in both cases.
    if (!m_session->TryGetPreviousPlayer(codename, player)) {
        LogWarning("[KeyNotExists] Player codename:{0} not found in the previous player of the combat session",
                   codename);
        return std::nullopt;
    }
    return player;
}

void CombatSessionManager::ClearSession()
{
    // StartSession calls this whether or not a session is held, hence the test. Ownership passes
    // to Retire.
    if (m_session)
        Retire(std::move(m_session));
}

} // namespace Tavro
