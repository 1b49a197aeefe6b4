/*
 * Fills the relic cells of the grid and the decoder cells of a list from inventory records. For a
 * relic, Configure combines the record's unlock progress with the player's walked total, decides
 * whether the relic is paired and unlocked, and hands the pairing to ShowIcon, which looks up the
 * decoder in the inventory. The relic cell's views are optional, so each is tested before use.
 */
#include "inventory/relics/RelicScrollView.h"

#include "account/api/player/IPlayerManager.h"
#include "core/localization/StringExtensions.h"
#include "engine/base/Text.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/draw/Image.h"
#include "inventory/api/IInventory.h"
#include "inventory/api/relics/RelicItemInventoryRecord.h"
#include "inventory/api/relics/RelicUnlockerItemInventoryRecord.h"
#include "inventory/relics/RelicModels.h"
#include "ui/icons/UIIconImageView.h"
#include "ui/kit/UITextView.h"

namespace Tavro {

void RelicScrollerCellView::Describe(TypeBuilder<RelicScrollerCellView>& type)
{
    using Self = RelicScrollerCellView;
    type.Field<&Self::m_frameImageView>(Optional)
        .Field<&Self::m_progressImage>(Optional)
        .Field<&Self::m_progressObject>(Optional)
        .Field<&Self::m_progressTextView>(Optional)
        .Field<&Self::m_relicIconImageView>(Optional)
        .Inject(&Self::m_inventory)
        .Inject(&Self::m_playerManager);
}

void RelicScrollerCellView::Configure(const std::shared_ptr<RelicItemInventoryRecord>& record)
{
    ScrollerCellViewBase::Configure(record);
    const PacewellRelicUnlockProgress* progress = record->PacewellRelicUnlockProgress();
    // This can be true only when there is a progress object, and ShowIcon relies on that when it
    // follows the pointer without a test of its own.
    const bool isPaired = progress && progress->IsEquippedToRelicUnlocker();
    const double required = progress ? progress->RequiredKmWalked() : 0;
    const double total = m_playerManager->TotalKmWalked();
    // The record derives its own distance from the player's running total, so the cell shows the
    // state at the time of this call and needs another Configure to move on.
    const double current = record->PacewellUnlockProgressKmWalked(total);
    const bool isUnlocked = record->IsUnlocked(total);

    ShowIcon(*record, isPaired);
    // With 2 of 5 walked the bar fills to 0.4. A requirement of zero, which is also what a relic
    // without progress gets, leaves the bar empty instead of dividing by zero.
    if (m_progressImage)
        m_progressImage->SetFillAmount(required > 0 ? static_cast<float>(current / required) : 0);
    if (m_progressObject)
        m_progressObject->SetActive(isPaired);
    if (m_progressTextView) {
        // A paired relic with 2 of 5 walked reads "2.0 / 5.0" and the unit; an unpaired one shows
        // only "5.0" and the unit.
        const std::string requirement = Text::Format("{0:0.0} {1}", required, record->UnitOfMeasurement());
        m_progressTextView->SetText(isPaired ? Text::Format("{0:0.0} / {1}", current, requirement) : requirement);
    }
    if (m_frameImageView)
        m_frameImageView->SetImage(isUnlocked ? UIIconType::BackgroundCellGold : UIIconType::BackgroundCellBlue);
}

void RelicScrollerCellView::ShowIcon(const RelicItemInventoryRecord& record, bool isPaired)
{
    if (!m_relicIconImageView)
        return;
    if (!isPaired) {
        m_relicIconImageView->SetImage(record.Relic());
        return;
    }
    // Without its decoder in the bag the icon stays as it was.
    const auto* unlocker =
        m_inventory->RelicUnlockerItems().TryGet(record.PacewellRelicUnlockProgress()->RelicUnlockerItemID());
    if (unlocker)
        m_relicIconImageView->SetImage(RelicPairedIconType(record.Relic(), (*unlocker)->RelicUnlockerType()));
}

void RelicUnlockerItemInventoryCellView::Describe(TypeBuilder<RelicUnlockerItemInventoryCellView>& type)
{
    type.Field<&RelicUnlockerItemInventoryCellView::m_relicUnlockerIconImageView>()
        .Field<&RelicUnlockerItemInventoryCellView::m_relicUnlockerNameTextID>();
}

void RelicUnlockerItemInventoryCellView::Prepare(const RelicUnlockerItemInventoryRecord& record, int32_t stackNumber)
{
    std::string label = Localized(m_relicUnlockerNameTextID);
    if (!record.Durability().HasUnlimitedNumUnlocks)
        label = Text::Format("{0} x {1} ", label, stackNumber);
    SetText(label);
    m_relicUnlockerIconImageView->SetImage(record.RelicUnlockerType());
}

void RelicUnlockerItemInventoryCellView::OnDestroy()
{
    // The click handlers are dropped before the base class tears the cell down, while the button
    // can still be asked for.
    if (const Ref<Button>& button = GetButton())
        button->Clicked.Clear();
    GenericTableCell::OnDestroy();
}

} // namespace Tavro
