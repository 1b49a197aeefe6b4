#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/object/Object.h"
#include "protocol/Protos.h"
#include "protocol/combatv2/CombatV2Fwd.h"

#include <optional>
#include <string>
#include <vector>

namespace Tavro {

struct CombatPlayer;
class CombatSessionLog;

/// The client's copy of the combat being fought, as of the latest combat message that the playback applied.
class ICombatSession : public virtual Object {
public:
    using CombatState = Protos::CombatV2::CombatV2Proto_CombatState;
    using CombatResult = Protos::CombatV2::CombatV2Proto_CombatResult;

    virtual const std::string& Id() const = 0;
    virtual CombatState State() const = 0;
    virtual CombatState PreviousState() const = 0;
    virtual CombatResult Result() const = 0;
    virtual Protos::CombatV2::CombatV2Proto_CombatType CombatType() const = 0;
    /// The code name of the player whose turn it is.
    virtual const std::string& ActivePlayer() const = 0;
    /// In the order of the message's players.
    virtual const std::vector<CombatPlayer>& Players() const = 0;
    /// The players before the latest update; none before the first.
    virtual const std::vector<CombatPlayer>* PreviousPlayers() const = 0;
    /// Other human players of a raid, by code name.
    virtual const Engine::OrderedMap<std::string, CombatPlayer>& RemotePlayers() const = 0;
    virtual const std::vector<CombatSessionLog>& Logs() const = 0;
    virtual const std::vector<CombatSessionLog>& SharedLogs() const = 0;
    virtual bool HasEnded() const = 0;
    virtual bool AreNPCPlayersAlive() const = 0;
    virtual bool AreRemotePlayersAlive() const = 0;
    virtual bool AreLocalPlayersAlive() const = 0;
    /// None when the index is outside the list.
    virtual std::optional<CombatPlayer> GetNpcPlayer(int32_t index) const = 0;
    virtual std::optional<CombatPlayer> GetNonNPCPlayer(int32_t index) const = 0;
    /// A player of the side whose turn it is.
    virtual std::optional<CombatPlayer> GetActivePlayer(int32_t index) const = 0;
    virtual bool TryGetPreviousPlayer(const std::string& codename, CombatPlayer& player) const = 0;
    /// The local player, the first that is not the computer's, has the turn.
    virtual bool IsCurrentPlayerActive() const = 0;
};

} // namespace Tavro
