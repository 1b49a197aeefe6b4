#pragma once

#include "combat/api/core/CombatPlayer.h"

#include <optional>

namespace Tavro {

/// What another raid player's step did to the enemy.
struct SharedLogMetadata {
    float OpponentHealthDelta = 0;
};

/// One step of a combat log: who acted, how, and with which card.
class CombatSessionLog {
public:
    CombatSessionLog() = default;
    explicit CombatSessionLog(Protos::CombatV2::CombatLogEntryV2Proto proto);

    /// The same player, action and card, whatever else the entries carry.
    bool Equals(const CombatSessionLog& other) const;
    int32_t GetHashCode() const;
    /// The entries as the server sent them.
    bool operator==(const CombatSessionLog& other) const { return RawProto == other.RawProto; }

    CombatPlayer Player;
    Protos::CombatV2::CombatActionV2 Action{};
    std::optional<CombatCard> Card;
    std::optional<struct SharedLogMetadata> SharedLogMetadata;
    Protos::CombatV2::CombatLogEntryV2Proto RawProto;
};

} // namespace Tavro
