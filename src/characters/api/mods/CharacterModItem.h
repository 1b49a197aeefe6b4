#pragma once

#include "characters/api/mods/CharacterMod.h"
#include "inventory/api/records/InventoryEnums.h"
#include "protocol/characterloadout/CharacterModItem.h"

#include <memory>

namespace Tavro {

/// An owned mod item, a boost core to the player.
class CharacterModItem {
public:
    explicit CharacterModItem(const Corvane::SharedProtos::CharacterLoadout::CharacterModItemProto& proto);

    /// A limited item has MaxUses - TimesUsed uses left.
    bool IsLimited() const { return Durability.MaxUses > 0; }
    int32_t UsesLeft() const { return Durability.UsesLeft(); }

    int64_t Id = 0;
    std::string TemplateId;
    Corvane::SharedProtos::CharacterLoadout::CharacterModItemType Type{};
    bool IsFragment = false; ///< A limited item is a fragment of a boost core.
    CharacterModItemDurability Durability;
    std::vector<CharacterMod> Mods; ///< One for each combat-stat modifier of the record.
};

/// A mod item that the server added, changed or removed.
struct CharacterModItemUpdate {
    /// Added or changed, with its record.
    explicit CharacterModItemUpdate(const Corvane::SharedProtos::CharacterLoadout::CharacterModItemProto& proto)
        : ID(proto.Id)
        , UpdateType(InventoryUpdateType::Added)
        , Proto(std::make_shared<Corvane::SharedProtos::CharacterLoadout::CharacterModItemProto>(proto))
    {
    }
    /// Removed, by the id of a deleted inventory key.
    explicit CharacterModItemUpdate(int64_t removedId)
        : ID(removedId)
        , UpdateType(InventoryUpdateType::Removed)
    {
    }

    int64_t ID = 0;
    InventoryUpdateType UpdateType{};
    std::shared_ptr<const Corvane::SharedProtos::CharacterLoadout::CharacterModItemProto> Proto; ///< Null when removed.
};

} // namespace Tavro
