/*
 * Keeps item data in a map keyed by item type, written one entry at a time through SetItem and
 * read back whole or by key.
 */
#pragma once

#include "inventory/api/items/IItemGameMasterTemplates.h"

namespace Tavro {

/// The item templates, as the template service fills them.
class ItemGameMasterTemplates final : public IItemGameMasterTemplates {
public:
    const OrderedMap<Protos::Item::ItemType, ItemData>& Items() const override { return m_items; }
    const ItemData* TryGetItem(Protos::Item::ItemType itemType) const override { return m_items.TryGet(itemType); }

    const ItemData* TryGetItem(std::string_view itemType) const override
    {
        // Text that does not parse gives null, the same answer as a parsed type with no entry.
        const auto parsed = ParseEnumOrNumber<Protos::Item::ItemType>(itemType, true);
        return parsed ? TryGetItem(*parsed) : nullptr;
    }

    // A second call for the same type replaces the earlier data.
    void SetItem(Protos::Item::ItemType itemType, ItemData data) { m_items[itemType] = std::move(data); }

private:
    OrderedMap<Protos::Item::ItemType, ItemData> m_items;
};

} // namespace Tavro
