#pragma once

#include "inventory/api/items/ItemData.h"

namespace Tavro {

/// An owned item as other features see it: they never change it.
class IItemInventoryRecord {
public:
    virtual ~IItemInventoryRecord() = default;

    virtual Protos::Item::ItemType ItemType() const = 0;
    virtual const Tavro::ItemData& ItemData() const = 0;
    /// The predicted amount.
    virtual int32_t Amount() const = 0;
};

} // namespace Tavro
