/*
 * Lets the player choose a decoder for a relic from a list of selectable cells. Each cell shares
 * ownership of the record it shows, and the screen holds the cells, the chosen record and the
 * relic to pair. The screen decides which cell is lit; a cell only shows the state it is given
 * through SetSelected.
 */
#pragma once

#include "inventory/api/InventorySignals.h"
#include "signals/ISignalListener.h"
#include "ui/controls/UIButton.h"
#include "ui/screens/UIViewController.h"

#include <memory>

namespace Nerin {
class UITextView;
}

namespace Tavro {

// These types are named here only through pointers, references and handles, so declaring them is
// enough.
class IInventory;
class IRelicItemInventoryRecord;
class RelicUnlockerIconImageView;
class RelicUnlockerItemInventoryRecord;
class UILocalizedTextView;
class UIViewFactory;
struct EquipRelicUnlockerResult;

/// One decoder of the pairing list: its icon, how many uses it has left, lit while it is chosen.
class InventoryModalRelicUnlockerItemCell final : public UIButton {
public:
    // These are localization keys, not display text; ConfigureCell looks them up when it fills the
    // cell.
    static constexpr const char* UNLIMITED_USES_DESC = "ID_RELICS_UNLOCKER_UNLIMITED_USES_DESC";
    static constexpr const char* LIMITED_USES_DESC = "ID_RELICS_UNLOCKER_LIMITED_USES_DESC";

    static void Describe(TypeBuilder<InventoryModalRelicUnlockerItemCell>& type);

    void ConfigureCell(std::shared_ptr<RelicUnlockerItemInventoryRecord> record);
    void SetSelected(bool isSelected);
    bool IsSelected() const { return m_isSelected; }
    // Null until ConfigureCell has run.
    const std::shared_ptr<RelicUnlockerItemInventoryRecord>& Record() const { return m_record; }

private:
    void OnDestroy() override;

    std::string m_relicUnlockerUnlimitedUsesDescTextID = UNLIMITED_USES_DESC;
    std::string m_relicUnlockerLimitedUsesDescTextID = LIMITED_USES_DESC;
    Ref<Nerin::UITextView> m_itemNameTextView;
    Ref<Nerin::UITextView> m_itemDescTextView;
    Ref<Nerin::UITextView> m_itemCountTextView;
    // Switched on and off together as the cell is chosen or released.
    std::vector<Ref<SceneObject>> m_toggleableObjectsForSelection;
    Ref<RelicUnlockerIconImageView> m_relicUnlockerIconImageView;
    bool m_isSelected = false;
    std::shared_ptr<RelicUnlockerItemInventoryRecord> m_record;
};

/// Pairs an encrypted cartridge with one of the player's decoders that is free and has a use left.
class InventoryRelicUnlockerItemModalViewController final : public UIViewController,
                                                            public ISignalListener<RelicUnlockerRecordDidUpdateSignal> {
public:
    static void Describe(TypeBuilder<InventoryRelicUnlockerItemModalViewController>& type);

    /// Keeps the cartridge, and runs the callback at once.
    void Prepare(std::shared_ptr<IRelicItemInventoryRecord> relic, Callback<> callback = {});

    // The signal's content is not looked at: an update to any decoder rebuilds the whole list,
    // since it may change which ones are offered.
    void OnSignalFired(const RelicUnlockerRecordDidUpdateSignal&) override { Configure(); }

    const std::vector<Ref<InventoryModalRelicUnlockerItemCell>>& Cells() const { return m_cells; }

private:
    void ViewWillLoad() override;
    void ViewWillUnload() override;
    void ConfigureViews() override { Configure(); }
    void Configure();
    void BuildList();
    void OnCellTapped(const std::shared_ptr<RelicUnlockerItemInventoryRecord>& record);
    void OnConfirmTapped();
    void OnCancelTapped() { Dismiss(); }
    void OnEquipped(const EquipRelicUnlockerResult& result);

    Ref<UIViewFactory> m_viewFactory;
    Ref<IInventory> m_inventory;
    Ref<UIButton> m_confirmButton;
    Ref<UIButton> m_cancelButton;
    Ref<Transform> m_listRootRectTransform;
    Ref<UILocalizedTextView> m_emptyListText;
    // The cells of the current list, in the order the inventory gives its decoders; BuildList
    // empties and refills it.
    std::vector<Ref<InventoryModalRelicUnlockerItemCell>> m_cells;
    // Null while nothing is chosen.
    std::shared_ptr<RelicUnlockerItemInventoryRecord> m_selectedRelicUnlockerItem;
    // Set by Prepare; no pairing request is sent while it is null.
    std::shared_ptr<IRelicItemInventoryRecord> m_selectedRelicItemRecord;
    bool m_cellConfigured = false;
    // Set by the first tap on confirm and cleared when the view loads.
    bool m_confirmButtonPressed = false;
};

} // namespace Tavro
