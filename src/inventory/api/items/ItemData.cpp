/*
 * Builds an item's client data from its template and reads it back. The constructor stores the
 * kind-specific number as text in TemplateValue, which Description passes to the string helper and
 * GetValue parses back into a number.
 */
#include "inventory/api/items/ItemData.h"

#include "core/localization/DynamicStringTemplateHelpers.h"
#include "core/localization/StringExtensions.h"
#include "engine/base/Text.h"
#include "protocol/settings/ClientGameMasterTemplates.h"

namespace Tavro {

// Deployables become Cartridge, and a type with no case here becomes None.
ItemCategory ToItemCategory(Protos::Item::ItemCategoryType type)
{
    using enum Protos::Item::ItemCategoryType;
    switch (type) {
    case ITEM_CATEGORY_TYPE_POTION:
        return ItemCategory::Potion;
    case ITEM_CATEGORY_TYPE_DEPLOYABLE:
        return ItemCategory::Cartridge;
    case ITEM_CATEGORY_TYPE_PASS:
        return ItemCategory::Pass;
    case ITEM_CATEGORY_TYPE_STORY:
        return ItemCategory::Story;
    case ITEM_CATEGORY_TYPE_BEACON:
        return ItemCategory::Beacon;
    case ITEM_CATEGORY_TYPE_XP_ACCELERATOR:
        return ItemCategory::XPAccelerator;
    default:
        return ItemCategory::None;
    }
}

ItemData::ItemData(const Protos::Settings::ClientItemTemplateProto& proto)
    : Name(proto.ItemDisplay.OrDefault().Name)
    , Category(ToItemCategory(proto.ItemCategoryType))
    , RawDescription(proto.ItemDisplay.OrDefault().Description)
{
    // An item is a deployable, a health item or neither; for neither, TemplateValue stays empty. A
    // health amount of 50 is stored as "50", and GetValue returns 50.
    if (const auto deployable = proto.Deployable())
        TemplateValue =
            std::to_string(int32_t(deployable->DeployableObject.OrDefault().Display.OrDefault().VisualEffectType));
    else if (const auto health = proto.Health())
        TemplateValue = std::to_string(health->Amount);
}

std::string ItemData::Description() const
{
    return DynamicStringTemplateHelpers::ParseDynamicStringDescription(RawDescription, Category, TemplateValue);
}

int32_t ItemData::GetValue() const
{
    // Text that does not parse also gives 0, so 0 does not prove that the template held a number.
    return Text::Parse<int32_t>(TemplateValue).value_or(0);
}

} // namespace Tavro
