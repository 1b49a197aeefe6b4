/*
 * Gives the spawn signals accessors that read through to the combatant they carry, with a neutral
 * answer when it is null.
 */
#include "combat/api/CombatSignals.h"
#include "combat/api/CombatantSignals.h"
#include "combat/api/combatants/ICombatant.h"
#include "combat/api/core/CombatPlayer.h"
#include "robots/models/CharacterModel.h"

namespace Tavro {

bool CombatantDidSpawnSignal::IsNpc() const
{
    return Combatant && Combatant->Player().IsNpc;
}

const CombatSessionCharacter* CombatantDidSpawnSignal::Character() const
{
    return Combatant ? &Combatant->Player().Character : nullptr;
}

const Ref<CharacterModel>& CombatantModelDidSpawnSignal::Model() const
{
    // The function returns a reference, so the empty value must outlive the call.
    static const Ref<CharacterModel> NONE;
    return Combatant ? Combatant->Model() : NONE;
}

} // namespace Tavro
