/*
 * Reads an unlocker's durability message, keeping the use count whichever case is set.
 */
#include "inventory/api/relics/RelicUnlockerItemInventoryRecord.h"

namespace Tavro {

RelicUnlockerItemDurability::RelicUnlockerItemDurability(const Protos::Relic::RelicUnlockerItemDurabilityProto& proto)
    : NumUnlocksUsed(proto.NumUnlocksUsed)
{
    using Union = Protos::Relic::RelicUnlockerItemDurabilityProto::TypeOneofCase;
    // If neither case is set, Type stays None, and HasUnlocksLeft returns true for it.
    if (proto.TypeCase() == Union::HasUnlimitedNumUnlocks) {
        Type = Case::HasUnlimitedNumUnlocks;
        HasUnlimitedNumUnlocks = proto.HasUnlimitedNumUnlocks();
    } else if (proto.TypeCase() == Union::LimitedNumUnlocks) {
        // A limit of 3 with 1 used leaves 2.
        Type = Case::LimitedNumUnlocks;
        LimitedNumUnlocks = proto.LimitedNumUnlocks();
    }
}

} // namespace Tavro
