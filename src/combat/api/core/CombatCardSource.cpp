/*
 * Turns the server's one-of-several message about a card's origin into a plain struct: the case
 * becomes Type, and at most one of the other fields is filled to go with it.
 */
#include "combat/api/core/CombatCardSource.h"

#include "protocol/combatv2/CombatV2.h"

namespace Tavro {

using SourceType = CombatCardSource::SourceType;
using SourceCase = Protos::CombatV2::CombatCardSourceDisplayV2Proto::TypeOneofCase;

// The case number is cast straight to Type, so SourceType must keep the same numbering as the
// message's cases.
CombatCardSource::CombatCardSource(const Protos::CombatV2::CombatCardSourceDisplayV2Proto& proto)
    : Type(SourceType(int32_t(proto.TypeCase())))
{
    switch (proto.TypeCase()) {
    case SourceCase::TinkrelType:
        TinkrelType = proto.TinkrelType();
        break;
    case SourceCase::CharacterCombatCardSlot:
        CardSlot = CombatCardSlot(*proto.CharacterCombatCardSlot());
        break;
    case SourceCase::CharacterUltimateAbilitySlot:
        UltimateAbilitySlot = CharacterUltimateAbilitySlot(*proto.CharacterUltimateAbilitySlot());
        break;
    // Other cases, such as IsCharacterDefaultDeck, leave only Type set.
    default:
        break;
    }
}

} // namespace Tavro
