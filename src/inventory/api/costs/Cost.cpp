/*
 * Turns price messages into CostItem entries and answers questions about them. An entry keeps its
 * kind in Type and that kind's number in TypeVariant, so the typed getters go through GetCostType,
 * which checks the kind first.
 */
#include "inventory/api/costs/Cost.h"

#include "engine/base/Log.h"
#include "engine/math/Math.h"
#include "protocol/common/Cost.h"

namespace Tavro {

CostItem::CostItem(ItemType type, int32_t typeVariant, int32_t amount)
    : Type(type)
    , TypeVariant(typeVariant)
    , Amount(amount)
{
}

CostItem::CostItem(const Protos::Common::CostItemProto& proto)
    : Amount(proto.Count)
{
    using Case = Protos::Common::CostItemProto::TypeOneofCase;
    switch (proto.TypeCase()) {
    case Case::Quorite:
        // Type is not set here because its default is already Quorite.
        TypeVariant = int32_t(proto.Quorite());
        break;
    case Case::MapResource:
        Type = ItemType::MapResource;
        TypeVariant = int32_t(proto.MapResource());
        break;
    case Case::ItemType:
        Type = ItemType::Item;
        TypeVariant = int32_t(proto.ItemType());
        break;
    default:
        LogError("TypeVariant unset for {0}", proto.TypeCase());
    }
}

int32_t CostItem::GetCostType(ItemType expected) const
{
    if (Type == expected)
        return TypeVariant;
    LogError("Item of type {0} is being accessed as a {1}, be sure to check ItemType before accessing cost values",
             Type, expected);
    return 0;
}

void CostItem::ScaleAmount(float rate)
{
    // An amount of 5 at rate 0.5 gives 2; 1 at 0.5 floors to 0 and is raised to 1, as is an amount
    // of 0.
    Amount = std::max(Math::FloorToInt(float(Amount) * rate), 1);
}

Cost::Cost(const Protos::Common::CostProto& proto)
    : CostItems(proto.CostItem.begin(), proto.CostItem.end())
{
}

Cost::Cost(std::vector<CostItem> costItems)
    : CostItems(std::move(costItems))
{
}

bool Cost::HasCost() const
{
    // An empty price, or one with only zero amounts, has no cost.
    return std::ranges::any_of(CostItems, [](const CostItem& item) { return item.Amount > 0; });
}

} // namespace Tavro
