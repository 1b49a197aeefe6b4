/*
 * Builds a log step from the server's entry and compares steps by player, action and card, leaving
 * the kept raw entry to the equality operator.
 */
#include "combat/api/session/CombatSessionLog.h"

#include "protocol/combatv2/CombatV2.h"

#include <functional>

namespace Tavro {

// RawProto is declared last, so the entry is moved only after Player and Action have read it; the
// body must then use RawProto.
CombatSessionLog::CombatSessionLog(Protos::CombatV2::CombatLogEntryV2Proto proto)
    : Player(proto.CombatPlayer.OrDefault())
    , Action(proto.CombatAction)
    , RawProto(std::move(proto))
{
    if (RawProto.CombatCard)
        Card = CombatCard(*RawProto.CombatCard);
    if (RawProto.SharedCombatLogMetdata)
        SharedLogMetadata = {.OpponentHealthDelta = static_cast<float>(RawProto.SharedCombatLogMetdata->DeltaHealth)};
}

bool CombatSessionLog::Equals(const CombatSessionLog& other) const
{
    return Player == other.Player && Action == other.Action && Card == other.Card;
}

int32_t CombatSessionLog::GetHashCode() const
{
    constexpr uint32_t PRIME = 397;
    const auto playerHash = static_cast<uint32_t>(std::hash<std::string>()(Player.Codename));
    const auto cardHash = static_cast<uint32_t>(Card ? Card->GetHashCode() : 0);
    return static_cast<int32_t>(((playerHash * PRIME) ^ static_cast<uint32_t>(Action)) * PRIME ^ cardHash);
}

} // namespace Tavro
