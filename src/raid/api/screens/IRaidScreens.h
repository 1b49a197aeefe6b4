#pragma once

#include "engine/base/DateTime.h"
#include "engine/object/Callback.h"
#include "engine/object/Object.h"
#include "protocol/combatv2/CombatV2Fwd.h"
#include "protocol/common/CharacterFwd.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Tavro {

class RaidMetadata;

class ILobby;
class IMapRegionPOI;
struct CombatRewards;
struct MapRaidData;

// The raid's screens that other features present by these interfaces.

/// A raid's region as the player taps its point of interest.
class IPreRaidScreen : public virtual Object {
public:
    /// The region's name, description and picture.
    virtual void Prepare(const std::string& regionID) = 0;
    /// The raid on it.
    virtual void Prepare(const IMapRegionPOI* poi, const MapRaidData& raidData) = 0;
};

/// A raid's lobby that the player has joined: its members, floors and countdown.
class IRaidLobbyScreen : public virtual Object {
public:
    virtual void Prepare(std::shared_ptr<ILobby> lobby, const MapRaidData& raidData) = 0;
};

/// The choice of another robot for a raid when the buddy has fainted.
class IPreRaidCharacterSetupScreen : public virtual Object {
public:
    /// The callback gets the robot confirmed.
    virtual void
    Prepare(Callback<void(std::optional<Corvane::SharedProtos::Common::Character>)> onCharacterConfirmed) = 0;
};

/// A robot's loadout in a raid's lobby, with the lobby's countdown; confirming takes that robot into the lobby.
class IRaidLobbyLoadoutScreen : public virtual Object {
public:
    /// The first function gives the lobby's start, none while it is unknown.
    virtual void Prepare(Callback<std::optional<DateTime>()> getLobbyStartTimeFunc,
                         Corvane::SharedProtos::Common::Character initialCharacter,
                         Callback<void(Corvane::SharedProtos::Common::Character)> onLoadoutChanged) = 0;
};

/// The wait for a raid's next floor, over its fight.
class IRaidLevelTransitionScreen : public virtual Object {
public:
    /// The next floor starts then, by the server's clock.
    virtual void Prepare(DateTime nextLevelStartTime) = 0;
};

/// The player's robot fainted in a raid's fight; the callbacks answer the taps on the revive and on watching the team.
class IRaidFaintScreen : public virtual Object {
public:
    virtual void Prepare(bool isAutoReviveAvailable, Callback<> onUseAutoReviveTapped, Callback<> onSpectateTapped) = 0;
};

/// The end of a raid's floor, with the player's rewards.
class IRaidResultsScreen : public virtual Object {
public:
    virtual void Prepare(Corvane::SharedProtos::CombatV2::CombatV2Proto_CombatResult result,
                         std::optional<CombatRewards> rewards, int32_t currentEnemyIndex,
                         std::optional<RaidMetadata> raidMetadata) = 0;
};

} // namespace Tavro
