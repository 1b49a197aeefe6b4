/*
 * Runs a dialog that picks an amount of one item and discards it after a second, confirming
 * dialog. The amount starts at 1 and moves by one within 0 and the number held, with ShowAmount
 * turning off whichever buttons no longer apply. Prepare must supply the record, since both the
 * upper limit and the item to discard come from it. OnDiscard asks for confirmation, and only its
 * callback, Discard, reaches the inventory.
 */
#include "inventory/screens/InventoryDiscardItemModalViewController.h"

#include "core/localization/StringExtensions.h"
#include "engine/reflect/TypeBuilder.h"
#include "inventory/api/IInventory.h"
#include "ui/controls/UIButton.h"
#include "ui/modals/AlertModalViewController.h"
#include "ui/views/UILocalizedTextView.h"

namespace Tavro {

void InventoryDiscardItemModalViewController::Describe(TypeBuilder<InventoryDiscardItemModalViewController>& type)
{
    using Self = InventoryDiscardItemModalViewController;
    type.Field<&Self::m_discardButton>()
        .Field<&Self::m_cancelButton>()
        .Field<&Self::m_decreaseButton>()
        .Field<&Self::m_increaseButton>()
        .Field<&Self::m_titleText>()
        .Field<&Self::m_amountText>()
        .Inject(&Self::m_inventory);
}

void InventoryDiscardItemModalViewController::Prepare(std::shared_ptr<IItemInventoryRecord> record)
{
    // The record must not be null: it is read on the next line to set the title.
    m_record = std::move(record);
    m_titleText->SetText(m_record->ItemData().Name);
}

void InventoryDiscardItemModalViewController::ViewWillLoad()
{
    UIViewController::ViewWillLoad();
    m_discardButton->OnTap() += {this, &InventoryDiscardItemModalViewController::OnDiscard};
    m_cancelButton->OnTap() += {this, [this] { Dismiss(); }};
    m_decreaseButton->OnTap() += {this, &InventoryDiscardItemModalViewController::OnDecrease};
    m_increaseButton->OnTap() += {this, &InventoryDiscardItemModalViewController::OnIncrease};
    m_amount = 1;
}

void InventoryDiscardItemModalViewController::ViewWillUnload()
{
    UIViewController::ViewWillUnload();
    for (const auto& button : {m_discardButton, m_cancelButton, m_decreaseButton, m_increaseButton})
        button->OnTap().RemoveAllOf(*this);
}

void InventoryDiscardItemModalViewController::OnIncrease()
{
    // With no record the limit is 0, so the amount cannot go up. The record is asked anew on each
    // tap, so the limit follows its current amount.
    const int32_t held = m_record ? m_record->Amount() : 0;
    if (m_amount >= held)
        return;
    m_amount = std::min(m_amount + 1, held);
    // Going up makes a decrease possible again. It is enabled before ShowAmount, which only ever
    // disables the two step buttons.
    m_decreaseButton->SetInteractable(true);
    ShowAmount();
}

void InventoryDiscardItemModalViewController::OnDecrease()
{
    if (m_amount <= 0)
        return;
    m_amount = std::max(m_amount - 1, 0);
    // Enabled first so that ShowAmount has the last word. Holding 3, going from 3 to 2 leaves the
    // increase button on; going from 1 to 0 turns off discard and decrease.
    m_increaseButton->SetInteractable(true);
    ShowAmount();
}

void InventoryDiscardItemModalViewController::ShowAmount()
{
    m_amountText->SetText(std::to_string(m_amount));
    const bool hasAmount = m_amount >= 1;
    m_discardButton->SetInteractable(hasAmount);
    if (!hasAmount)
        m_decreaseButton->SetInteractable(false);
    // At the full amount there is nothing more to add. Holding a single item, the button is off
    // from the first display, as 1 >= 1.
    if (m_record && m_amount >= m_record->Amount())
        m_increaseButton->SetInteractable(false);
}

void InventoryDiscardItemModalViewController::OnDiscard()
{
    if (!m_record)
        return;
    const std::string description =
        Localized(CONFIRM_BODY_FORMAT, {Localized(m_record->ItemData().Name), std::to_string(m_amount)});
    Present<AlertModalViewController>(
        true, AlertModalViewController::With({.Title = Localized(CONFIRM_TITLE),
                                              .Description = description,
                                              .IsDangerous = true,
                                              .Callback = {this, &InventoryDiscardItemModalViewController::Discard}}));
}

// Runs from the confirmation's callback. OnDiscard has already checked the record, and m_amount is
// read now, not when the alert was opened.
void InventoryDiscardItemModalViewController::Discard()
{
    m_inventory->DiscardItem(m_record->ItemType(), m_amount);
    Dismiss();
}

} // namespace Tavro
