/*
 * Lists the decoders that can be paired with a relic and sends the chosen pair to the inventory.
 * Prepare keeps the relic, Configure hides the confirm button and rebuilds the list, and a tap on
 * a cell sets or clears the choice. Confirming sends both IDs, and the screen closes on a
 * successful reply. A signal about an updated decoder goes through the same Configure as the first
 * display.
 */
#include "inventory/relics/InventoryRelicUnlockerItemModalViewController.h"

#include "core/localization/StringExtensions.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneObject.h"
#include "inventory/api/IInventory.h"
#include "inventory/api/relics/RelicItemInventoryRecord.h"
#include "inventory/api/relics/RelicUnlockerItemInventoryRecord.h"
#include "inventory/relics/RelicModels.h"
#include "inventory/relics/RelicResults.h"
#include "ui/kit/UITextView.h"
#include "ui/screens/UIViewFactory.h"
#include "ui/views/UILocalizedTextView.h"

namespace Tavro {

namespace {

using Durability = RelicUnlockerItemDurability::Case;

} // namespace

void InventoryModalRelicUnlockerItemCell::Describe(TypeBuilder<InventoryModalRelicUnlockerItemCell>& type)
{
    using Self = InventoryModalRelicUnlockerItemCell;
    type.Field<&Self::m_relicUnlockerUnlimitedUsesDescTextID>()
        .Field<&Self::m_relicUnlockerLimitedUsesDescTextID>()
        .Field<&Self::m_itemNameTextView>(Optional)
        .Field<&Self::m_itemDescTextView>()
        .Field<&Self::m_itemCountTextView>()
        .Field<&Self::m_toggleableObjectsForSelection>()
        .Field<&Self::m_relicUnlockerIconImageView>();
}

void InventoryModalRelicUnlockerItemCell::ConfigureCell(std::shared_ptr<RelicUnlockerItemInventoryRecord> record)
{
    m_record = std::move(record);
    const RelicUnlockerItemDurability& durability = m_record->Durability();
    // Both branches set the count's visibility, so a cell configured again does not keep the look
    // of its earlier record. With 3 unlocks left the count reads x3; with unlimited ones it is
    // hidden. UnlocksLeft is read only for the limited kind.
    if (durability.Type == Durability::LimitedNumUnlocks) {
        m_itemCountTextView->SetText("x" + std::to_string(durability.UnlocksLeft()));
        m_itemDescTextView->SetText(Localized(m_relicUnlockerLimitedUsesDescTextID));
        m_itemCountTextView->GetSceneObject().SetActive(true);
    } else if (durability.Type == Durability::HasUnlimitedNumUnlocks) {
        m_itemCountTextView->GetSceneObject().SetActive(false);
        m_itemDescTextView->SetText(Localized(m_relicUnlockerUnlimitedUsesDescTextID));
    }
    m_relicUnlockerIconImageView->SetImage(m_record->RelicUnlockerType());
    SetSelected(false);
    // The icon and texts settle during this frame; the layout follows on the next.
    if (GetSceneObject().IsActiveInHierarchy())
        StartRoutine(RebuildLayout());
}

void InventoryModalRelicUnlockerItemCell::SetSelected(bool isSelected)
{
    m_isSelected = isSelected;
    // Entries may be null and are then skipped.
    for (const Ref<SceneObject>& object : m_toggleableObjectsForSelection) {
        if (object)
            object->SetActive(isSelected);
    }
}

void InventoryModalRelicUnlockerItemCell::OnDestroy()
{
    // This drops every handler on the button, not only those added by the list, before the base
    // class does its own teardown.
    if (const Ref<Button>& button = GetButton())
        button->Clicked.Clear();
    UIButton::OnDestroy();
}

void InventoryRelicUnlockerItemModalViewController::Describe(
    TypeBuilder<InventoryRelicUnlockerItemModalViewController>& type)
{
    using Self = InventoryRelicUnlockerItemModalViewController;
    type.Field<&Self::m_confirmButton>()
        .Field<&Self::m_cancelButton>()
        .Field<&Self::m_listRootRectTransform>()
        .Field<&Self::m_emptyListText>()
        .Inject(&Self::m_viewFactory)
        .Inject(&Self::m_inventory);
}

void InventoryRelicUnlockerItemModalViewController::Prepare(std::shared_ptr<IRelicItemInventoryRecord> relic,
                                                            Callback<> callback)
{
    m_selectedRelicItemRecord = std::move(relic);
    // It runs before anything is paired. The details screen passes its EnableButtons here, so its
    // buttons come back once this screen is prepared, not when it closes.
    if (callback)
        callback();
}

void InventoryRelicUnlockerItemModalViewController::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    // A flag left from an earlier load would block the confirm button.
    m_confirmButtonPressed = false;
    m_cancelButton->OnTap() += {this, &InventoryRelicUnlockerItemModalViewController::OnCancelTapped};
    m_confirmButton->OnTap() += {this, &InventoryRelicUnlockerItemModalViewController::OnConfirmTapped};
}

