/*
 * Builds a card slot from its fight record here, where the full CombatV2 record is included, so
 * that the header can do with its name.
 */
#include "characters/api/loadout/CardSlotRecords.h"

#include "protocol/combatv2/CombatV2.h"

namespace Tavro {

CombatCardSlot::CombatCardSlot(const Protos::CombatV2::CombatCardSourceCharacterCombatCardSlotV2Proto& proto)
    : Slot(proto.CharacterCombatCardSlot)
    , Level(proto.Level)
{
}

} // namespace Tavro
