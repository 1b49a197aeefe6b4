/*
 * Reads the NPC flag and the new and previous stats through the signal's player pointers, which
 * must be set before the call.
 */
#include "combat/api/CombatantSignals.h"
#include "combat/api/core/CombatPlayer.h"

namespace Tavro {

bool CombatantStatsDidUpdateSignal::IsNpc() const
{
    return Player->IsNpc;
}

const CombatCharacterStats& CombatantStatsDidUpdateSignal::Stats() const
{
    return Player->Character.Stats;
}

const CombatCharacterStats& CombatantStatsDidUpdateSignal::PrevStats() const
{
    return PrevPlayer->Character.Stats;
}

} // namespace Tavro
