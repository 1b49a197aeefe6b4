/*
 * Copies a mod item's message into plain fields, keeping only those mods that change a combat
 * stat.
 */
#include "characters/mods/CharacterModItem.h"

namespace Tavro {

CharacterModItem::CharacterModItem(const Corvane::SharedProtos::CharacterLoadout::CharacterModItemProto& proto)
    : Id(proto.Id)
    , TemplateId(proto.TemplateId)
    , Type(proto.Type)
    , MaxUses(proto.Durability.OrDefault().MaxUses)
    , TimesUsed(proto.Durability.OrDefault().TimesUsed)
{
    // A use limit marks a fragment: a MaxUses of 3 gives true, 0 gives false.
    IsFragment = MaxUses > 0;
    for (const auto& mod : proto.Mod) {
        if (const auto stat = mod.CombatStatMod())
            Mods.push_back({stat->Stat, stat->Amount});
    }
}

} // namespace Tavro
