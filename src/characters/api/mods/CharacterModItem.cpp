/*
 * Turns the server's record of a mod item into the owned item, keeping just the modifiers that
 * change a combat stat.
 */
#include "characters/api/mods/CharacterModItem.h"

namespace Tavro {

CharacterModItem::CharacterModItem(const Corvane::SharedProtos::CharacterLoadout::CharacterModItemProto& proto)
    : Id(proto.Id)
    , TemplateId(proto.TemplateId)
    , Type(proto.Type)
    , Durability{proto.Durability.OrDefault().MaxUses, proto.Durability.OrDefault().TimesUsed}
{
    // The same test as IsLimited: with MaxUses 5 and TimesUsed 5 no uses are left, yet the item is
    // still a fragment.
    IsFragment = Durability.MaxUses > 0;
    // Modifiers of another kind are skipped, so Mods can be shorter than the record's list.
    for (const auto& mod : proto.Mod) {
        if (const auto stat = mod.CombatStatMod())
            Mods.push_back({.Amount = stat->Amount, .CombatStat = stat->Stat});
    }
}

} // namespace Tavro
