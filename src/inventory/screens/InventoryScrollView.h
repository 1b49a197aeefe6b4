#pragma once

#include "inventory/screens/InventoryItemCellInfo.h"
#include "ui/lists/UIGridScrollViewBase.h"

namespace Tavro {

class BoostCoreUIView;
class ItemImageView;
class UILocalizedTextView;
class UIRedDotView;

/// One cell of the inventory's grid: the thing's icon, its name and how many there are.
class InventoryItemScrollerCellView final : public ScrollerCellViewBase<InventoryItemCellInfo> {
public:
    static constexpr const char* COUNT_FORMAT = "ID_INVENTORY_ITEM_COUNT_FORMATTER";

    static void Describe(TypeBuilder<InventoryItemScrollerCellView>& type);
    void Configure(const InventoryItemCellInfo& item) override;

private:
    void ShowName(const std::string& nameKey, bool showsCount, int32_t amount);

    Ref<UILocalizedTextView> m_nameText;
    Ref<ItemImageView> m_itemImageView;
    Ref<BoostCoreUIView> m_boostCoreView; ///< Shown for boost cores only.
    Ref<UIRedDotView> m_redDotView;
};

/// One row of the grid.
class InventoryItemScrollerMultiCellView final
    : public ScrollerMultiCellViewBase<InventoryItemCellInfo, InventoryItemScrollerCellView> {
public:
    static void Describe(TypeBuilder<InventoryItemScrollerMultiCellView>& type);
};

/// The inventory's grid.
class InventoryScrollView final
    : public UIGridScrollViewBase<InventoryItemCellInfo, InventoryItemScrollerMultiCellView> {
public:
    static void Describe(TypeBuilder<InventoryScrollView>& type);
};

} // namespace Tavro
