#pragma once

#include "inventory/api/InventorySignals.h"
#include "inventory/api/records/ItemInventoryRecord.h"
#include "inventory/api/screens/IItemPicker.h"
#include "signals/ISignalListener.h"
#include "ui/screens/UIViewController.h"

#include <optional>

namespace Tavro {

class IInventory;
class InventoryModalItemCell;
class UIButton;
class UILocalizedTextView;
class UIProgressBarView_V2;
class UIViewFactory;

/// What both item pickers share: the list of the player's items of some categories, and the one chosen.
class InventoryItemModalViewControllerBase : public UIViewController,
                                             public virtual IItemPicker,
                                             public ISignalListener<ItemRecordDidUpdateSignal> {
public:
    static void Describe(TypeBuilder<InventoryItemModalViewControllerBase>& type);

    Event<const std::shared_ptr<IItemInventoryRecord>&>& OnSelectItem() override { return m_onSelectItem; }
    void SetEmptyListTextID(const std::string& key) override;
    void SetItemCategoryFilter(ItemCategory filter) override;
    /// Hands the chosen item on and closes; without one does nothing.
    void ConfirmSelection();

    void OnSignalFired(const ItemRecordDidUpdateSignal&) override { BuildList(); }

    const std::vector<Ref<InventoryModalItemCell>>& Cells() const { return m_cells; }
    const std::shared_ptr<IItemInventoryRecord>& SelectedRecord() const { return m_selectedRecord; }
    /// Whether the filter lets the record in: a category of None only passes the filter None.
    static bool Passes(const IItemInventoryRecord& record, std::optional<ItemCategory> filter);

protected:
    void ConfigureViews() override { BuildList(); }
    virtual void OnSelectionChanged() = 0;
    void OnItemTapped(const std::shared_ptr<IItemInventoryRecord>& record);

private:
    void BuildList();

    Event<const std::shared_ptr<IItemInventoryRecord>&> m_onSelectItem;
    Ref<UIViewFactory> m_viewFactory;
    Ref<IInventory> m_inventory;
    Ref<Transform> m_listRoot;
    Ref<UILocalizedTextView> m_emptyListText;
    std::vector<Ref<InventoryModalItemCell>> m_cells;
    std::shared_ptr<IItemInventoryRecord> m_selectedRecord;
    std::optional<ItemCategory> m_itemCategoryFilter;
    bool m_hasGeneratedCells = false;
};

/// The item picker of the repair and cartridge buttons. Its confirm button is bound in content.
class InventoryItemModalViewController final : public InventoryItemModalViewControllerBase, public IItemPickerScreen {
public:
    static void Describe(TypeBuilder<InventoryItemModalViewController>& type);

private:
    void ConfigureViews() override;
    void OnSelectionChanged() override;

    Ref<UIButton> m_confirmButton;
};

/// The picker of the second-generation loadout screens, which previews a repair on the robot's health bar.
class InventoryItemModalViewController_V2 final : public InventoryItemModalViewControllerBase,
                                                  public IHealthItemPickerScreen {
public:
    static void Describe(TypeBuilder<InventoryItemModalViewController_V2>& type);

    void SetHealth(std::optional<float> healthRatio, std::optional<float> maxHealth,
                   std::optional<float> currentHealth) override;

private:
    void ViewWillLoad() override;
    void ViewWillUnload() override;
    void ConfigureViews() override;
    void OnSelectionChanged() override;

    Ref<UIButton> m_useButton;
    Ref<UIButton> m_disabledUseButton;
    Ref<UIProgressBarView_V2> m_healthBar;
    std::optional<float> m_currentHealth;
    std::optional<float> m_maxHealth;
    std::optional<float> m_healthRatio;
};

} // namespace Tavro
