/*
 * Draws one entry of the inventory grid according to its kind. Configure picks either the boost
 * core view or the plain item image, sets the name and count through ShowName, and finally
 * attaches the red dot's provider. Cells are recycled, so whatever one item turns on has to be
 * turned off or overwritten for the next. The row and grid types add no members of their own.
 */
#include "inventory/screens/InventoryScrollView.h"

#include "core/localization/StringExtensions.h"
#include "engine/base/Enum.h"
#include "ui/views/UILocalizedTextView.h"
#include "ui/views/UIRedDotView.h"
#include "widgets/items/BoostCoreUIView.h"
#include "widgets/items/ItemImageView.h"

namespace Tavro {

namespace {

constexpr const char* GIFT_ICON = "ID_GIFT";
constexpr const char* MERGED_GIFTS_NAME = "ID_INVENTORY_GIFTS";
constexpr const char* UNKNOWN_GIFT_NAME = "???";
constexpr const char* RELIC_UNLOCKER_NAME = "ID_RELICS_UNLOCKER_NAME";

std::string GiftName(const GiftItem& gift)
{
    switch (gift.Type) {
    case GiftItemType::Relic:
        return EnumName(gift.Relic);
    case GiftItemType::PoiGift:
        return gift.PoiGift && gift.PoiGift->IsValid() ? gift.PoiGift->PoiTitle : UNKNOWN_GIFT_NAME;
    default:
        return MERGED_GIFTS_NAME;
    }
}

} // namespace

void InventoryItemScrollerCellView::Describe(TypeBuilder<InventoryItemScrollerCellView>& type)
{
    type.Field<&InventoryItemScrollerCellView::m_nameText>()
        .Field<&InventoryItemScrollerCellView::m_itemImageView>()
        .Field<&InventoryItemScrollerCellView::m_boostCoreView>(Optional)
        .Field<&InventoryItemScrollerCellView::m_redDotView>(Optional);
}

void InventoryItemScrollerCellView::Configure(const InventoryItemCellInfo& item)
{
    ScrollerCellViewBase<InventoryItemCellInfo>::Configure(item);
    using Kind = InventoryItemCellInfo::ItemType;
    // Exactly one kind uses the boost core view, so the two pictures are switched as opposites and
    // a recycled cell can't show both.
    const bool isModItem = item.Type == Kind::ModItem;
    if (m_boostCoreView)
        m_boostCoreView->GetSceneObject().SetActive(isModItem);
    m_itemImageView->GetSceneObject().SetActive(!isModItem);
    switch (item.Type) {
    case Kind::Generic:
        ShowName(item.InventoryRecord->ItemData().Name, true, item.Amount);
        if (item.InventoryRecord->ItemData().Name.empty())
            m_itemImageView->HideImage(); // No template names an icon, and the recycled cell shows another's.
        else
            m_itemImageView->SetImage(item.InventoryRecord->ItemType());
        break;
    case Kind::ModItem:
        ShowName(item.ModItem ? item.ModItem->ItemName() : "", false, item.Amount);
        if (item.ModItem && m_boostCoreView)
            m_boostCoreView->Prepare(*item.ModItem);
        break;
    case Kind::Quorite:
        // The key is built from the enum's name; a missing record falls back to a default one
        // rather than failing.
        ShowName(Text::Format("ID_ITEM_NAME_{0}",
                              EnumName(item.QuoriteRecord.value_or(QuoriteInventoryRecord()).QuoriteType)),
                 true, item.Amount);
        m_itemImageView->SetImage(ResourceDrawerItemType::Quorite);
        break;
    case Kind::Currency:
        ShowName(Text::Format("ID_REWARD_{0}", EnumName(item.Currency)), true, item.Amount);
        m_itemImageView->SetImage(item.Currency);
        break;
    case Kind::Gift:
        ShowName(GiftName(item.GiftItem.value_or(GiftItem())), true, item.Amount);
        m_itemImageView->SetImage(std::string(GIFT_ICON));
        break;
    case Kind::RelicUnlocker: {
        const auto& durability = item.RelicUnlockerRecord->Durability();
        // A count says nothing about an unlocker that never runs out, so only limited ones show
        // it.
        ShowName(RELIC_UNLOCKER_NAME, !durability.HasUnlimitedNumUnlocks, item.Amount);
        if (m_itemImageView->HasRelicUnlockerIcons())
            m_itemImageView->SetImage(item.RelicUnlockerRecord->RelicUnlockerType());
        else
            m_itemImageView->HideImage();
        break;
    }
    case Kind::None:
        break;
    }
    if (m_redDotView) {
        // Clearing comes first and happens even without a new provider, or the previous item's dot
        // would stay on the recycled cell.
        m_redDotView->ClearProviders();
        if (item.RedDotConditionProvider)
            m_redDotView->AddProvider(item.RedDotConditionProvider);
    }
}

void InventoryItemScrollerCellView::ShowName(const std::string& nameKey, bool showsCount, int32_t amount)
{
    // The name is localized here because it is an argument of the count format; alone, the key
    // itself goes to the text view.
    if (showsCount)
        m_nameText->SetText(COUNT_FORMAT, Localized(nameKey), std::to_string(amount));
    else
        m_nameText->SetText(nameKey);
}

void InventoryItemScrollerMultiCellView::Describe(TypeBuilder<InventoryItemScrollerMultiCellView>& type)
{
    type.NoMembers();
}

void InventoryScrollView::Describe(TypeBuilder<InventoryScrollView>& type)
{
    type.NoMembers();
}

} // namespace Tavro
