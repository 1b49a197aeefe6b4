#pragma once

#include "inventory/api/records/InventoryEnums.h"
#include "protocol/Protos.h"
#include "protocol/item/Item.h"

namespace Corvane::SharedProtos::Settings {
struct ClientItemTemplateProto;
}

namespace Tavro {

ItemCategory ToItemCategory(Protos::Item::ItemCategoryType type);

/// What the template says about a type of item. The default stands for a type without one.
struct ItemData {
    ItemData() = default;
    explicit ItemData(const Protos::Settings::ClientItemTemplateProto& proto);

    /// TemplateValue as a number, or 0.
    int32_t GetValue() const;
    /// Localized, with a potion's health filled in.
    std::string Description() const;

    std::string Name;
    ItemCategory Category = ItemCategory::None;
    std::string TemplateValue;  ///< A potion's health or a deployable's visual effect, in decimal.
    std::string RawDescription; ///< A text key.
};

} // namespace Tavro
