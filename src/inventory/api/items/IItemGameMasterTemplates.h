#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/object/Object.h"
#include "inventory/api/items/ItemData.h"

namespace Tavro {

/// The items' templates, by type.
class IItemGameMasterTemplates : public virtual Object {
public:
    virtual const OrderedMap<Protos::Item::ItemType, ItemData>& Items() const = 0;
    virtual const ItemData* TryGetItem(Protos::Item::ItemType itemType) const = 0;
    /// By the type's name, in any case, or its number.
    virtual const ItemData* TryGetItem(std::string_view itemType) const = 0;
};

} // namespace Tavro