void InventoryRelicUnlockerItemModalViewController::ViewWillUnload()
{
    UIViewController::ViewWillUnload();
    // Matches the handlers added in ViewWillLoad, so that loading the view again does not make one
    // tap run them twice.
    m_cancelButton->OnTap().RemoveAllOf(*this);
    m_confirmButton->OnTap().RemoveAllOf(*this);
}

void InventoryRelicUnlockerItemModalViewController::Configure()
{
    m_confirmButton->GetSceneObject().SetActive(false);
    BuildList();
}

void InventoryRelicUnlockerItemModalViewController::BuildList()
{
    m_emptyListText->GetSceneObject().SetActive(false);
    // The search covers the list root and not just m_cells, so cells that BuildList did not create
    // are removed too.
    for (const Ref<InventoryModalRelicUnlockerItemCell>& cell :
         m_listRootRectTransform->GetComponentsInChildren<InventoryModalRelicUnlockerItemCell>(true))
        Destroy(cell->GetSceneObject());
    m_cells.clear();
    for (const auto& [id, unlocker] : m_inventory->RelicUnlockerItems()) {
        // Decoders that are not offered get no cell, so the empty text can appear even when the
        // player owns some.
        if (!unlocker->IsOfferedForPairing())
            continue;
        const auto cell = m_viewFactory->Create<InventoryModalRelicUnlockerItemCell>(m_listRootRectTransform);
        if (!cell)
            continue;
        cell->ConfigureCell(unlocker);
        // The handler holds its own share of the record, so the tap still names the right decoder
        // after the loop has moved on.
        cell->OnTap() += {this, [this, record = unlocker] { OnCellTapped(record); }};
        m_cells.push_back(cell);
    }
    if (m_cells.empty())
        m_emptyListText->GetSceneObject().SetActive(true);
    m_cellConfigured = true;
}

void InventoryRelicUnlockerItemModalViewController::OnCellTapped(
    const std::shared_ptr<RelicUnlockerItemInventoryRecord>& record)
{
    // Tapping A chooses A, tapping B moves the choice to B, and tapping B again clears it. The
    // comparison uses IDs, so a different record object with the same ID still counts as the same
    // decoder.
    const bool isSelectedAlready = m_selectedRelicUnlockerItem && record->ID() == m_selectedRelicUnlockerItem->ID();
    m_selectedRelicUnlockerItem = isSelectedAlready ? nullptr : record;
    m_confirmButton->GetSceneObject().SetActive(m_selectedRelicUnlockerItem != nullptr);
    // Every cell is updated, which also darkens the one chosen before.
    for (const Ref<InventoryModalRelicUnlockerItemCell>& cell : m_cells)
        cell->SetSelected(m_selectedRelicUnlockerItem && cell->Record() == m_selectedRelicUnlockerItem);
}

void InventoryRelicUnlockerItemModalViewController::OnConfirmTapped()
{
    // The exchange reads the old flag and sets it in one step, so a second tap while the reply is
    // pending sends no second request.
    if (std::exchange(m_confirmButtonPressed, true))
        return;
    if (!m_selectedRelicUnlockerItem || !m_selectedRelicItemRecord)
        return;
    m_inventory->EquipRelicToRelicUnlocker(m_selectedRelicItemRecord->ID(), m_selectedRelicUnlockerItem->ID(),
                                           {this, &InventoryRelicUnlockerItemModalViewController::OnEquipped});
}

void InventoryRelicUnlockerItemModalViewController::OnEquipped(const EquipRelicUnlockerResult& result)
{
    // After a failed reply the screen stays open.
    if (result.DidSucceed())
        Dismiss();
}

} // namespace Tavro
