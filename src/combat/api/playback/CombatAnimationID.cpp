/*
 * Makes the key of a combat animation loadable through reflection, hashable and printable.
 */
#include "combat/api/playback/CombatAnimationID.h"

#include "engine/base/Enum.h"
#include "engine/reflect/TypeBuilder.h"
#include "foundation/tarrow/values/HashCode.h"
#include "protocol/combatv2/CombatV2.h"

namespace Tavro {

void CombatAnimationID::Describe(TypeBuilder<CombatAnimationID>& type)
{
    type.Field<&CombatAnimationID::IsCardAction>()
        .Field<&CombatAnimationID::AnimationType>()
        .Field<&CombatAnimationID::CardAction>();
}

int32_t CombatAnimationID::GetHashCode() const
{
    // Hashes exactly the two fields that operator== compares. Adding IsCardAction would let equal
    // keys hash differently and break look-ups in hash maps.
    return Tarrow::HashCode::Combine(int(AnimationType), int(CardAction));
}

std::string CombatAnimationID::ToString() const
{
    return IsCardAction ? Engine::EnumName(CardAction) : Engine::EnumName(AnimationType);
}

} // namespace Tavro
