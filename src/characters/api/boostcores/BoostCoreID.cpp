/*
 * Registers the fields of both boost core keys for reflection and computes the slot key's hash.
 */
#include "characters/api/boostcores/BoostCoreID.h"

#include "engine/reflect/TypeBuilder.h"
#include "foundation/tarrow/values/HashCode.h"

namespace Tavro {

void BoostCoreID::Describe(TypeBuilder<BoostCoreID>& type)
{
    type.Field<&BoostCoreID::m_type>().Field<&BoostCoreID::m_rarity>();
}

void BoostCoreSlotID::Describe(TypeBuilder<BoostCoreSlotID>& type)
{
    type.Field<&BoostCoreSlotID::Restriction>().Field<&BoostCoreSlotID::Type>().Field<&BoostCoreSlotID::Rarity>();
}

int32_t BoostCoreSlotID::GetHashCode() const
{
    // Keys that differ only in type share a hash and are told apart by operator==.
    return Tarrow::HashCode::Combine(int(Restriction), int(Rarity));
}

} // namespace Tavro
