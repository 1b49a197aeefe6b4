#pragma once

#include "protocol/Protos.h"
#include "protocol/common/CorvaneResourcesFwd.h"
#include "protocol/common/CostFwd.h"

namespace Tavro {

/// One entry of a price.
struct CostItem {
    enum class ItemType { Quorite, MapResource, Item };

    CostItem() = default;
    CostItem(ItemType type, int32_t typeVariant, int32_t amount);
    /// A price in currency has no kind of its own: it is logged, and counts as Quorite of type 0.
    explicit CostItem(const Protos::Common::CostItemProto& proto);

    Protos::Common::QuoriteType QuoriteType() const
    {
        return Protos::Common::QuoriteType(GetCostType(ItemType::Quorite));
    }
    Protos::Common::MapResourceType MapResourceType() const
    {
        return Protos::Common::MapResourceType(GetCostType(ItemType::MapResource));
    }
    /// The variant; 0, with an error, when the entry is of another kind.
    int32_t GetCostType(ItemType expected) const;
    /// Rounds down, but never below 1.
    void ScaleAmount(float rate);

    ItemType Type = ItemType::Quorite;
    int32_t TypeVariant = 0;
    int32_t Amount = 0;
};

/// A price.
struct Cost {
    Cost() = default;
    explicit Cost(const Protos::Common::CostProto& proto);
    explicit Cost(std::vector<CostItem> costItems);

    bool HasCost() const;

    std::vector<CostItem> CostItems;
};

} // namespace Tavro
